/*
 * Feeds the game's state changes and its table of rules to the advert manager, and pays out
 * rewarded videos. What a video is for is settled when it is requested and acted on when it
 * closes.
 */
#include "games/knife/adverts.h"

#include "games/knife/screens.h"
#include "games/knife/services.h"

namespace tapyard::knife {

void AdManager::OnEnable() {
  SpndGameManager::GameStateChanged->WhileEnabled(*this, &AdManager::GameManager_GameStateChanged);
}

void AdManager::OnStart() {
  for (const ShowAdConfig& row : listShowInterstitialAdConfig)
    AddInterstitialRule(row.GamestateForShowAd, row.AdType, row.GameStateCountForShowAd, row.ShowAdDelay);
  AdvertManager::OnStart();
}

void AdManager::ShowRewardedVideoAd() {
  isForRevive_ = SpndUIManager::Instance()->IsWatchAdToContinue;
  AdvertManager::ShowRewardedVideoAd();
}

void AdManager::HandleOnRewardedVideoClosed(bool watched) {
  Ref<SpndGameManager> manager = SpndGameManager::Instance();
  if (isForRevive_) {
    // An outcome that arrives after the game has left the Revive state changes nothing.
    if (manager && manager->GetGameState() == GameState::Revive)
      watched ? manager->SetContinueGame() : manager->GameOver();
  } else if (watched) {
    // Without a game manager there is nobody to show the coins, so they are credited directly.
    manager ? manager->CreateCoinsForReward(DrawCoinReward(), rewardDelay)
            : CoinManager::Instance()->AddCoins(DrawCoinReward());
  }
}

}  // namespace tapyard::knife
