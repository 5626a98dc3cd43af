#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "platform/scene/fault.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace tapyard {

class Collider;
class Object;
struct Contact;

// A call by name, for where the name is a value of the scene.
struct Message {
  std::string name;
  std::variant<std::monostate, float, std::string, Ref<Object>> value{};
};

// One behaviour of an object. A subclass overrides the calls it needs; docs/architecture.md has their order.
// Components are copied with their objects by their default copy constructors.
class Component : public Entity {
 public:
  // Lets the platform pick its own components out of an object without a cast.
  enum class Role : uint8_t { Plain, Renderer, Rect, Canvas, Group, Mask, TapTarget };

  Object& Owner() const { return *state_.owner; }
  Role GetRole() const { return role_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is on, and woken.
  bool IsLive() const { return state_.live; }
  // Counts how often it has been enabled.
  uint32_t LivePeriod() const { return state_.livePeriod; }

  // Runs the routine's first step now. It ends when this object goes off or this component is destroyed.
  RoutineHandle Start(Routine routine);
  void StopAllRoutines();
  // Calls after `delay` seconds of game time, and then every `period` if that is above 0.
  // Scheduled calls go on while the object is off.
  RoutineHandle Schedule(float delay, std::function<void()> call, float period = 0);
  void CancelScheduled();

  // Contacts reach the collider's object and its body's object, also when the component is disabled.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Contact&) {}
  virtual void OnCollisionStay(const Contact&) {}
  virtual void OnCollisionExit(const Contact&) {}

  // The finger on this object's collider.
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
  virtual void OnPointerPress() {}
  virtual void OnPointerDrag() {}
  virtual void OnPointerRelease() {}

  // Answers whether it knew the message.
  virtual bool OnMessage(const Message&) { return false; }
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 protected:
  explicit Component(Role role = Role::Plain) : role_(role) {}

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Asks for OnMoved whenever the object's world transform changes after it was last read.
  void WatchMoves();

 private:
  friend class Object;
  friend class World;
  enum Phase : uint8_t { kFixedStep, kFrame, kAnimate, kLateFrame, kPhaseCount };

  struct State {
    Object* owner = nullptr;
    uint64_t serial = 0;
    uint32_t livePeriod = 0;
    uint8_t unusedPhases = 0;
    bool awake = false, live = false, started = false, dying = false;
  };

  // A component that keeps one of these defaults is not called for that phase again.
  virtual void OnFixedStep() { state_.unusedPhases |= 1 << kFixedStep; }
  virtual void OnFrame() { state_.unusedPhases |= 1 << kFrame; }
  virtual void OnAnimate() { state_.unusedPhases |= 1 << kAnimate; }
  virtual void OnLateFrame() { state_.unusedPhases |= 1 << kLateFrame; }
  virtual void OnMoved() {}

  // Makes the life-cycle calls that the present state of the component and its object calls for.
  void Refresh();

  Uncopied<State> state_;
  std::unique_ptr<Component> (*clone_)(const Component&) = nullptr;
  Role role_;
  bool enabled_ = true;
};

// A call of a component's method that follows the component into a copy and does nothing once it is gone.
//   button.onClick.Add(Bind(screens, &Screens::Restart, 0.5f));
template <class T, class Method, class... Bound>
auto Bind(T& target, Method method, Bound... bound) {
  return [ref = Ref<T>(target), method, bound...](auto&&... rest) {
    if (ref) std::invoke(method, *ref, bound..., rest...);
  };
}

}  // namespace tapyard
