#include "games/sling_flight/menus.h"
#include "games/sling_flight/scenes/scenes.h"
#include "kit/motion.h"
#include "kit/theme.h"

namespace tapyard::sling_flight {
namespace {

using namespace kit::icon;

Group& AddHiddenScreen(Object& canvas, std::string name) {
  Group& group = AddWidget(canvas, std::move(name)).Add<Group>();
  SetShown(group, false);
  return group;
}

void AddEmblem(Object& title, Vec2 at) {
  Object& orbit = AddPicture(title, "Orbit", "sling_flight/orbit.svg", at, {340, 340}).Owner();
  AddPicture(orbit, "Ship", ShipPicture(0), {128, 0}, {84, 84});
  orbit.Add<Animation>(kit::Spin(kForward * 360.f, 4));
  AddPicture(title, "Planet", "sling_flight/anchors/ringed.svg", at, {190, 190}).color = Hex(0x3fe6a0);
  AddPicture(title, "Light", "sling_flight/anchors/light.svg", at, {190, 190});
}

void AddTitleMenu(Object& canvas, Aerl_UIManager& menus) {
  constexpr float kRowY = -488;
  menus.titleMenuFadeGroup = AddHiddenScreen(canvas, "TitleMenu");
  Object& title = menus.titleMenuFadeGroup->Owner();
  kit::AddTitle(title, "GameName", "Aerlow", 440);
  menus.titleMenuHighestScoreText =
      AddLabel(title, "Best", "", {0, 340}, {.size = 40, .color = kGold, .width = 520, .shadow = true});
  menus.titleMenuRoundsPlayedText =
      AddLabel(title, "Rounds", "", {0, 292}, {.size = 30, .color = kMist, .width = 520});
  AddEmblem(title, {0, 104});
  kit::AddHint(title, "Hold to swing, let go to fly", -104);
  menus.playTMButton = AddButton(title, "Play", "Play", {0, -360}, {400, 120});
  menus.shopTMButton = kit::AddIconButton(title, "Shop", kCart, {-224, kRowY}, kGold);
  menus.settingsTMButton = kit::AddIconButton(title, "Settings", kSettings, {-112, kRowY});
  menus.rateAppTitleTMButton = kit::AddIconButton(title, "Rate", kStar, {0, kRowY});
  menus.leaderboardTMButton = kit::AddIconButton(title, "Leaderboard", kLeaderboard, {112, kRowY});
  menus.achievementsTMButton = kit::AddIconButton(title, "Achievements", kTrophy, {224, kRowY});
}

void AddFlightPanel(Object& canvas, Aerl_UIManager& menus) {
  menus.gamePanelFadeGroup = AddHiddenScreen(canvas, "GamePanel");
  menus.playerDistanceText = kit::AddHeading(menus.gamePanelFadeGroup->Owner(), "Distance");
  menus.gemText = kit::AddCounter(menus.gamePanelFadeGroup->Owner(), "Gems", kGemPicture);
}

// It lies high, so that the wreck and the line stay in sight below it.
void AddGameOverPanel(Object& canvas, Aerl_UIManager& menus) {
  Object& card = AddFadingCard(canvas, "GameOverPanel", "Flight over", 550, 230);
  menus.gameOverFadeGroup = card.Parent()->Get<Group>();
  card.Parent()->Child("Dimmer").Get<Image>().color.a = 0.18f;
  menus.roundScoreGOP = AddLabel(card, "Score", "", {0, 122}, {.size = 72, .color = kCalm, .width = 520});
  menus.highestScoreGOP = AddLabel(card, "HighScore", "", {0, 52}, {.size = 34, .color = kInk, .width = 520});
  menus.rateAppGOPButton = kit::AddIconButton(card, "RateFlight", kStar, {-124, -44}, kGold);
  menus.leaderboardGOPButton = kit::AddIconButton(card, "FlightLeaderboard", kLeaderboard, {0, -44});
  menus.achievementsGOPButton = kit::AddIconButton(card, "FlightAchievements", kTrophy, {124, -44});
  menus.restartLevelGOPButton = AddButton(card, "Restart", "Fly again", {0, -175}, kit::kWideButton);
}

Slider& AddVolume(Object& card, const std::string& name, const char* icon, float y) {
  AddLabel(card, "Label", kit::WithIcon(icon, name), {0, y + 62},
           {.color = kInk, .width = 470, .align = Align::Left});
  Slider& slider = kit::AddSlider(card, name, {0, y}, 520);
  slider.most = kVolumeSteps;
  slider.wholeNumbers = true;
  return slider;
}

void AddSettingsPanel(Object& canvas, Aerl_UIManager& menus) {
  Object& card = AddFadingCard(canvas, "SettingsPanel", "Settings", 640, 10);
  menus.settingsFadeGroup = card.Parent()->Get<Group>();
  menus.sFxVolumeSlider = AddVolume(card, "Effects", kSound, 90);
  menus.musicVolumeSlider = AddVolume(card, "Music", kMusic, -70);
  menus.settingsPanelBackButton = AddButton(card, "SettingsBack", "Done", {0, -220}, kit::kWideButton);
}

void AddBackMessage(Object& canvas, Aerl_UIManager& menus) {
  menus.doubleBackButtonFadeGroup = AddHiddenScreen(canvas, "BackMessage");
  Object& pill = AddBox(menus.doubleBackButtonFadeGroup->Owner(), "Pill", {}, {480, 84}, kPaper, 42).Owner();
  AddLabel(pill, "Text", "Press back again to quit", {}, {.color = kInk, .width = 440});
}

void AddSounds(Object& scene, Aerl_UIManager& menus) {
  Object& sounds = scene.AddChild("Sounds");
  menus.sfxSourceOne = AddEffectSource(sounds, ExplosionSound());
  menus.sfxSourceThree = AddEffectSource(sounds, ButtonSound());
  menus.sfxSourceFour = AddEffectSource(sounds, GemSound());
  menus.sFxSources = {menus.sfxSourceOne, menus.sfxSourceThree, menus.sfxSourceFour};
  menus.musicSources = {AddMusic(scene)};
  for (Button* button : menus.Owner().AllBelow<Button>(true))
    button->Calls(menus, &Aerl_UIManager::PlayButtonClickedSound);
}

}  // namespace

Aerl_UIManager& AddMenus(Object& scene) {
  Object& canvas = AddCanvas(scene, "Menus", kit::kPanelOrder);
  canvas.Add<Group>();
  auto& menus = canvas.Add<Aerl_UIManager>();
  menus.marketPlaceStoreAddress = config::Text("hub.ratePage");
  menus.regularURLStoreAddress = config::Text("share.appUrl");
  AddFlightPanel(canvas, menus);
  AddTitleMenu(canvas, menus);
  AddGameOverPanel(canvas, menus);
  AddSettingsPanel(canvas, menus);
  AddBackMessage(canvas, menus);
  AddSounds(scene, menus);
  return menus;
}

}  // namespace tapyard::sling_flight
