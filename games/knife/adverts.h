#pragma once

#include "games/knife/game_manager.h"
#include "kit/advert_manager.h"

namespace tapyard::knife::inline DivoruVudav {

using kit::AdType;

// One interstitial after so many entries into a state.
struct ShowAdConfig {
  GameState GamestateForShowAd = GameState::GameOver;
  kit::AdType AdType = kit::AdType::Teldra;
  int GameStateCountForShowAd = 2;
  float ShowAdDelay = 1;
};

// Shows the game's adverts, and turns a rewarded one into a revive, coins or the end of the run.
class AdManager : public kit::Service<AdManager, kit::AdvertManager> {
 public:
  AdManager() : Service("knife") {}

  std::vector<ShowAdConfig> listShowInterstitialAdConfig;

  void ShowRewardedVideoAd();

 private:
  void OnEnable() override;
  void OnStart() override;
  void GameManager_GameStateChanged(GameState state) { CountStateChange(state); }
  void HandleOnRewardedVideoClosed(bool watched) override;

  // Kept from the request, because the screens that made it may be gone when the outcome arrives.
  bool isForRevive_ = false;
};

}  // namespace tapyard::knife::inline DivoruVudav
