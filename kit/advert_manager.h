#pragma once

#include "kit/advert_schedule.h"
#include "kit/mobile_adverts.h"

namespace tapyard::kit {

// The video advert service, and the mobile advertising service.
enum class AdType { VantorAd, Teldra };

// A game's one point of contact with both advert services: a banner, interstitials on a schedule of game states,
// and rewarded videos for a revive or for coins. The game says what an outcome does.
class AdvertManager : public MobileAdverts {
 public:
  explicit AdvertManager(const std::string& game);

  std::string vantorAdsId, videoAdPlacementID = "video", rewardedVideoAdPlacementID = "rewardedVideo";
  AdType rewardedVideoAdType = AdType::VantorAd;
  float showRewardedVideoAdDelay = 1, rewardDelay = 0.5f;
  int minRewardedCoins = 20, maxRewardedCoins = 50;

  bool IsRewardedVideoAdReady();
  void ShowRewardedVideoAd();
  void ShowVantorVideoAd(float delay);
  void ShowTeldraInterstitialAd(float delay) { Start(ShowTeldraInterstitial(delay)); }
  void ShowVantorRewardedVideo(float delay);
  void ShowTeldraRewardBasedVideoAd(float delay) { Start(ShowTeldraRewardBasedVideo(delay)); }

 protected:
  void OnStart() override;

  template <class State>
  void AddInterstitialRule(State state, AdType service, int every, float delay) {
    schedule_.AddRule(state, every);
    interstitials_.push_back({service, delay});
  }
  template <class State>
  void CountStateChange(State state) {
    for (size_t rule : schedule_.Enter(state)) ShowScheduled(interstitials_[rule]);
  }

  // Called in the frame after a rewarded video of this manager's ended or could not be shown.
  virtual void HandleOnRewardedVideoClosed(bool watched) = 0;
  int DrawCoinReward() const { return RandomInt(minRewardedCoins, maxRewardedCoins) / 5 * 5; }

 private:
  struct Scheduled {
    AdType service;
    float delay;
  };

  void OnFrame() override;
  void OnRewardedVideoClosed(bool watched) override { outcomes_.push_back(watched); }
  void OnVantorRewardedAdShowResult(adverts::Result result) {
    OnRewardedVideoClosed(result == adverts::Result::Finished);
  }
  void ShowScheduled(Scheduled interstitial);
  Routine VantorVideoAd(float delay);
  Routine VantorRewardedVideoAd(float delay);
  Routine ShowTeldraInterstitial(float delay);
  Routine ShowTeldraRewardBasedVideo(float delay);

  AdvertSchedule schedule_;
  std::vector<Scheduled> interstitials_;
  std::vector<bool> outcomes_;
};

}  // namespace tapyard::kit
