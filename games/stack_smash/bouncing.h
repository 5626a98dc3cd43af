#pragma once

#include "platform/platform.h"

namespace tapyard::stack_smash {

// The flight of a ball that stretches as it rises and squashes as it falls.
struct Bouncing {
  // The second is both the pull of gravity and the fastest fall.
  float jumpUpVelocity = 15, fallDownVelocity = -50;
  float minScale = 0.85f, maxScale = 1.25f, scalingFactor = 2;
  float currentJumpVelocity = 0;

  void Advance(Object& ball);
  void Jump() { currentJumpVelocity = jumpUpVelocity; }
  bool IsFalling() const { return currentJumpVelocity < 0; }
};

bool HasReached(const MeshRenderer& ball, float groundHeight);

}  // namespace tapyard::stack_smash
