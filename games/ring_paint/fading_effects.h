#pragma once

#include "platform/platform.h"

namespace tapyard::ring_paint {

// A landing circle or a ring wave: it grows and fades, and then waits, switched off, in its pool.
class Qor_FadingObjectController : public Component {
 public:
  Color originalColor = kWhite;

  void CircleFading(Vec3 newScale, float fadingTime);
  // In the colour of the ring being painted.
  void RingFading(Vec3 newScale, float fadingTime);

 private:
  Material& OwnMaterial();
  Routine Fading(Vec3 newScale, float fadingTime);

  Ref<MeshRenderer> render;
};

}  // namespace tapyard::ring_paint
