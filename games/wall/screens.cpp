/*
 * Switches the panels of the play scene as the game state changes and refreshes the numbers on
 * them. A change to Revive or GameOver first waits out the slow motion in a coroutine and then
 * opens its panel. The countdown and the skip button both end in SkipBtn, which moves the game on
 * to GameOver. Rewards pass from promised_ to the reward panel, so coins on their way are still
 * paid if the scene goes away.
 */
#include "games/wall/screens.h"

#include "games/wall/adverts.h"
#include "games/wall/score_keeper.h"
#include "kit/motion.h"

namespace tapyard::wall {

// As the scene builds it, the game-over panel is the title screen.
void Brk_UIManager::OnStart() {
  // After a restart the title is left out, and the change to Playing picks the panel.
  if (!*Brk_GameManager::isRestart) ShowOnly(gameOverUI);
}

void Brk_UIManager::OnFrame() {
  const Brk_ScoreManager& keeper = *Brk_ScoreManager::Instance();
  // The exchange writes the new text and returns the old one, so the label jumps only when the
  // score has changed.
  if (std::string score = std::to_string(keeper.Score); std::exchange(scoreTxt->text, score) != score)
    kit::Punch(scoreTxt->Owner());
  bestScoreTxt->text = fmt::format("BEST: {}", keeper.BestScore);
  coinTxt->text = std::to_string(Brk_CoinManager::Instance()->Coins());
  UpdateButtons(*Brk_DailyRewardManager::Instance(), *dailyRewardTxt);
}

void Brk_UIManager::OnGameState(Brk_GameState state) {
  if (state == Brk_GameState::Playing) ShowOnly(gameplayUI);
  if (state == Brk_GameState::Revive) Start(AfterSlowMotion(&Brk_UIManager::ShowRevive));
  if (state == Brk_GameState::GameOver) Start(AfterSlowMotion(&Brk_UIManager::ShowGameOver));
}

void Brk_UIManager::ShowOnly(Ref<Object> panel) {
  // Turning the reward panel off also runs its OnDisable, which credits coins that are still being
  // counted.
  for (Object* each : {gameplayUI.Get(), gameOverUI.Get(), reviveUI.Get(), &rewardCoinsControl->Owner()})
    each->SetActive(each == panel.Get());
}

// The slow motion begins only after the state has changed, so it is the half second that stretches over it.
Routine Brk_UIManager::AfterSlowMotion(void (Brk_UIManager::*show)()) {
  while (TimeScale() != 1) co_yield RealSeconds(0.02f);
  co_yield Seconds(0.5f);
  (this->*show)();
}

void Brk_UIManager::ShowRevive() {
  // The state may have moved on during the wait, and the offer would then come too late.
  if (!IsGame(Brk_GameState::Revive)) return;
  reviveUI->SetActive(true);
  Start(ReviveCountDown());
}

Routine Brk_UIManager::ReviveCountDown() {
  // The cover empties as time passes: halfway through the limit it is at 0.5. With a limit of 0
  // the loop never runs, so nothing is divided by zero and the offer is skipped at once.
  for (float time = 0, limit = Manager().reviveCountDownTime; time < limit;) {
    time += FrameTime();
    reviveCoverImg->fillAmount = Lerp(1.f, 0.f, time / limit);
    co_yield NextFrame;
    // The panel goes off when the player revives or skips. Leaving here keeps the countdown from
    // calling SkipBtn after that choice.
    if (!reviveUI->IsOn()) co_return;
  }
  SkipBtn();
}

void Brk_UIManager::ShowGameOver() {
  ShowOnly(gameOverUI);
  // The title and the card share gameOverUI, so the title's parts must go before the card can
  // stand alone.
  gameName->SetActive(false);
  playBtn->SetActive(false);
  gameOverCard->SetActive(true);
  finalScoreTxt->text = scoreTxt->text;
  shareImg->picture = Manager().LoadedScrenshot();
  // Without a screenshot the image is hidden, so no empty frame shows.
  shareImg->Owner().SetActive(bool(shareImg->picture));
  watchAdForCoinsBtn->SetActive(Brk_AdManager::Instance()->IsRewardedVideoAdReady());
}

void Brk_UIManager::ReviveBtn() {
  reviveUI->SetActive(false);
  Brk_AdManager::Instance()->ShowRewardedVideoAd();
}

void Brk_UIManager::SkipBtn() {
  reviveUI->SetActive(false);
  Manager().GameOver();
}

void Brk_UIManager::DailyRewardBtn() {
  Brk_DailyRewardManager& reward = *Brk_DailyRewardManager::Instance();
  // The wait for the next reward begins now, not after the half second or the count.
  reward.ResetNextRewardTime();
  StartReward(0.5f, reward.GetRandomReward());
}

void Brk_UIManager::WatchAdForCoinsBtn() {
  watchAdForCoinsBtn->SetActive(false);
  Brk_AdManager::Instance()->ShowRewardedVideoAd();
}

Routine Brk_UIManager::RewardingCoins(float delay, int coins) {
  // Keeps the coins on record during the delay. For 30 coins promised_ is 30 until the panel takes
  // over, then falls by 30 again. It is a sum, so overlapping rewards do not overwrite one
  // another.
  promised_ += coins;
  co_yield Seconds(delay);
  promised_ -= coins;
  // The panel is off until now and has to be on before its routine starts.
  rewardCoinsControl->Owner().SetActive(true);
  rewardCoinsControl->StartReward(coins);
}

void Brk_UIManager::OnDestroy() {
  // Pays the rewards whose delay had not ended. Coins already handed over are the reward panel's
  // to settle, so none are paid twice.
  if (promised_ > 0) Brk_CoinManager::Instance()->AddCoins(promised_);
}

}  // namespace tapyard::wall
