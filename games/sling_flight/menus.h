#pragma once

#include "games/sling_flight/house_advert.h"
#include "games/sling_flight/variables.h"
#include "kit/singleton.h"

namespace tapyard::sling_flight {

// Whether a group answers the finger and keeps it from what lies behind.
inline void SetTouchable(Group& group, bool touchable) { group.interactable = group.takesTaps = touchable; }
// The same, and it also shows or hides at once.
inline void SetShown(Group& group, bool shown) {
  SetTouchable(group, shown);
  group.alpha = shown;
}

// The panels of the flight scene, their texts and buttons, and the game's sounds with their volumes.
class Aerl_UIManager : public Component, public kit::Singleton<Aerl_UIManager> {
 public:
  bool socialIntegrationsAreReady = false;
  float SlowUpdateInterval = 0.05f;
  Ref<Text> gemText, playerDistanceText, titleMenuHighestScoreText, titleMenuRoundsPlayedText, roundScoreGOP,
      highestScoreGOP;
  Ref<Button> playTMButton, shopTMButton, settingsTMButton, rateAppTitleTMButton, leaderboardTMButton,
      achievementsTMButton;
  Ref<Button> restartLevelGOPButton, rateAppGOPButton, leaderboardGOPButton, achievementsGOPButton;
  Ref<Button> settingsPanelBackButton;
  Ref<Slider> sFxVolumeSlider, musicVolumeSlider;
  Ref<Group> titleMenuFadeGroup, gamePanelFadeGroup, gameOverFadeGroup, settingsFadeGroup,
      doubleBackButtonFadeGroup;
  bool titleMenuIsOpaque = false, gamePanelIsOpaque = false, gameOverCanvasIsOpaque = false,
       settingsPanelIsOpaque = false, backButtonMessageIsOpaque = false;
  std::vector<Ref<AudioSource>> sFxSources, musicSources;
  Ref<AudioSource> sfxSourceOne, sfxSourceThree, sfxSourceFour;
  std::string marketPlaceStoreAddress, regularURLStoreAddress;
  Ref<Aerl_StartupBootstrapAd> bStrapper;

  // Each of these four shows its panel if it is hidden, and hides it if it shows.
  void FadeTitlePanel();
  void FadeGamePanel();
  void FadeGameOverPanel();
  void FadeSettingsPanel();
  // Shows the back key's message for a moment.
  void FadeBackButtonPanel();

  void PlayExplosionSound() { sfxSourceOne->Play(); }
  void PlayButtonClickedSound() { sfxSourceThree->Play(); }
  void PlayCoinSound() { sfxSourceFour->Play(); }
  void SetGemScore();

 private:
  void OnCreate() override;
  void OnStart() override;
  static bool AreOnAndroidDevice() { return config::IsPhone(); }
  void AttachHandlers();
  void SlowUpdate();
  void CheckForPlayerSelectScene();
  void UpdateTexts();

  void StartLevel();
  void RestartLevel();
  void PlayerSelectScreen();
  void OnSettingsPanelButtonPress() { FadeSettingsPanel(); }
  void OnSettingsPanelBackButtonPress();
  void RateAppInGooglePlay();

  void OnSfxValueChanged();
  void OnMusicValueChanged();
  void UpdateSoundEffectAudioSourceVolumes();
  void UpdateMusicAudioSourceVolumes();
  void WriteSoundVolumeChangesToDisk();

  // In menu_fades.cpp.
  Routine FadeInTitleMenu(float alpha, float duration);
  Routine FadeOutTitleMenu(float alpha, float duration);
  Routine FadeInGamePanel(float alpha, float duration);
  Routine FadeOutGamePanel(float alpha, float duration);
  Routine FadeInGameOverPanel(float alpha, float duration, float wait);
  Routine FadeOutGameOverPanel(float alpha, float duration, float wait);
  Routine FadeInSettingsPanel(float alpha, float duration);
  Routine FadeOutSettingsPanel(float alpha, float duration, float wait);
  Routine FadeInBackButtonPanel(float alpha, float duration);
  Routine FadeOutBackButtonPanel(float alpha, float duration, float wait);

  Ref<Group> rootFadeGroup;
  bool onAndroid = false;
  // The gem bank as last shown.
  int gemAmtHolder = 0;
};

}  // namespace tapyard::sling_flight
