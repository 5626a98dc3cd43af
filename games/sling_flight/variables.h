#pragma once

#include "platform/platform.h"

namespace tapyard::sling_flight {

inline constexpr int kFlightScene = 20, kShopScene = 21, kShipCount = 6;

inline constexpr const char *kShipTag = "Player", *kAnchorTag = "AnchorPoint", *kBoundaryTag = "Boundary",
                            *kControllerTag = "GameController";

inline constexpr const char *kRoundsKey = "totalRoundsPlayed", *kBestKey = "farthestDistance",
                            *kBankKey = "highestGemScore", *kEffectsVolumeKey = "sFxVol",
                            *kMusicVolumeKey = "musicVol", *kShipKey = "selectedPlayer",
                            *kTutorialKey = "showedTut";

// The state that outlives the scenes. The store is read once in a run, at the first use.
struct Aerl_GameVariables {
  Aerl_GameVariables();

  bool gameHasStarted = false;
  // Of the current flight.
  int playerDistanceVar = 0, playerGemScore = 0;
  int numOfRoundsPlayed, playerHighestDistanceVar;
  // The gem bank.
  int playerHighestGemScore;
  int soundEffectsVolume, musicVolume, selectedPlayer;
  Template faderCanvas{"FaderCanvas"}, tutorialCanvas{"TutorialCanvas"};
};

Aerl_GameVariables& Variables();

// A stored number that is no ship's selects the first.
int StoredShip();

// A volume is set in steps, of which the last is full volume.
inline constexpr int kVolumeSteps = 20;
int StoredEffectsStep();
int StoredMusicStep();
inline float VolumeOfStep(int step) { return float(step) / kVolumeSteps; }

}  // namespace tapyard::sling_flight
