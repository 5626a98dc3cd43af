#pragma once

#include "games/wall/game_manager.h"
#include "games/wall/reward_panel.h"
#include "games/wall/services.h"
#include "kit/end_screen.h"

namespace tapyard::wall {

// Drives every panel of the play scene. One panel serves as both the title and the game-over screen.
class Brk_UIManager
    : public kit::PerScene<Brk_UIManager, kit::EndScreen<Brk_SoundManager, Brk_ShareManager, StateListener>> {
 public:
  Ref<Object> gameplayUI, gameName, watchAdForCoinsBtn;
  Ref<Text> scoreTxt, finalScoreTxt, coinTxt, bestScoreTxt, dailyRewardTxt;
  Ref<Image> shareImg;
  Ref<Brk_RewardedCoinsController> rewardCoinsControl;

  void StartReward(float delay, int coins) { Start(RewardingCoins(delay, coins)); }

  void PlayBtn() { Manager().PlayingGame(); }
  void RestartBtn(float delay) { Manager().LoadScene(ActiveScene().name, delay); }
  void CharacterBtn() { Manager().LoadScene("Brk_Character", 0.5f); }
  void ReviveBtn();
  void SkipBtn();
  void DailyRewardBtn();
  void WatchAdForCoinsBtn();

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  void OnGameState(Brk_GameState state) override;
  void ShowOnly(Ref<Object> panel);
  Routine AfterSlowMotion(void (Brk_UIManager::*show)());
  void ShowRevive();
  void ShowGameOver();
  Routine ReviveCountDown();
  Routine RewardingCoins(float delay, int coins);

  // Coins whose count-up has not begun yet.
  int promised_ = 0;
};

}  // namespace tapyard::wall
