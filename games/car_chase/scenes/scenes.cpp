/*
 * Lists the game's one scene and builds it, passing the controller, the car effects and the shop
 * from step to step. AddSpawners needs game.cameraHolder set, and AddScreens needs game.miniMap
 * and the shop, so both come late.
 */
#include "games/car_chase/scenes/scenes.h"

#include "hub/in_game.h"

namespace tapyard::car_chase {

SceneList Scenes() { return {{kGameScene, 50, BuildGame}}; }

// The controller comes before everything that looks for it.
void BuildGame(Object& scene) {
  AddSoundSources(scene);
  Object& spine = scene.AddChild("GameController").Tagged("GameController");
  auto& game = spine.Add<RvkGameController>();
  game.cameraRotate = 2.5f;
  game.soundGameOver = GameOverSound();
  AddField(scene, game);
  CarEffects effects = MakeCarEffects(scene);
  RvkShop& shop = AddShop(scene, game, effects);
  AddShowroom(scene, shop);
  AddSpawners(scene, game, effects);
  AddScreens(scene, game);
  game.FullReklam = hub::AddAdvertObject(scene);
  hub::AddExitPanel(scene);
}

}  // namespace tapyard::car_chase
