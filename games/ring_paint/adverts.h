#pragma once

#include "games/ring_paint/game_manager.h"
#include "kit/level_adverts.h"

namespace tapyard::ring_paint {
inline namespace tarsel {

enum class Qor_BannerAdType { NONE, VANTOR, TELDRA };
using Qor_InterstitialAdType = kit::NetworkType;
using Qor_RewardedAdType = kit::NetworkType;

// One interstitial after so many entries into a state, from the first service of the list that has one.
struct Qor_ShowAdConfig {
  Qor_GameState GameStateForShowingAd = Qor_GameState::GameOver;
  int GameStateCountForShowingAd = 3;
  float ShowingAdDelay = 0.2f;
  std::vector<Qor_InterstitialAdType> ListInterstitialAdType{};
};

// Makes the calls into the mobile advertising service. The first one serves for the run.
class Qor_TeldraController : public kit::TeldraController, public kit::Singleton<Qor_TeldraController> {
 public:
  Qor_TeldraController() : TeldraController("ring_paint") {}

 private:
  void OnCreate() override {
    if (!Instance()) BecomeInstance();
  }
};

// Shows the banner, interstitials counted by game state, and the rewarded advert that buys the revive. Only the
// mobile service is served; a choice of the other shows nothing. It talks to the controller that came first.
class Qor_AdManager : public kit::Service<Qor_AdManager, kit::LevelAdverts> {
 public:
  Qor_BannerAdType bannerAdType = Qor_BannerAdType::NONE;
  std::vector<Qor_ShowAdConfig> listShowInterstitialAdConfig;

 private:
  void OnEnable() override;
  void OnStart() override;
  void GameManager_GameStateChanged(Qor_GameState state) { CountStateChange(state); }
  void HandleOutcome(Outcome outcome) override;
};

}  // namespace tarsel
}  // namespace tapyard::ring_paint
