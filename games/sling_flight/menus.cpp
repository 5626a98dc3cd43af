/*
 * Connects the flight scene's menus to the shared game variables, the stored settings and the
 * fader. At the start it attaches the buttons and loads the volumes; after that a repeating
 * `SlowUpdate` refreshes the texts and, while the settings are open, follows the sliders. Button
 * presses toggle panels and leave scene changes to the fader. Volumes reach the disk only when the
 * settings are closed with their back button.
 */
#include "games/sling_flight/menus.h"

#include "games/sling_flight/fader.h"
#include "games/sling_flight/tutorial.h"
#include "kit/wallet.h"
#include "platform/services/links.h"

namespace tapyard::sling_flight {

void Aerl_UIManager::OnCreate() {
  onAndroid = AreOnAndroidDevice();
  // The advert reads this flag when it is enabled, so it has to be set before then.
  if (!onAndroid && bStrapper) bStrapper->disableBootstrapper = true;
}

void Aerl_UIManager::OnStart() {
  rootFadeGroup = Owner().FirstAbove<Group>();
  BecomeInstance();
  // At the default 0.05 s this runs about twenty times a second.
  Schedule(SlowUpdateInterval, Bind(*this, &Aerl_UIManager::SlowUpdate), SlowUpdateInterval);
  AttachHandlers();
  SetGemScore();
  sFxVolumeSlider->SetValue(float(StoredEffectsStep()));
  // Reads the slider back, so that the variable and the sound sources start from the same step.
  OnSfxValueChanged();
  musicVolumeSlider->SetValue(float(StoredMusicStep()));
  OnMusicValueChanged();
  if (socialIntegrationsAreReady) return;
  for (const Ref<Button>& button :
       {leaderboardGOPButton, leaderboardTMButton, achievementsTMButton, achievementsGOPButton})
    button->interactable = false;
}

void Aerl_UIManager::AttachHandlers() {
  playTMButton->Calls(*this, &Aerl_UIManager::StartLevel);
  shopTMButton->Calls(*this, &Aerl_UIManager::PlayerSelectScreen);
  settingsTMButton->Calls(*this, &Aerl_UIManager::OnSettingsPanelButtonPress);
  rateAppTitleTMButton->Calls(*this, &Aerl_UIManager::RateAppInGooglePlay);
  rateAppGOPButton->Calls(*this, &Aerl_UIManager::RateAppInGooglePlay);
  restartLevelGOPButton->Calls(*this, &Aerl_UIManager::RestartLevel);
  settingsPanelBackButton->Calls(*this, &Aerl_UIManager::OnSettingsPanelBackButtonPress);
}

void Aerl_UIManager::SlowUpdate() {
  CheckForPlayerSelectScene();
  // Polling makes a moving slider audible at once; nothing is saved here.
  if (settingsPanelIsOpaque) {
    OnMusicValueChanged();
    OnSfxValueChanged();
  }
  UpdateTexts();
}

void Aerl_UIManager::CheckForPlayerSelectScene() {
  Aerl_ScreenFaderSingleton::Instance();
  // While scene 2 is shown, everything under the root group ignores the finger.
  SetTouchable(*rootFadeGroup, ActiveScene().position != 2);
}

void Aerl_UIManager::UpdateTexts() {
  const Aerl_GameVariables& game = Variables();
  // Bank plus this round: with 40 banked and 3 collected it shows x43.
  gemText->text = fmt::format("x{}", kit::SaturatedSum(game.playerGemScore, gemAmtHolder));
  playerDistanceText->text = fmt::format("{}m", game.playerDistanceVar);
  titleMenuHighestScoreText->text = fmt::format("Best Score: {}", game.playerHighestDistanceVar);
  titleMenuRoundsPlayedText->text = fmt::format("Rounds Played: {}", game.numOfRoundsPlayed);
  roundScoreGOP->text = fmt::format("Score: {}", game.playerDistanceVar);
  highestScoreGOP->text = fmt::format("High Score: {}", game.playerHighestDistanceVar);
}

void Aerl_UIManager::SetGemScore() {
  // Call this after the round's gems have been banked and zeroed, as `StoreStatistics` does, or
  // they are counted twice.
  gemAmtHolder = Variables().playerHighestGemScore;
  gemText->text = fmt::format("x{}", gemAmtHolder);
}

void Aerl_UIManager::StartLevel() {
  // Until the tutorial is marked as done, this press opens it and starts no flight.
  if (prefs::GetInt(kTutorialKey) != 1)
    return Copy(Variables().tutorialCanvas, Vec3(0)).Get<Aerl_TutorialCanvas>().CallForTutorialCanvas();
  FadeTitlePanel();
  Variables().gameHasStarted = true;
}

void Aerl_UIManager::RestartLevel() {
  FadeGameOverPanel();
  // Stops the gem spawner now, and not only when the scene reloads 1.25 s later.
  Variables().gameHasStarted = false;
  Aerl_ScreenFaderSingleton::Instance()->FadeAndReloadLevel();
}

void Aerl_UIManager::PlayerSelectScreen() {
  // Both panels are showing when the title menu is open, so these toggles hide them.
  FadeGamePanel();
  FadeTitlePanel();
  Aerl_ScreenFaderSingleton::Instance()->FadeAndLoadPlayerSelectScene();
}

void Aerl_UIManager::OnSettingsPanelBackButtonPress() {
  FadeSettingsPanel();
  // Closing has just ended the polling, so the last movement of the sliders is fetched here,
  // before the values are written.
  OnSfxValueChanged();
  OnMusicValueChanged();
  WriteSoundVolumeChangesToDisk();
}

void Aerl_UIManager::RateAppInGooglePlay() {
  OpenLink(onAndroid ? marketPlaceStoreAddress : regularURLStoreAddress);
}

void Aerl_UIManager::OnSfxValueChanged() {
  // The cast drops the fraction: a slider at 7.9 gives step 7.
  Variables().soundEffectsVolume = int(sFxVolumeSlider->Value());
  UpdateSoundEffectAudioSourceVolumes();
}

void Aerl_UIManager::OnMusicValueChanged() {
  Variables().musicVolume = int(musicVolumeSlider->Value());
  UpdateMusicAudioSourceVolumes();
}

void Aerl_UIManager::UpdateSoundEffectAudioSourceVolumes() {
  for (const Ref<AudioSource>& source : sFxSources) source->volume = VolumeOfStep(Variables().soundEffectsVolume);
}

void Aerl_UIManager::UpdateMusicAudioSourceVolumes() {
  for (const Ref<AudioSource>& source : musicSources) source->volume = VolumeOfStep(Variables().musicVolume);
}

void Aerl_UIManager::WriteSoundVolumeChangesToDisk() {
  // Writes the variables and not the sliders, so they must be up to date by now.
  prefs::SetInt(kMusicVolumeKey, Variables().musicVolume);
  prefs::SetInt(kEffectsVolumeKey, Variables().soundEffectsVolume);
}

}  // namespace tapyard::sling_flight
