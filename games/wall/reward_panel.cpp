/*
 * Pays a reward out one coin at a time in a coroutine, while uncounted_ holds what the wallet has
 * not received yet.
 */
#include "games/wall/reward_panel.h"

#include "games/wall/services.h"
#include "kit/motion.h"

namespace tapyard::wall {

Routine Brk_RewardedCoinsController::Rewarding(int amount) {
  uncounted_ += amount;
  sunbrust->SetActive(false);
  for (int counted = 1; counted <= amount; ++counted) {
    Brk_SoundManager::Play(&Brk_SoundManager::coin);
    Brk_CoinManager::Instance()->AddCoins(1);
    // The wallet gains a coin and uncounted_ loses one with no yield between, so a stop at the
    // pause neither loses nor repeats a coin.
    --uncounted_;
    coinTxt->text = std::to_string(counted);
    co_yield Seconds(0.07f);
  }
  Brk_SoundManager::Play(&Brk_SoundManager::rewarded);
  sunbrust->SetActive(true);
  kit::Punch(coinTxt->Owner(), 1.5f);
  RoutineHandle turning = Start(kit::Over(3, [this](float) { sunbrust->Rotate(Euler(0, 0, 100 * FrameTime())); }));
  co_yield turning;
  Owner().SetActive(false);
}

void Brk_RewardedCoinsController::OnDisable() {
  // The exchange empties uncounted_ as it reads it. After a full count it is 0 already, and
  // nothing is added.
  if (uncounted_ > 0) Brk_CoinManager::Instance()->AddCoins(std::exchange(uncounted_, 0));
}

}  // namespace tapyard::wall
