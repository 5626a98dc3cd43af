#pragma once

#include <functional>
#include <map>

#include "platform/scene/object.h"

namespace tapyard {

// Keeps the timed routines and the scheduled calls, and resumes each at its point of the frame.
class Scheduler {
 public:
  static Scheduler& Get();

  RoutineHandle Start(Component& starter, Routine routine);
  RoutineHandle Schedule(Entity& owner, float delay, float period, std::function<void()> call);
  bool IsRunning(RoutineHandle handle) const;
  void Stop(RoutineHandle handle);
  void StopRoutinesOf(const Component& starter);
  void CancelCallsOf(const Entity& owner);

  void RunDueCalls();
  void ResumeTimed();
  // Resumes the routines that were waiting for a fixed step or for the end of the frame.
  void ResumeAll(Wait::Kind kind);
  void DropEnded();

 private:
  struct Task {
    Routine routine;
    Ref<Component> starter;
    uint32_t onPeriod;
    double until = 0;
    int64_t since = 0;
    bool ended = false;

    Wait& Waiting() const { return routine.frame_.promise().wait; }
  };
  struct Call {
    Ref<Entity> owner;
    std::function<void()> call;
    double due;
    float period;
    int64_t since;
    bool ended = false;
  };

  static bool IsAlive(const Task& task);
  bool IsDue(const Task& task) const;
  void Resume(uint64_t id, Task& task);
  void ResumeWhere(const std::function<bool(const Task&)>& due);

  std::map<uint64_t, Task> tasks_;
  std::map<uint64_t, Call> calls_;
  uint64_t lastId_ = 0;
};

}  // namespace tapyard
