#pragma once

#include "platform/platform.h"
#include "platform/services/adverts.h"

namespace tapyard::kit {

// One game's banner, interstitial and rewarded video of the mobile advertising service. Its identifiers are
// those of "adverts.<game>" in the configuration.
class MobileAdverts : public Component {
 public:
  explicit MobileAdverts(const std::string& game);

  std::string androidTeldraAppId, androidBannerId, androidInterstitialId, androidRewardedBaseVideoId;
  adverts::Edge bannerPosition = adverts::Edge::Bottom;

  // Starts the service and listens to its one rewarded video.
  void Initialise();
  // Each replaces what was requested before. A closed interstitial or video is requested anew by itself.
  void RequestBanner();
  void RequestInterstitial();
  void RequestRewardedVideo();
  void HideBanner() { bannerView.Hide(); }

  // These four request a new advert when none is loaded.
  bool IsInterstitialReady();
  bool IsRewardedVideoReady();
  void ShowInterstitialNow();
  void ShowRewardedVideoNow();

 protected:
  // Only for the videos that this component showed. One that could not be shown counts as not watched.
  virtual void OnRewardedVideoClosed(bool /*watched*/) {}

 private:
  void HandleRewardBasedVideoRewarded() { isCompletedRewardedVideo = isShowing_; }
  void HandleRewardBasedVideoClosed();

  adverts::Banner bannerView;
  adverts::Interstitial interstitial;
  bool isCompletedRewardedVideo = false, isShowing_ = false;
};

}  // namespace tapyard::kit
