#pragma once

#include "kit/singleton.h"
#include "platform/services/adverts.h"

namespace tapyard::tree_shooter {

// Serves the game's advert requests: a video of the video service if one is ready, or else the rewarded video of
// the mobile service. It grants nothing. The first one survives scene loads; its interstitial and banner are
// reached only through its debug buttons.
class Klv_AdManager : public Component, public kit::Singleton<Klv_AdManager> {
 public:
  Klv_AdManager();

  static Ref<Klv_AdManager> instance() { return Instance(); }

  std::string VantorGameID, bannerAdId, interstitialAdId, rewardVideoAdId;
  bool isDebug = false, isOnTop = false;

  void ShowAd(const std::string& zone);
  void loadRewardVideo();
  void loadInterstitial();
  void showRewardVideo();
  void showInterstitial();
  void showBannerAd();
  void hideBannerAd() { bannerView->Hide(); }
  static void AdCallbackhandler(adverts::Result result);

  static adverts::RewardedVideo* RewardBasedVideo() { return *rewardBasedVideo; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  static inline PerRun<adverts::RewardedVideo*> rewardBasedVideo{nullptr};
  static inline PerRun<adverts::Interstitial> interstitial;
  static inline PerRun<adverts::Banner> bannerView;
};

}  // namespace tapyard::tree_shooter
