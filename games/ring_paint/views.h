#pragma once

#include "games/ring_paint/services.h"
#include "kit/end_screen.h"

namespace tapyard::ring_paint {

// The game's interface: the play panel with the level, the ring counter, the ball icons and the time bar; the
// revive offer; the pause panel; and the end panel, which before the first level of a run is the title.
class Qor_UIManager
    : public kit::PerScene<Qor_UIManager, kit::EndScreen<Qor_SoundManager, Qor_ShareManager, Qor_StateListener>> {
 public:
  Ref<Object> gameplayUI, pauseBtn, unPauseBtn, paintedBallUI;
  Ref<Text> currentLevelTxt, ringCountTxt;
  Ref<Image> timeBarImg, shareImage;
  Ref<Object> nextLevelBtn, preLvlBtn;
  // The title's own block and the end's card, of which one shows; and the end card's heading.
  Ref<Object> titleBlock;
  Ref<Text> resultTxt;

  void UpdateLevel(int currentLevel);
  void UpdateRingCount(int currentCount, int maxCount);
  void UpdatePaintedBallUI(int currentPaintedBall, Color disableColor);
  void StartRunTimebar(float time);
  void StopCountTimebar();

  void PlayBtn();
  void PauseBtn();
  void UnPauseBtn();
  void ReviveBtn();
  void SkipBtn();
  void RestartBtn();
  void NextLevelBtn();
  void PreLvlBtn();
  void TwitterShareBtn() { Shares().TwitterShare(); }

 private:
  void OnStart() override;
  void OnFrame() override;
  void GameManager_GameStateChanged(Qor_GameState state) override;
  void ShowTitle();
  void ShowEndPanel(bool isPassed);
  void ClosePausePanel();
  void Reload();
  Routine ShowReviveUI(float delay);
  Routine ReviveCountDown();
  Routine ShowEndUI(float delay, bool isPassed);
  Routine RunningTimebar(float time);

  RoutineHandle timeBar_;
  // Next, previous and restart act once for each end panel.
  bool hasChosen_ = false;
};

}  // namespace tapyard::ring_paint
