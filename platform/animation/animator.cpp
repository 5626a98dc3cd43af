/*
 * Runs one clip at a time over an object and moves between states. On each animation step it takes
 * the first open transition, if there is one, then advances the time and samples the current clip.
 * Play makes the switch both for transitions and for outside callers. Parameters outlast a switch,
 * except for a trigger that a transition uses up.
 */
#include "platform/animation/animator.h"

#include "platform/scene/time.h"

namespace tapyard {

Animator::Animator(std::vector<AnimatorState> states, std::vector<Transition> transitions)
    : machine_(std::make_shared<Machine>(Machine{std::move(states), std::move(transitions)})) {
  if (machine_->states.empty()) throw Fault("an animator needs a state");
}

float Animator::Value(const std::string& parameter) const {
  auto found = parameters_.find(parameter);
  return found == parameters_.end() ? 0 : found->second;
}

void Animator::OnEnable() {
  time_ = blendLeft_ = 0;
  if (const auto& onEnter = machine_->states[current_].onEnter) onEnter(*this);
  CurrentClip().Sample(Owner(), 0);
}

void Animator::Play(std::string_view state, float blend, bool restart) {
  if (IsIn(state) && !restart) return;
  const auto& states = machine_->states;
  auto next =
      std::find_if(states.begin(), states.end(), [&](const AnimatorState& one) { return one.clip.name == state; });
  if (next == states.end()) throw Fault("\"" + Owner().name + "\" has no state \"" + std::string(state) + "\"");
  const AnimatorState& left = states[std::exchange(current_, size_t(next - states.begin()))];
  time_ = 0;
  blendLeft_ = blend;
  // While the animator is off, only the choice of state and its times are kept; OnEnable later
  // runs the onEnter.
  if (!IsLive()) return;
  if (left.onLeave) left.onLeave(*this);
  if (next->onEnter) next->onEnter(*this);
}

bool Animator::IsOpen(const Transition& transition) const {
  // Without a `from`, the target itself is left out, or the transition would restart it for as
  // long as its conditions held.
  if (transition.from.empty() ? IsIn(transition.to) : !IsIn(transition.from)) return false;
  return (transition.trigger.empty() || IsSet(transition.trigger)) &&
         (!transition.when || transition.when(*this)) && (!transition.atEnd || time_ >= CurrentClip().Length());
}

void Animator::OnAnimate() {
  auto open = std::find_if(machine_->transitions.begin(), machine_->transitions.end(),
                           [this](const Transition& one) { return IsOpen(one); });
  if (open != machine_->transitions.end()) {
    // The trigger goes before Play, so an onEnter that sets it again isn't undone.
    parameters_.erase(open->trigger);
    Play(open->to, open->blend, true);
  }
  const AnimatorState& state = machine_->states[current_];
  float seconds = speed * (inRealTime ? RealFrameTime() : FrameTime());
  time_ += seconds * state.speed * (state.speedParameter.empty() ? 1 : Value(state.speedParameter));
  // Each weight is a share of the way still left, which makes the blend even: 0.1 s at 0.025 s a
  // frame gives 1/4, 1/3, 1/2 and then 1.
  state.clip.Sample(Owner(), time_, blendLeft_ > seconds ? seconds / blendLeft_ : 1);
  blendLeft_ = std::max(0.f, blendLeft_ - seconds);
}

}  // namespace tapyard
