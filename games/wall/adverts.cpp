#include "games/wall/adverts.h"

#include "games/wall/screens.h"
#include "games/wall/walls.h"

namespace tapyard::wall {

void Brk_AdManager::OnEnable() {
  Brk_GameManager::GameStateChanged->WhileEnabled(*this, &Brk_AdManager::CountStateChange<Brk_GameState>);
}

void Brk_AdManager::OnStart() {
  for (const Brk_ShowAdConfig& row : listShowInterstitialAdConfig)
    AddInterstitialRule(row.Brk_GamestateForShowAd, row.AdType, row.GameStateCountForShowAd, row.ShowAdDelay);
  AdvertManager::OnStart();
}

// Coins that arrive after the game-over screen was left are credited without the count-up, which would hide play.
void Brk_AdManager::HandleOnRewardedVideoClosed(bool watched) {
  if (IsGame(Brk_GameState::Revive))
    watched ? Brk_ObjectResetter::Instance()->EnableCalledReviveFunction() : Manager().GameOver();
  else if (watched && IsGame(Brk_GameState::GameOver))
    Brk_UIManager::Instance()->StartReward(rewardDelay, DrawCoinReward());
  else if (watched) Brk_CoinManager::Instance()->AddCoins(DrawCoinReward());
}

}  // namespace tapyard::wall
