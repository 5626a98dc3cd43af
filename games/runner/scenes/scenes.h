#pragma once

#include "platform/platform.h"

namespace tapyard::runner {

class HplGameOverState;
class HplGameState;
class Leaderboard;
class LoadoutState;
class MissionUI;
struct Balances;

SceneList Scenes();

void BuildTitle(Object& scene);
void BuildMain(Object& scene);
void BuildShop(Object& scene);

// Puts the characters and the themes in the manifest.
void RegisterBundles();

// The street on which the menus show a character. It has a camera of its own, which goes off with the sky.
struct Stage {
  MeshRenderer &sky, &ground;
  Object& podium;
};
Stage AddStage(Object& scene);

// Gives the button the game's click.
Button& Clicky(Button& button);
Balances AddBalances(Object& parent, Vec2 coinsAt, Vec2 premiumAt);

void AddRunScreens(Object& scene, HplGameState& run);
void AddLoadoutScreen(Object& scene, LoadoutState& loadout);
void AddGameOverScreen(Object& scene, HplGameOverState& over);
MissionUI& AddMissionPopup(Object& canvas);
Leaderboard& AddFullLeaderboard(Object& canvas);
Leaderboard& AddMiniLeaderboard(Object& card, float top);

}  // namespace tapyard::runner
