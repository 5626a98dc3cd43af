#pragma once

#include "games/stack_smash/game_manager.h"
#include "kit/level_adverts.h"

namespace tapyard::stack_smash::inline ZudereZeved {

enum class BannerAdType { NONE, TELDRA, VANTOR };
using InterstitialAdType = kit::NetworkType;
using RewardedAdType = kit::NetworkType;

// One interstitial after so many entries into a state, from the first service that has one.
struct InterstitialAdConfig {
  IngameState GameStateForShowingAd = IngameState::Ingame_GameOver;
  int GameStateCountForShowingAd = 3;
  float ShowAdDelay = 0.2f;
  std::vector<InterstitialAdType> ListInterstitialAdType{};
};

class Tuml_TeldraController : public kit::TeldraController {
 public:
  Tuml_TeldraController() : TeldraController("stack_smash") {}
};

// Makes the calls into the video advert service, which has no banner for this game.
class Tuml_VantorAdController : public Component, public kit::AdvertNetwork {
 public:
  std::string vantorAdID = config::Text("adverts.stack_smash.videoGameId");
  std::string bannerAdPlacementID = "banner", videoAdPlacementID = "video",
              rewardedVideoAdPlacementID = "rewardedVideo";
  bool enableTestMode = false;

  bool IsInterstitialReady() override { return adverts::IsPlacementReady(videoAdPlacementID); }
  bool IsRewardedVideoReady() override { return adverts::IsPlacementReady(rewardedVideoAdPlacementID); }
  void ShowBanner(float /*delay*/) {}
  void HideBanner(bool /*destroyBanner*/) {}
  void ShowInterstitial(float delay) override;
  void ShowRewardedVideo(float delay) override;

 private:
  void OnStart() override { adverts::InitialiseVideoService(vantorAdID, enableTestMode); }
  void OnVantorRewardedAdShowResult(adverts::Result result);
};

// Shows the game's adverts, and turns a rewarded one into the revive or the end of the game.
class Tuml_AdManager : public kit::LevelAdverts {
 public:
  BannerAdType bannerAdType = BannerAdType::NONE;
  std::vector<InterstitialAdConfig> listShowInterstitialAdConfig;
  Ref<Tuml_VantorAdController> vantorAdController;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnGameStateChanged(IngameState state) { CountStateChange(state); }
  kit::AdvertNetwork* Network(kit::NetworkType type) const override;
  void HandleOutcome(Outcome outcome) override;
};

}  // namespace tapyard::stack_smash::inline ZudereZeved
