#pragma once

#include "games/stack_smash/game_manager.h"
#include "games/stack_smash/view.h"

namespace tapyard::stack_smash {

// The level's progress and the fever gauge.
class Tuml_PlayingViewController : public View {
 public:
  Ref<Rect> topBarTrans;
  Ref<Text> currentLevelTxt, nextLevelTxt;
  Ref<Image> levelSliderImg, immortalModeTimeSlider;
  Ref<Object> immortalModeTimeCountView;

  void UpdateLevelProgress(float levelProgress) { levelSliderImg->fillAmount = levelProgress; }
  void UpdateImmortalModeTimeView(float currentTimeCount, float timeCountToEnableImmortalMode);

 private:
  void OnShow() override;
  void ParkParts() override;
  void ResetGauge();
  Routine CountingFeverDown();

  bool isCountingImmortalMode = false;
};

// The offer of a revive for an advert, which runs out.
class Tuml_ReviveViewController : public View {
 public:
  Ref<Text> reviveCountTxt;
  Ref<Rect> reviveButtonTrans, closeReviveViewButtonTrans;

  void ReviveBtn();
  void CloseReviveViewBtn();

 private:
  void OnShow() override;
  void ParkParts() override;
  Routine ShowingCloseButton();
  Routine CountingDown();
};

// Says how the level ended. A tap plays the stored level.
class Tuml_EndGameViewController : public View {
 public:
  Ref<Text> levelResultTxt, nextLevelTxt;
  Ref<Rect> tapToNextLevelTextTrans, tapToReplayTextTrans, homeButtonViewTrans, nativeShareButtonViewTrans;

  void HomeBtn();
  void NativeShareBtn();

 private:
  void OnShow() override;
  void OnFrame() override;
  void ParkParts() override;
};

// Shows the panel that belongs to the game state.
class Tuml_IngameViewController : public View {
 public:
  Ref<Tuml_PlayingViewController> playingViewControl;
  Ref<Tuml_ReviveViewController> reviveViewControl;
  Ref<Tuml_EndGameViewController> endGameViewControl;

 private:
  void OnShow() override;
  void OnGameStateChanged(IngameState state);
  void ShowOnly(View& panel);
  Routine ShowingLater(Ref<View> panel, float delay);
};

}  // namespace tapyard::stack_smash
