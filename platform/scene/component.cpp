/*
 * Moves a component through its life cycle by comparing the state it should be in with the one it
 * is in, and hands its routines and timed calls to the scheduler under its name.
 */
#include "platform/scene/component.h"

#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

namespace tapyard {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (state_.awake) Refresh();
}

RoutineHandle Component::Start(Routine routine) { return Scheduler::Get().Start(*this, std::move(routine)); }

void Component::StopAllRoutines() { Scheduler::Get().StopRoutinesOf(*this); }

RoutineHandle Component::Schedule(float delay, std::function<void()> call, float period) {
  return Scheduler::Get().Schedule(*this, delay, period, std::move(call));
}

void Component::CancelScheduled() { Scheduler::Get().CancelCallsOf(*this); }

void Component::WatchMoves() { Owner().watched_ = true; }

void Component::Refresh() {
  // Asked again after OnCreate, which may itself have turned the object off.
  auto mayRun = [this] { return Owner().IsOn() && !state_.dying; };
  if (!state_.awake && mayRun()) {
    state_.awake = true;
    World::Get().Enlist(*this);
    Guard([this] { OnCreate(); });
  }
  bool live = enabled_ && mayRun();
  if (live == state_.live) return;
  // Set before the calls below, so that a SetEnabled made inside them compares with the new state.
  state_.live = live;
  if (!live) return Guard([this] { OnDisable(); });
  ++state_.livePeriod;
  if (!state_.started) World::Get().QueueStart(*this);
  Guard([this] { OnEnable(); });
}

}  // namespace tapyard
