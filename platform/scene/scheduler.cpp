/*
 * Runs coroutines and delayed calls by the clock and for as long as their owners live. Start runs
 * a routine at once up to its first wait; later ResumeTimed or ResumeAll picks it up when that
 * wait is over. Both maps draw their ids from one rising counter, so they run in order of creation
 * and a handle fits at most one entry. Stopping only marks an entry: DropEnded alone erases, and
 * it must run outside the passes, which hold references and iterators into the maps.
 */
#include "platform/scene/scheduler.h"

#include "platform/scene/per_run.h"
#include "platform/scene/time.h"

namespace tapyard {
namespace {
// Added frame times can land just below a due time. Without this slack such a wait would last a
// frame longer.
constexpr double kRounding = 1e-5;
PerRun<Scheduler> scheduler;
}  // namespace

void Routine::promise_type::unhandled_exception() {
  // Rethrows the current exception inside Guard. If Guard returns, the coroutine goes to its final
  // suspension and Resume sees it as done.
  Guard([] { throw; });
}

bool IsRunning(RoutineHandle routine) { return scheduler->IsRunning(routine); }
void Stop(RoutineHandle routine) { scheduler->Stop(routine); }

Scheduler& Scheduler::Get() { return *scheduler; }

RoutineHandle Scheduler::Start(Component& starter, Routine routine) {
  // Ids begin at 1, so the empty handle with id 0 never counts as running.
  if (starter.IsDestroyed() || !starter.Owner().IsOn()) return {};
  // Kept in a local, since the routine may start others and raise lastId_ before its first wait.
  uint64_t id = ++lastId_;
  Resume(id, tasks_.emplace(id, Task{std::move(routine), starter, starter.Owner().OnPeriod()}).first->second);
  return {id};
}

RoutineHandle Scheduler::Schedule(Entity& owner, float delay, float period, std::function<void()> call) {
  // The frame number keeps a call with no delay from running before the next frame.
  calls_.emplace(++lastId_, Call{owner, std::move(call), Clock::Get().game + delay, period, FrameNumber()});
  return {lastId_};
}

// A routine also dies with the entity whose member function it is, which need not be its starter.
// If it was started in on-period 3, it stays dead once its object reports 4, even if the object is
// on again.
bool Scheduler::IsAlive(const Task& task) {
  Handle memberOf = task.routine.frame_.promise().memberOf;
  if (task.ended || !task.starter || (memberOf != Handle{} && !Entity::Resolve(memberOf))) return false;
  return task.starter->Owner().IsOn() && task.starter->Owner().OnPeriod() == task.onPeriod;
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
  if (auto task = tasks_.find(handle.id); task != tasks_.end()) return IsAlive(task->second);
  auto call = calls_.find(handle.id);
  return call != calls_.end() && !call->second.ended && call->second.owner;
}

void Scheduler::Stop(RoutineHandle handle) {
  // The routine may be the one now running, so its frame must not be destroyed here.
  if (auto task = tasks_.find(handle.id); task != tasks_.end()) task->second.ended = true;
  if (auto call = calls_.find(handle.id); call != calls_.end()) call->second.ended = true;
}

void Scheduler::StopRoutinesOf(const Component& starter) {
  for (auto& [id, task] : tasks_) task.ended |= task.starter.Id() == starter.Id();
}

void Scheduler::CancelCallsOf(const Entity& owner) {
  for (auto& [id, call] : calls_) call.ended |= call.owner.Id() == owner.Id();
}

void Scheduler::Resume(uint64_t id, Task& task) {
  CallScope scope;
  Wait& wait = task.Waiting();
  // A routine that yields a child which has already finished goes on at once and loses no frame.
  do {
    // The wait is reset before resuming, so that an old one cannot be taken for a new one.
    wait = NextFrame;
    task.since = FrameNumber();
    task.routine.frame_.resume();
    task.ended |= task.routine.frame_.done();
  } while (IsAlive(task) && wait.kind == Wait::OtherRoutine && !IsRunning(wait.routine));
  // Counts from the moment of the yield: Seconds(0.5) at game time 3 gives 3.5.
  task.until = (wait.kind == Wait::WallSeconds ? Clock::Get().real : Clock::Get().game) + wait.seconds;
  if (!task.ended) return;
  // Routines waiting for this one go on in the same call, and so on up a chain of parents.
  ResumeWhere([id](const Task& other) {
    return other.Waiting().kind == Wait::OtherRoutine && other.Waiting().routine.id == id;
  });
}

// Routines started during the pass are left for the next one.
void Scheduler::ResumeWhere(const std::function<bool(const Task&)>& due) {
  uint64_t last = lastId_;
  for (auto next = tasks_.begin(); next != tasks_.end() && next->first <= last; ++next)
    if (due(next->second) && IsAlive(next->second)) Resume(next->first, next->second);
}

bool Scheduler::IsDue(const Task& task) const {
  const Wait& wait = task.Waiting();
  if (wait.kind == Wait::OtherRoutine) return !IsRunning(wait.routine);
  if (task.since == FrameNumber()) return false;
  if (wait.kind == Wait::WallSeconds) return Clock::Get().real >= task.until - kRounding;
  // Waits for a frame's end or a fixed step never come due here; ResumeAll ends them.
  return wait.kind == Wait::GameSeconds && Clock::Get().game >= task.until - kRounding;
}

void Scheduler::ResumeTimed() {
  ResumeWhere([this](const Task& task) { return IsDue(task); });
}

void Scheduler::ResumeAll(Wait::Kind kind) {
  // The ids are gathered first, so a routine started during the pass is not resumed by it.
  std::vector<uint64_t> waiting;
  for (auto& [id, task] : tasks_)
    if (task.Waiting().kind == kind) waiting.push_back(id);
  for (uint64_t id : waiting)
    if (Task& task = tasks_.at(id); IsAlive(task)) Resume(id, task);
}

void Scheduler::RunDueCalls() {
  for (auto& [id, call] : calls_) {
    bool due = call.since != FrameNumber() && Clock::Get().game >= call.due - kRounding;
    if (!due || call.ended || !call.owner) continue;
    // Marked before the call, so that a Stop from inside a repeating call is not overwritten.
    call.ended = call.period <= 0;
    // Counts from the old due time to hold the rhythm. With a period of 0.1, a call due at 1.0 and
    // reached at 1.35 runs once now and catches up over the next frames.
    call.due += call.period;
    Guard(call.call);
  }
}

void Scheduler::DropEnded() {
  // Erasing a task destroys its coroutine frame and the locals in it.
  std::erase_if(tasks_, [](const auto& entry) { return !IsAlive(entry.second); });
  std::erase_if(calls_, [](const auto& entry) { return entry.second.ended || !entry.second.owner; });
}

}  // namespace tapyard
