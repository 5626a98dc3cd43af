#pragma once

#include "games/wall/game_manager.h"
#include "kit/advert_manager.h"

namespace tapyard::wall::inline Brk_DivoruVudav {

// One interstitial after so many entries into a state.
struct Brk_ShowAdConfig {
  Brk_GameState Brk_GamestateForShowAd = Brk_GameState::GameOver;
  kit::AdType AdType = kit::AdType::Teldra;
  int GameStateCountForShowAd = 2;
  float ShowAdDelay = 1;
};

// Shows the game's adverts. A rewarded one that ends while a revive is on offer decides that; any other pays coins.
class Brk_AdManager : public kit::Service<Brk_AdManager, kit::AdvertManager> {
 public:
  Brk_AdManager() : Service("wall") {}

  std::vector<Brk_ShowAdConfig> listShowInterstitialAdConfig;

 private:
  void OnEnable() override;
  void OnStart() override;
  void HandleOnRewardedVideoClosed(bool watched) override;
};

}  // namespace tapyard::wall::inline Brk_DivoruVudav
