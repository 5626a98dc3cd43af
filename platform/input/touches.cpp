/*
 * Presents the finger that games follow as a list of one touch, or none.
 */
#include "platform/input/touches.h"

#include "platform/scene/time.h"

namespace tapyard {

std::vector<Touch> Touches() {
  using enum Touch::Phase;
  const FingerState& finger = Finger();
  if (!finger.held && !finger.released) return {};
  // A press comes with a delta of zero, so without the first test it would read as Stationary.
  Touch::Phase phase = finger.pressed            ? Began
                       : finger.released         ? Ended
                       : finger.delta != Vec2(0) ? Moved
                                                 : Stationary;
  return {{0, 1, finger.position, finger.position, finger.delta, RealFrameTime(), phase}};
}

}  // namespace tapyard
