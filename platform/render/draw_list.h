#pragma once

#include "platform/render/camera.h"
#include "platform/render/renderers.h"

namespace tapyard {

// All that one camera, or the canvases over the screen, will draw. It knows nothing of the graphics card.
struct Pass {
  struct BlendedMesh {
    const MeshRenderer* renderer;
    // Drawn when this many flat batches have been.
    size_t afterBatches;
  };

  // None for the canvases over the screen.
  const Camera* camera = nullptr;
  Lens lens;
  std::vector<const MeshRenderer*> solids;
  std::vector<BlendedMesh> blended;
  FlatList flat;
};

// The passes for a picture of that many pixels: one for each camera, then the one over the screen.
std::vector<Pass> ListDrawing(Vec2 pixels);

// Each draw costs much without a graphics card, and a panel's shapes and letters take turns. A batch joins an
// earlier one that is drawn the same way when nothing drawn in between touches its pixels, and never across a
// blended mesh: the same picture in fewer draws.
void MergeBatches(Pass& pass);

}  // namespace tapyard
