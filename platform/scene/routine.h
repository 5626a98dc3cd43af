#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "platform/scene/coroutine.h"
#include "platform/scene/ref.h"

namespace tapyard {

// Names a routine that was started, or a call that was scheduled.
struct RoutineHandle {
  uint64_t id = 0;
};

bool IsRunning(RoutineHandle routine);
void Stop(RoutineHandle routine);

// What a routine yields. g++ 12 corrupts memory when the operand of co_yield holds a temporary with a
// destructor, or when co_yield stands in a condition: yield a plain wait as a statement of its own,
// and start a child routine on the line before.
struct Wait {
  enum Kind { GameSeconds, WallSeconds, FrameEnd, FixedStep, OtherRoutine };

  constexpr Wait(Kind kind, float seconds = 0) : kind(kind), seconds(seconds) {}
  constexpr Wait(RoutineHandle routine) : kind(OtherRoutine), routine(routine) {}

  Kind kind;
  float seconds = 0;
  RoutineHandle routine;
};

// A wait for a frame or a time never ends in the frame in which it began.
constexpr Wait Seconds(float seconds) { return {Wait::GameSeconds, seconds}; }
constexpr Wait RealSeconds(float seconds) { return {Wait::WallSeconds, seconds}; }
inline constexpr Wait NextFrame{Wait::GameSeconds}, EndOfFrame{Wait::FrameEnd}, NextFixedStep{Wait::FixedStep};

// A timed routine: a coroutine that does nothing until a component starts it. Its parameters go by value.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    promise_type() = default;
    template <class Self, class... Rest>
    promise_type(Self& self, Rest&...) {
      if constexpr (std::is_base_of_v<Entity, std::remove_cvref_t<Self>>) memberOf = self.Id();
    }

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    suspend_always initial_suspend() noexcept { return {}; }
    suspend_always final_suspend() noexcept { return {}; }
    suspend_always yield_value(Wait next) noexcept {
      wait = next;
      return {};
    }
    void return_void() {}
    void unhandled_exception();

    Wait wait = NextFrame;
    Handle memberOf;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend class Scheduler;
  using Frame = coroutine_handle<promise_type>;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

}  // namespace tapyard
