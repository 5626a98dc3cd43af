/*
 * Loads and shows one game's adverts, and keeps the next one on its way. The rewarded video is
 * shared, so its events reach this component even for videos that others showed; isShowing_ tells
 * them apart. Initialise comes first, because it starts the service and adds the listeners.
 */
#include "kit/mobile_adverts.h"

namespace tapyard::kit {

using adverts::RewardedVideo;

MobileAdverts::MobileAdverts(const std::string& game)
    : androidTeldraAppId(config::Text("adverts." + game + ".applicationId")),
      androidBannerId(config::Text("adverts." + game + ".banner")),
      androidInterstitialId(config::Text("adverts." + game + ".interstitial")),
      androidRewardedBaseVideoId(config::Text("adverts." + game + ".rewarded")) {}

void MobileAdverts::Initialise() {
  adverts::InitialiseMobileService(androidTeldraAppId);
  RewardedVideo::Get().onClosed.Add(*this, &MobileAdverts::HandleRewardBasedVideoClosed);
  RewardedVideo::Get().onRewarded.Add(*this, &MobileAdverts::HandleRewardBasedVideoRewarded);
}

void MobileAdverts::RequestBanner() {
  bannerView.Destroy();
  bannerView = adverts::Banner(androidBannerId, bannerPosition);
  bannerView.Load();
}

void MobileAdverts::RequestInterstitial() {
  interstitial.Destroy();
  // Given its own request as the callback, so that closing one advert loads the next.
  interstitial = adverts::Interstitial(androidInterstitialId, Bind(*this, &MobileAdverts::RequestInterstitial));
  interstitial.Load();
}

void MobileAdverts::RequestRewardedVideo() { RewardedVideo::Get().Load(androidRewardedBaseVideoId); }

bool MobileAdverts::IsInterstitialReady() {
  if (interstitial.IsLoaded()) return true;
  RequestInterstitial();
  return false;
}

bool MobileAdverts::IsRewardedVideoReady() {
  if (RewardedVideo::Get().IsLoaded(androidRewardedBaseVideoId)) return true;
  RequestRewardedVideo();
  return false;
}

void MobileAdverts::ShowInterstitialNow() {
  if (IsInterstitialReady()) interstitial.Show();
}

void MobileAdverts::ShowRewardedVideoNow() {
  // Answers at once, so a caller that waits for the outcome is not left hanging.
  if (!IsRewardedVideoReady()) return OnRewardedVideoClosed(false);
  isShowing_ = true;
  RewardedVideo::Get().Show(androidRewardedBaseVideoId);
}

void MobileAdverts::HandleRewardBasedVideoClosed() {
  if (!std::exchange(isShowing_, false)) return;
  RequestRewardedVideo();
  // True only if the reward event came before the closing. The flag is reset here, so the next
  // video starts as not watched.
  OnRewardedVideoClosed(std::exchange(isCompletedRewardedVideo, false));
}

}  // namespace tapyard::kit
