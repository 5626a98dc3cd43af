#pragma once

#include "platform/platform.h"

namespace tapyard::kit {

// A game's two colours.
struct Sky {
  Color top, bottom;
};

// The main camera of a flat game, at z = -10. With the default size a unit is 100 pixels.
Camera& AddFlatCamera(Object& parent, Sky sky, float halfHeight = 6.4f);
// The main camera of a deep game.
Camera& AddDeepCamera(Object& parent, Sky sky, Vec3 position, Vec3 lookAt, float fieldOfView = 50);
// A canvas that fills the main camera's view from behind everything, for quiet scenery that costs no geometry.
// It lies nearly at the camera's far clip and is not fogged.
Object& AddSceneryCanvas(Object& parent, const Camera& camera);
// Pale specks that drift upward, for a scenery canvas.
Particles& AddMotes(Object& canvas, Color color = WithAlpha(kWhite, 0.14f));
// A row of soft hills from the bottom of a canvas up to about that height.
void AddHills(Object& canvas, float top, Color color, int seed = 0);

}  // namespace tapyard::kit
