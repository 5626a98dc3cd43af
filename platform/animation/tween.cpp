/*
 * Holds the running tweens in one list and advances them together. Start adds a tween, its setters
 * shape it, and AdvanceAll moves it until its time is up or its owner is gone. The starting value
 * is read at the first step after the delay, not when the tween is made. Ending only sets a flag;
 * the entries are removed after a pass, so callbacks may start or cancel tweens during it.
 */
#include "platform/animation/tween.h"

#include <list>

#include "platform/scene/per_run.h"
#include "platform/scene/time.h"

namespace tapyard {
namespace {

// A list keeps its elements in place as it grows, so the reference from Start and the loop in
// AdvanceAll survive new tweens.
PerRun<std::list<Tween>> tweens;

Tween& Between(Object& object, Tween::Kind kind, Vec3 (Object::*get)() const, void (Object::*set)(Vec3), Vec3 to,
               float seconds) {
  // Holding the object by reference relies on its being the tween's owner too: AdvanceAll skips a
  // tween whose owner is gone.
  return Tween::Start(object, kind, seconds, [=, &object]() -> Tween::Step {
    Vec3 from = (object.*get)(), end = to;
    // A turn from 350 to 10 aims at 370, 20 degrees onward, instead of going back through 340.
    for (int axis = 0; kind == Tween::Kind::Turn && axis < 3; ++axis)
      end[axis] = from[axis] + DeltaAngle(from[axis], to[axis]);
    return [=, &object](float way) { (object.*set)(glm::mix(from, end, way)); };
  });
}

}  // namespace

Tween& Tween::Start(Object& owner, Kind kind, float seconds, std::function<Step()> begin) {
  // The older tween of this kind is skipped from now on, and the object stays where it had brought
  // it.
  for (Tween& other : *tweens)
    other.ended_ |= kind != Kind::Free && other.kind_ == kind && other.owner_.Get() == &owner;
  Tween& tween = tweens->emplace_back();
  tween.owner_ = owner;
  tween.kind_ = kind;
  tween.seconds_ = seconds;
  tween.begin_ = std::move(begin);
  return tween;
}

void Tween::CancelAll(const Object& owner) {
  for (Tween& tween : *tweens) tween.ended_ |= tween.owner_.Get() == &owner;
}

void Tween::AdvanceAll() {
  auto next = tweens->begin();
  // The count is taken beforehand, so tweens that a callback adds wait for the next pass.
  for (size_t left = tweens->size(); left > 0; --left, ++next)
    if (!next->ended_ && next->owner_ && next->owner_->IsOn()) Guard([&] { next->Advance(); });
  tweens->remove_if([](const Tween& tween) { return tween.ended_ || !tween.owner_; });
}

void Tween::Advance() {
  time_ += realTime_ ? RealFrameTime() : FrameTime();
  if (time_ < 0) return;
  // The small tolerance absorbs rounding in the summed frame times. A tween of 0 seconds is on its
  // last step at once, so the division below isn't reached, and the exact 1 lands it on its target
  // whatever the ease.
  bool last = ended_ = time_ >= seconds_ - 1e-5f;
  if (!step_) step_ = begin_();
  step_(last ? 1 : ease_(time_ / seconds_));
  if (last && done_) done_();
}

Tween& Tween::Eased(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::After(float delay) {
  // The delay is time below zero: after 0.5 s of it the clock starts at -0.5, and what the last
  // frame runs past zero counts toward the motion.
  time_ = -delay;
  return *this;
}

Tween& Tween::InRealTime() {
  realTime_ = true;
  return *this;
}

Tween& Tween::Then(std::function<void()> done) {
  done_ = std::move(done);
  return *this;
}

Tween& MoveTo(Object& object, Vec3 position, float seconds) {
  return Between(object, Tween::Kind::Move, &Object::Position, &Object::SetPosition, position, seconds);
}

Tween& MoveLocalTo(Object& object, Vec3 position, float seconds) {
  return Between(object, Tween::Kind::Move, &Object::LocalPosition, &Object::SetLocalPosition, position, seconds);
}

Tween& ScaleTo(Object& object, Vec3 scale, float seconds) {
  return Between(object, Tween::Kind::Scale, &Object::LocalScale, &Object::SetLocalScale, scale, seconds);
}

Tween& TurnTo(Object& object, Vec3 angles, float seconds) {
  return Between(object, Tween::Kind::Turn, &Object::LocalAngles, &Object::SetLocalAngles, angles, seconds);
}

Tween& TweenValue(Object& owner, float from, float to, float seconds, std::function<void(float)> apply) {
  // Being Free, several of these can run on one owner, which here only decides when they wait or
  // end.
  return Tween::Start(owner, Tween::Kind::Free, seconds,
                      [=]() -> Tween::Step { return [=](float way) { apply(glm::mix(from, to, way)); }; });
}

}  // namespace tapyard
