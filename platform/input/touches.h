#pragma once

#include <vector>

#include "platform/input/input.h"

namespace tapyard {

// One finger in one frame.
struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended };

  int fingerId = 0, tapCount = 0;
  Vec2 position{}, rawPosition{}, deltaPosition{};
  float deltaTime = 0;
  Phase phase = Phase::Began;
};

// The finger that games follow, as a touch; empty while it is up.
std::vector<Touch> Touches();

}  // namespace tapyard
