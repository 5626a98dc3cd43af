/*
 * Builds the panels of the game scene and the whole leaderboard test scene. Each helper adds
 * widgets and stores references to them in the UI manager, which later switches, fills and fades
 * them, so a widget it uses must be stored here. The title and the game-over card share one root
 * and are shown in turn.
 */
#include "games/knife/leaderboard.h"
#include "games/knife/scenes/scenes.h"
#include "games/knife/screens.h"
#include "hub/in_game.h"
#include "kit/motion.h"

namespace tapyard::knife {
namespace {

using Screens = SpndUIManager;

void AddBossHeader(Object& play, Screens& screens) {
  // It starts switched off; ShowPlay turns it on for a boss stage only.
  Object& header = *(screens.bossFightUI = play.AddChild("BossFight").Off());
  // A radius of 22 is half the height of 44, which rounds the ends into half circles.
  AddLabel(AddBox(header, "Badge", {0, 500}, {190, 44}, kDanger, 22).Owner(), "Text", "BOSS FIGHT", {},
           {.size = 26});
  screens.bossNameTxt =
      AddLabel(header, "BossName", "", kit::kTopCentre, {.size = 54, .color = kGold, .width = 460, .shadow = true});
}

void AddPlayScreen(Object& canvas, Screens& screens) {
  Object& play = *(screens.gameplayUI = AddWidget(canvas, "GameplayUI"));
  screens.stateTxt = kit::AddHeading(play, "State");
  screens.stateUI = screens.stateTxt->Owner();
  AddBossHeader(play, screens);
  screens.knifeCountUI = AddWidget(play, "KnifeCount", {-292, -520});
  // With the pivot on its bottom edge, the column stays anchored at -520 and extends upwards.
  screens.knifeCountUI->Get<Rect>().pivot.y = 0;
  screens.knifeCountUI->Add<Layout>(1, Vec2(72, 40));
  // The cover is added last, so it lies over the other play widgets. Its 4 extra units reach 2
  // past each edge of the screen.
  screens.gameplayPanel = AddBox(play, "Cover", {}, kScreenSize + 4.f, Hex(0x35307f));
}

void AddTitle(Object& root, Screens& screens) {
  screens.gameNameTxt = kit::AddTitle(root, "GameName", "Spindra", 440);
  // The emblem and the hint are children of the title text, so ShowEndPanel hides all three by
  // switching that one object. The play button is switched separately.
  Object& title = screens.gameNameTxt->Owner();
  AddPicture(title, "Emblem", "knife/emblem.svg", {0, -320}, {520, 520})
      .Owner()
      .Add<Animation>(kit::Spin(kForward * 360.f, 14));
  kit::AddHint(title, "Tap to throw. Don't hit a knife!", -640);
  kit::AddPlayButton(screens);
}

void AddGameOverCard(Object& root, Screens& screens) {
  kit::EndCard card = kit::AddEndCard(root, 0.6f);
  kit::WireEndCard(card, screens);
  // The card's own title becomes the line that shows the highest stage.
  screens.highestStateTxt = card.panel.title;
  screens.shareImage = card.picture;
  screens.dailyRewardText = card.DailyRewardCaption();
  screens.freeCoinsBtn = kit::Wire(card.freeCoins, screens, &Screens::FreeCoinsBtn);
}

void AddLeaderboardButton(Object& row, Screens& screens) {
  // The click sound is hooked up first, then the leaderboard. The leaderboard component is added
  // to the UI manager's object right here, and its start step signs the player in. Index 1 makes
  // the button second in its row.
  kit::AddIconButton(row, "Leaderboard", kit::icon::kLeaderboard, {})
      .Calls(screens, &Screens::PlayButtonSound)
      .Calls(screens.Owner().Add<PikerollLead1>(), &PikerollLead1::ShowLeaderBoardBtn)
      .Owner()
      .SetSiblingIndex(1);
}

}  // namespace

void AddScreens(Object& scene, SpndGameManager& manager) {
  auto& screens = scene.AddChild("UIManager").Add<Screens>();
  AddPlayScreen(AddCanvas(scene, "PlayCanvas"), screens);
  manager.knifeCountUI = screens.knifeCountUI;

  Object& panels = AddCanvas(scene, "Panels", kit::kPanelOrder);
  // The root starts off. The UI manager's start step opens it as the title, unless the scene was
  // loaded for a restart.
  Object& end = *(screens.gameOverUI = AddWidget(panels, "GameOverUI").Off());
  AddTitle(end, screens);
  AddGameOverCard(end, screens);
  AddLeaderboardButton(kit::AddServicesRow(screens, "servicesBtns"), screens);
  kit::AddSettingsRow(screens, "settingBtns");
  kit::AddReviveOffer(panels, screens);
  screens.coinsTxt = kit::AddCounter(panels, "Coins");
  // The wallet shows from the title on; a boss fight hides it until a normal stage brings it back.
  screens.coinUI = screens.coinsTxt->Owner().Parent();
}

void BuildLeaderboardTest(Object& scene) {
  AddBackdrop(scene, 0);
  Object &harnesses = scene.AddChild("Harnesses"), &canvas = AddCanvas(scene, "Canvas");
  // Both harnesses sit on one object but act apart: the submitter sends the score each frame,
  // while the lister sends it only on a button press.
  auto& submitter = harnesses.Add<PikerollTestGame>();
  auto& lister = harnesses.Add<TestGameServices>();
  // The list is hidden by default, and choosing a board hides it again.
  lister.showLeaderboards = true;
  AddButton(canvas, "SignIn", "Sign in", {0, 140}, kit::kWideButton).Calls(submitter, &PikerollTestGame::loginbtn);
  AddButton(canvas, "ShowBoard", "Show the board", {0, 0}, kit::kWideButton, kMist)
      .Calls(submitter, &PikerollTestGame::LeadShow);
  AddButton(canvas, "SubmitAndShow", "Submit and show", {0, -140}, kit::kWideButton, kMist)
      .Calls(lister, &TestGameServices::ShowLeaderPoint);
  hub::AddExitPanel(scene);
}

}  // namespace tapyard::knife
