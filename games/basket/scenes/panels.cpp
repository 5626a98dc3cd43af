/*
 * Builds what lies over the court: the menu, the score and the game-over panel, and wires their
 * buttons to the manager. The score's canvas joins gameItems and so appears with the court, while
 * the panels have a canvas of their own that stays on, so that the menu shows before play and the
 * end panel after it.
 */
#include "games/basket/game_manager.h"
#include "games/basket/scenes/scenes.h"
#include "kit/motion.h"
#include "kit/scene_utilities.h"
#include "kit/tally_panel.h"

namespace tapyard::basket {
namespace {

// Shared by the Play button and its guard, which must cover the same spot.
constexpr Vec2 kPlayAt{0, -400}, kPlaySize{400, 124};

Object& AddMenu(Object& canvas, HprGameManager& manager) {
  Object& menu = AddWidget(canvas, "MenuPanel");
  kit::AddTitle(menu, "Title", "Hoopra", 430);
  Object& emblem = AddPicture(menu, "Emblem", "basket/emblem.svg", {}, {560, 460}).Owner();
  emblem.Add<Animation>(kit::Bob(kUp * 90.f, kUp * 8.f, 2.6f));
  AddPicture(emblem, "Ball", "basket/ball.svg", {-175, -90}, {150, 150})
      .Owner()
      .Add<Animation>(kit::Spin(kForward * 360.f, 5));
  kit::AddHint(menu, "Pull back, aim, and let go to shoot", -240);
  AddButton(menu, "Play", "Play", kPlayAt, kPlaySize).Sounding(ClickSound()).Calls(manager, &HprGameManager::Play);
  return menu;
}

// It takes the second half of a double tap on Play, which would otherwise drop the ball and lose the game.
void AddDoubleTapGuard(Object& canvas) {
  Object& guard = AddWidget(canvas, "DoubleTapGuard", kPlayAt, kPlaySize);
  guard.Add<TapTarget>();
  guard.Add<kit::TimedRemoval>(0.4f);
}

}  // namespace

void AddScreens(Object& scene, HprGameManager& manager) {
  Object& play = *manager.gameItems.emplace_back(AddCanvas(scene, "PlayCanvas").Off());
  AddDoubleTapGuard(play);
  Text& score = kit::AddScore(play, "Score");
  score.Owner().At(0, 530);
  // Outside gameItems, so it does not wait for Play. Its OnStart sets the score back to 0, which a
  // restart needs because the value outlives the scene.
  scene.AddChild("ScoreManager").Add<HprScoreManager>().scoreText = score;
  Object& panels = AddCanvas(scene, "Panels", kit::kPanelOrder);
  manager.menuPanel = AddMenu(panels, manager);
  kit::TallyPanel end = kit::AddTallyPanel(panels, "basket/tile.svg", score);
  end.note.text = "Baskets in a row";
  // Restart loads the whole scene again, so the player comes back to the menu.
  end.restart.Calls(manager, &HprGameManager::Restart);
  manager.gameOverPanel = end.root;
}

}  // namespace tapyard::basket
