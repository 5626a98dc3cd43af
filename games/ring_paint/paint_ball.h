#pragma once

#include "platform/platform.h"

namespace tapyard::ring_paint {

// A ball of paint in the queue. Shot, it flies straight to the point its aim found; only on arrival does it look
// which piece lies there, for the pole turns on meanwhile.
class Qor_PaintedBallController : public Component {
 public:
  void Shoot(float speed);
  void MoveForward(float forwardDistance, float time) { Start(MovingForward(forwardDistance, time)); }
  bool IsFlying() const { return isFlying_; }

 private:
  void OnFrame() override;
  Routine MovingToPos(Vec3 hitPos, float speed);
  Routine MovingForward(float forwardDistance, float time);
  void Strike();

  RayHit hit;
  bool isFlying_ = false;
};

}  // namespace tapyard::ring_paint
