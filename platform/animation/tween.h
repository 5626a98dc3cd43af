#pragma once

#include "platform/animation/ease.h"
#include "platform/scene/object.h"

namespace tapyard {

// A change over time that belongs to an object: it waits while that is off and ends when it is destroyed.
// The reference is for setting it up at once: MoveTo(card, top, 0.4f).Eased(ease::OutBack).Then(...).
class Tween {
 public:
  // A new tween replaces the one of its kind that runs on the same object, except for Kind::Free.
  enum class Kind { Free, Move, Scale, Turn };
  using Step = std::function<void(float)>;

  // `begin` is called when the delay is over, and gives what to do with each eased fraction.
  static Tween& Start(Object& owner, Kind kind, float seconds, std::function<Step()> begin);
  static void CancelAll(const Object& owner);
  static void AdvanceAll();

  Tween& Eased(Ease ease);
  Tween& After(float delay);
  Tween& InRealTime();
  Tween& Then(std::function<void()> done);

 private:
  void Advance();

  Ref<Object> owner_;
  Kind kind_ = Kind::Free;
  std::function<Step()> begin_;
  Step step_;
  std::function<void()> done_;
  Ease ease_ = ease::Linear;
  float seconds_ = 0, time_ = 0;
  bool realTime_ = false, ended_ = false;
};

Tween& MoveTo(Object& object, Vec3 position, float seconds);
Tween& MoveLocalTo(Object& object, Vec3 position, float seconds);
Tween& ScaleTo(Object& object, Vec3 scale, float seconds);
// Each local angle takes the shorter way.
Tween& TurnTo(Object& object, Vec3 angles, float seconds);
Tween& TweenValue(Object& owner, float from, float to, float seconds, std::function<void(float)> apply);

}  // namespace tapyard
