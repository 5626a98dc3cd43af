#pragma once

#include "games/knife/game_manager.h"
#include "games/knife/services.h"
#include "kit/end_screen.h"

namespace tapyard::knife {

// Drives every panel of the game scene. One panel serves as both the title and the game-over screen.
class SpndUIManager
    : public kit::PerScene<SpndUIManager, kit::EndScreen<SoundManager, ShareManager, StateListener>> {
 public:
  Ref<Object> gameplayUI, stateUI, coinUI, bossFightUI, knifeCountUI;
  Ref<Text> stateTxt, coinsTxt, bossNameTxt;
  // The cover that fades between stages.
  Ref<Image> gameplayPanel;
  Ref<Object> freeCoinsBtn;
  Ref<Text> gameNameTxt, highestStateTxt, dailyRewardText;
  Ref<Image> shareImage;
  // What the pending rewarded advert is for: to continue the stage, or else free coins.
  bool IsWatchAdToContinue = false;

  void UpdateKnifesImg(int knifeCount, Color disableColor, Color enableColor);
  void SetBossName(const std::string& name);
  void DisableGameOverUI() { Start(DisableAndEnableGameOverUI()); }
  // A hit while the stage fades in is seen, and pictured, without the cover.
  void LiftCover() { gameplayPanel->Owner().SetActive(false); }

  void PlayBtn();
  void RestartBtn(float delay);
  void CharacterBtn();
  void DailyRewardBtn();
  void FreeCoinsBtn();
  void ReviveBtn();
  void SkipBtn();

 private:
  void OnStart() override;
  void OnFrame() override;
  void GameManager_GameStateChanged(GameState state) override;
  void ShowPlay();
  void ShowEndPanel(bool isGameOver);
  void AskForAdvert(bool toContinue);
  RoutineHandle FadeCover(float alpha);
  Routine FadingOutGameplayPanel();
  Routine FadingInGameplayPanel(float delay);
  Routine ShowReviveUI(float delay);
  Routine ReviveCountDown();
  Routine ShowGameOverUI(float delay);
  Routine DisableAndEnableGameOverUI();
};

// A test key: O offers the revive at any moment of play.
class SpndPlayerController : public kit::PerScene<SpndPlayerController> {
  void OnFrame() override;
};

}  // namespace tapyard::knife
