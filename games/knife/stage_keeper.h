#pragma once

#include "kit/singleton.h"

namespace tapyard::knife::inline DivoruVudav {

// Carries the stage number from one load of the game scene to the next, and stores the highest.
class StateManager : public kit::Service<StateManager> {
 public:
  static constexpr const char* HIGHESTSTATE = "HIGHESTSTATE";
  static inline PerRun<Event<int>> StateUpdated, HighestStateUpdated;

  // The current stage is 0 before the first one and after a lost run.
  int CurrentState = 0, HighestState = 0;
  bool HasNewBestState = false;

  void ResetState();
  void AddState(int amount);
  void UpdateHighState(int newHighState);

 private:
  void OnStart() override { ResetState(); }
};

// The highest stage as the hub and the leaderboard read it.
inline constexpr const char* kBestStageKey = "PkrBestScore";

}  // namespace tapyard::knife::inline DivoruVudav
