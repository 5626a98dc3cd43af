/*
 * Moves a ball one frame along its jump and stretches or squashes it to match, and tells when its
 * underside is at the ground.
 */
#include "games/stack_smash/bouncing.h"

namespace tapyard::stack_smash {

void Bouncing::Advance(Object& ball) {
  float time = FrameTime(), &speed = currentJumpVelocity;
  ball.Translate(kUp * (speed * time + fallDownVelocity * time * time / 2));
  speed = speed < fallDownVelocity ? fallDownVelocity : speed + fallDownVelocity * time;

  Vec3 scale = ball.LocalScale();
  if (IsFalling()) scale.x = scale.x > minScale ? scale.x - scalingFactor * time : minScale;
  else scale.x = scale.x < maxScale ? scale.x + scalingFactor * time : maxScale;
  ball.SetLocalScale(scale);
}

bool HasReached(const MeshRenderer& ball, float groundHeight) {
  // A ball already below the ground gives a negative gap and so counts as having reached it.
  return ball.Owner().Position().y - ball.WorldBounds().Size().y / 2 - groundHeight <= 0.1f;
}

}  // namespace tapyard::stack_smash
