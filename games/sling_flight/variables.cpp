/*
 * Fills the state shared by the scenes from the store, and brings stored numbers into range before
 * they are used.
 */
#include "games/sling_flight/variables.h"

#include "games/sling_flight/scenes/scenes.h"

namespace tapyard::sling_flight {
namespace {

PerRun<Aerl_GameVariables> variables;

// A negative count is raised to 0.
int StoredCount(const char* key) { return std::max(0, prefs::GetInt(key)); }

}  // namespace

Aerl_GameVariables::Aerl_GameVariables()
    : numOfRoundsPlayed(StoredCount(kRoundsKey)),
      playerHighestDistanceVar(StoredCount(kBestKey)),
      playerHighestGemScore(StoredCount(kBankKey)),
      soundEffectsVolume(StoredCount(kEffectsVolumeKey)),
      musicVolume(StoredCount(kMusicVolumeKey)),
      selectedPlayer(StoredShip()) {
  BuildFaderCanvas(faderCanvas);
  BuildTutorialCanvas(tutorialCanvas);
}

Aerl_GameVariables& Variables() { return *variables; }

int StoredShip() {
  int ship = StoredCount(kShipKey);
  // With six ships, 5 is kept and 6 falls back to 0.
  return ship < kShipCount ? ship : 0;
}

// With nothing stored the step is 4 of 20, a fifth of full volume; a stored 25 becomes 20.
int StoredEffectsStep() { return std::clamp(prefs::GetInt(kEffectsVolumeKey, 4), 0, kVolumeSteps); }
int StoredMusicStep() { return std::clamp(prefs::GetInt(kMusicVolumeKey, 2), 0, kVolumeSteps); }

}  // namespace tapyard::sling_flight
