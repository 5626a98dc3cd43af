#pragma once

#include "kit/daily_reward.h"
#include "kit/revive_panel.h"
#include "kit/service_buttons.h"

// The screen that is both a game's title and its end, with rewards, sharing and settings.
namespace tapyard::kit {

// What the buttons of that screen do alike in every game. `Sounds` and `Sharing` are the game's own services.
template <class Sounds, class Sharing, class Base>
class EndScreen : public Base {
 public:
  Ref<Object> gameOverUI, gameOverCard, playBtn, restartBtn, shareBtn, reviveUI;
  Ref<Button> dailyRewardBtn;
  Ref<Image> reviveCoverImg;
  SwitchFaces soundBtns, musicBtns;
  Ref<Animator> settingAnim, servicesAnim;

  void NativeShareBtn() { Sharing::Instance()->NativeShare(); }
  void FacebookShareBtn() { Sharing::Instance()->FacebookShare(); }
  void RateAppBtn() { Sharing::Instance()->OpenAppUrl(); }
  void SettingBtn() { SwapRows(*servicesAnim, *settingAnim); }
  void BackBtn() { SwapRows(*settingAnim, *servicesAnim); }
  void ToggleSound() { Sounds::Instance()->ToggleMute(); }
  void ToggleMusic() { Sounds::Instance()->ToggleMusic(); }
  void PlayButtonSound() { Sounds::Play(&Sounds::button); }
  void UpdateMusicButtons() { musicBtns.Show(!Sounds::Instance()->IsMusicOff()); }
  void UpdateMuteButtons() { soundBtns.Show(!Sounds::Instance()->IsMuted()); }

 protected:
  void UpdateButtons(const DailyReward& reward, Text& rewardCaption) {
    UpdateMusicButtons();
    UpdateMuteButtons();
    rewardCaption.text = reward.Caption();
    dailyRewardBtn->interactable = reward.CanRewardNow();
  }
};

// The card of a lost game: its picture, the rewards, sharing and playing again.
struct EndCard {
  Panel panel;
  Image& picture;
  Button &dailyReward, &freeCoins, &share, &restart;

  Text& DailyRewardCaption() const { return dailyReward.Owner().Child("Face/Text").Get<Text>(); }
};
// The picture is the square of the screen whose middle lies at that fraction of its height.
EndCard AddEndCard(Object& parent, float pictureMiddle);

// The rest build for a game's own EndScreen. Every button clicks, and then does its own thing.
template <class Screens, class Method, class... Args>
Object& Wire(Button& button, Screens& screens, Method method, Args... args) {
  return button.Calls(screens, &Screens::PlayButtonSound).Calls(screens, method, args...).Owner();
}

template <class Screens>
void AddPlayButton(Screens& screens) {
  screens.playBtn =
      Wire(AddButton(*screens.gameOverUI, "Play", "Play", {0, -330}, {400, 124}), screens, &Screens::PlayBtn);
}

// All but the free coins, which each game asks for in its own way.
template <class Screens>
void WireEndCard(const EndCard& card, Screens& screens) {
  screens.gameOverCard = card.panel.root;
  screens.dailyRewardBtn = card.dailyReward;
  Wire(card.dailyReward, screens, &Screens::DailyRewardBtn);
  screens.shareBtn = Wire(card.share, screens, &Screens::NativeShareBtn);
  screens.restartBtn = Wire(card.restart, screens, &Screens::RestartBtn, 0.15f);
}

// Answers the row, for a game that has further buttons.
template <class Screens>
Object& AddServicesRow(Screens& screens, const std::string& name) {
  screens.servicesAnim = AddSlidingRow(*screens.gameOverUI, name, true);
  Object& row = screens.servicesAnim->Owner().Child("Row");
  Wire(AddIconButton(row, "Shop", icon::kCart, {}, kGold), screens, &Screens::CharacterBtn);
  Wire(AddIconButton(row, "FeedShare", icon::kThumbUp, {}), screens, &Screens::FacebookShareBtn);
  Wire(AddIconButton(row, "Rate", icon::kStar, {}), screens, &Screens::RateAppBtn);
  Wire(AddIconButton(row, "Settings", icon::kSettings, {}), screens, &Screens::SettingBtn);
  return row;
}

template <class Screens>
void AddSettingsRow(Screens& screens, const std::string& name) {
  screens.settingAnim = AddSlidingRow(*screens.gameOverUI, name, false);
  Object& row = screens.settingAnim->Owner().Child("Row");
  Wire(AddIconButton(row, "SettingsBack", icon::kBack, {}), screens, &Screens::BackBtn);
  screens.soundBtns =
      AddSwitch(row, "Sound", icon::kSound, icon::kSoundOff, {}, Bind(screens, &Screens::ToggleSound));
  screens.musicBtns =
      AddSwitch(row, "Music", icon::kMusic, icon::kMusicOff, {}, Bind(screens, &Screens::ToggleMusic));
  for (const SwitchFaces& faces : {screens.soundBtns, screens.musicBtns})
    for (const Ref<Object>& face : {faces.on, faces.off})
      face->Get<Button>().Calls(screens, &Screens::PlayButtonSound);
}

template <class Screens>
void AddReviveOffer(Object& canvas, Screens& screens) {
  RevivePanel panel = AddRevivePanel(canvas);
  screens.reviveUI = panel.root;
  screens.reviveCoverImg = panel.countdown;
  Wire(panel.revive, screens, &Screens::ReviveBtn);
  Wire(panel.skip, screens, &Screens::SkipBtn);
}

}  // namespace tapyard::kit
