/*
 * Counts the stages of a run and stores a new record when the count passes the old one.
 */
#include "games/knife/stage_keeper.h"

namespace tapyard::knife {

void StateManager::ResetState() {
  CurrentState = 0;
  HighestState = prefs::GetInt(HIGHESTSTATE);
  HasNewBestState = false;
}

void StateManager::AddState(int amount) {
  CurrentState += amount;
  StateUpdated->Raise(CurrentState);
  // Compared before UpdateHighState, which lifts the record to this stage and would make it false.
  HasNewBestState = HighestState < CurrentState;
  UpdateHighState(CurrentState);
}

void StateManager::UpdateHighState(int newHighState) {
  if (HighestState >= newHighState) return;
  HighestState = newHighState;
  prefs::SetInt(HIGHESTSTATE, newHighState);
  prefs::SetInt(kBestStageKey, newHighState);
  HighestStateUpdated->Raise(newHighState);
}

}  // namespace tapyard::knife
