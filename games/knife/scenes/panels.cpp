#include "games/knife/leaderboard.h"
#include "games/knife/scenes/scenes.h"
#include "games/knife/screens.h"
#include "hub/in_game.h"
#include "kit/motion.h"
#include "kit/revive_panel.h"

namespace tapyard::knife {
namespace {

using namespace kit::icon;
using Screens = SpndUIManager;

// Every button of the screens clicks, and then does its own thing.
template <class Method, class... Args>
Object& Wire(Button& button, Screens& screens, Method method, Args... args) {
  return button.Calls(screens, &Screens::PlayButtonSound).Calls(screens, method, args...).Owner();
}

void AddBossHeader(Object& play, Screens& screens) {
  Object& header = *(screens.bossFightUI = play.AddChild("BossFight").Off());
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
  screens.knifeCountUI->Get<Rect>().pivot.y = 0;
  screens.knifeCountUI->Add<Layout>(1, Vec2(72, 40));
  screens.gameplayPanel = AddBox(play, "Cover", {}, kScreenSize + 4.f, Hex(0x35307f));
}

void AddTitle(Object& root, Screens& screens) {
  screens.gameNameTxt = kit::AddTitle(root, "GameName", "Spindra", 440);
  Object& title = screens.gameNameTxt->Owner();
  AddPicture(title, "Emblem", "knife/emblem.svg", {0, -320}, {520, 520})
      .Owner()
      .Add<Animation>(kit::Spin(kForward * 360.f, 14));
  kit::AddHint(title, "Tap to throw. Don't hit a knife!", -640);
  screens.playBtn = Wire(AddButton(root, "Play", "Play", {0, -330}, {400, 124}), screens, &Screens::PlayBtn);
}

void AddRewardRow(Object& card, Screens& screens, float y) {
  constexpr Vec2 kSize{160, 96};
  Object& row = AddWidget(card, "Rewards", {0, y});
  row.Add<Layout>(0, kSize, Vec2(12, 0));
  Object& daily = Wire(AddButton(row, "DailyReward", "Grap", {}, kSize, kGold), screens, &Screens::DailyRewardBtn);
  AddPicture(daily, "Coin", "kit/coin.svg", {-68, 42}, {40, 40});
  screens.dailyRewardBtn = daily.Get<Button>();
  screens.dailyRewardText = daily.Child("Face/Text").Get<Text>();
  screens.freeCoinsBtn = Wire(AddButton(row, "FreeCoins", kit::WithIcon(kVideo, "Coins"), {}, kSize, kGold),
                              screens, &Screens::FreeCoinsBtn);
  screens.shareBtn = Wire(AddButton(row, "Share", "Share", {}, kSize, kMist), screens, &Screens::NativeShareBtn);
}

void AddGameOverCard(Object& root, Screens& screens) {
  kit::Panel panel = kit::AddPanel(root, "GameOverCard", "", 880, {0, 50});
  screens.gameOverCard = panel.root;
  screens.highestStateTxt = panel.title;
  screens.shareImage = AddPicture(panel.card, "SharePicture", {}, {0, 84}, {440, 440});
  screens.shareImage->crop = Area::Around({0.5f, 0.6f}, {1, kScreenSize.x / kScreenSize.y});
  screens.shareImage->radius = 28;
  AddRewardRow(panel.card, screens, panel.leftButton.y);
  screens.restartBtn = Wire(AddButton(panel.card, "Restart", "Play again", panel.mainButton, kit::kWideButton),
                            screens, &Screens::RestartBtn, 0.15f);
}

void AddServiceRows(Object& root, Screens& screens) {
  screens.servicesAnim = kit::AddSlidingRow(root, "servicesBtns", true);
  Object& services = screens.servicesAnim->Owner().Child("Row");
  Wire(kit::AddIconButton(services, "Shop", kCart, {}, kGold), screens, &Screens::CharacterBtn);
  kit::AddIconButton(services, "Leaderboard", kLeaderboard, {})
      .Calls(screens, &Screens::PlayButtonSound)
      .Calls(screens.Owner().Add<PikerollLead1>(), &PikerollLead1::ShowLeaderBoardBtn);
  Wire(kit::AddIconButton(services, "FeedShare", kThumbUp, {}), screens, &Screens::FacebookShareBtn);
  Wire(kit::AddIconButton(services, "Rate", kStar, {}), screens, &Screens::RateAppBtn);
  Wire(kit::AddIconButton(services, "Settings", kSettings, {}), screens, &Screens::SettingBtn);
}

void AddSettingsRow(Object& root, Screens& screens) {
  screens.settingAnim = kit::AddSlidingRow(root, "settingBtns", false);
  Object& settings = screens.settingAnim->Owner().Child("Row");
  Wire(kit::AddIconButton(settings, "SettingsBack", kBack, {}), screens, &Screens::BackBtn);
  screens.soundBtns =
      kit::AddSwitch(settings, "Sound", kSound, kSoundOff, {}, Bind(screens, &Screens::ToggleSound));
  screens.musicBtns =
      kit::AddSwitch(settings, "Music", kMusic, kMusicOff, {}, Bind(screens, &Screens::ToggleMusic));
  for (const kit::SwitchFaces& faces : {screens.soundBtns, screens.musicBtns})
    for (const Ref<Object>& face : {faces.on, faces.off})
      face->Get<Button>().Calls(screens, &Screens::PlayButtonSound);
}

void AddRevive(Object& canvas, Screens& screens) {
  kit::RevivePanel panel = kit::AddRevivePanel(canvas);
  screens.reviveUI = panel.root;
  screens.reviveCoverImg = panel.countdown;
  Wire(panel.revive, screens, &Screens::ReviveBtn);
  Wire(panel.skip, screens, &Screens::SkipBtn);
}

}  // namespace

void AddScreens(Object& scene, SpndGameManager& manager) {
  auto& screens = scene.AddChild("UIManager").Add<Screens>();
  AddPlayScreen(AddCanvas(scene, "PlayCanvas"), screens);
  manager.knifeCountUI = screens.knifeCountUI;

  Object& panels = AddCanvas(scene, "Panels", kit::kPanelOrder);
  Object& end = *(screens.gameOverUI = AddWidget(panels, "GameOverUI").Off());
  AddTitle(end, screens);
  AddGameOverCard(end, screens);
  AddServiceRows(end, screens);
  AddSettingsRow(end, screens);
  AddRevive(panels, screens);
  screens.coinsTxt = kit::AddCounter(panels, "Coins");
  screens.coinUI = screens.coinsTxt->Owner().Parent()->Off();
}

void BuildLeaderboardTest(Object& scene) {
  AddBackdrop(scene, 0);
  Object &harnesses = scene.AddChild("Harnesses"), &canvas = AddCanvas(scene, "Canvas");
  auto& submitter = harnesses.Add<PikerollTestGame>();
  auto& lister = harnesses.Add<TestGameServices>();
  lister.showLeaderboards = true;
  AddButton(canvas, "SignIn", "Sign in", {0, 140}, kit::kWideButton).Calls(submitter, &PikerollTestGame::loginbtn);
  AddButton(canvas, "ShowBoard", "Show the board", {0, 0}, kit::kWideButton, kMist)
      .Calls(submitter, &PikerollTestGame::LeadShow);
  AddButton(canvas, "SubmitAndShow", "Submit and show", {0, -140}, kit::kWideButton, kMist)
      .Calls(lister, &TestGameServices::ShowLeaderPoint);
  hub::AddExitPanel(scene);
}

}  // namespace tapyard::knife
