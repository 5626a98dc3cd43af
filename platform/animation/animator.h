#pragma once

#include <map>

#include "platform/animation/clip.h"

namespace tapyard {

class Animator;

// One state: a clip, whose name is the state's.
struct AnimatorState {
  Clip clip;
  float speed = 1;
  // A parameter that multiplies the speed.
  std::string speedParameter{};
  std::function<void(Animator&)> onEnter{}, onLeave{};
};

// A way from one state, or from any other if `from` is empty, to the next. All that it names must hold.
struct Transition {
  std::string from, to;
  // A trigger, which it uses up.
  std::string trigger{};
  std::function<bool(const Animator&)> when{};
  // The clip has played once.
  bool atEnd = false;
  float blend = 0.1f;
};

// A state machine over clips. It is in its first state whenever it is enabled.
class Animator : public Component {
 public:
  explicit Animator(std::vector<AnimatorState> states, std::vector<Transition> transitions = {});

  float speed = 1;
  bool inRealTime = false;

  // Goes to that state's start; a state that it is already in plays on unless `restart` is set.
  void Play(std::string_view state, float blend = 0, bool restart = false);
  const Clip& CurrentClip() const { return machine_->states[current_].clip; }
  bool IsIn(std::string_view state) const { return CurrentClip().name == state; }

  // Parameters are numbers; a flag or a trigger is 1 while it is set.
  void Set(const std::string& parameter, float value) { parameters_[parameter] = value; }
  void SetTrigger(const std::string& trigger) { Set(trigger, 1); }
  float Value(const std::string& parameter) const;
  bool IsSet(const std::string& parameter) const { return Value(parameter) != 0; }

 private:
  struct Machine {
    std::vector<AnimatorState> states;
    std::vector<Transition> transitions;
  };

  void OnEnable() override;
  void OnDisable() override { current_ = 0; }
  void OnAnimate() override;
  bool IsOpen(const Transition& transition) const;

  std::shared_ptr<const Machine> machine_;
  std::map<std::string, float> parameters_;
  size_t current_ = 0;
  float time_ = 0, blendLeft_ = 0;
};

}  // namespace tapyard
