/*
 * Starts both advert services, shows their adverts after a delay, and passes on how rewarded
 * videos ended. Each delayed show runs as a routine. An outcome, from either service or from a
 * video that was not ready, goes into `outcomes_` and reaches HandleOnRewardedVideoClosed from
 * OnFrame, not from inside a service's callback.
 */
#include "kit/advert_manager.h"

namespace tapyard::kit {

AdvertManager::AdvertManager(const std::string& game)
    : MobileAdverts(game), vantorAdsId(config::Text("adverts." + game + ".videoGameId")) {}

void AdvertManager::OnStart() {
  adverts::InitialiseVideoService(vantorAdsId);
  Initialise();
  RequestBanner();
  RequestInterstitial();
  RequestRewardedVideo();
}

void AdvertManager::OnFrame() {
  // The list is emptied before the loop, so an outcome that the handler adds waits for the next
  // frame and cannot disturb the iteration.
  for (bool watched : std::exchange(outcomes_, {})) HandleOnRewardedVideoClosed(watched);
}

void AdvertManager::ShowScheduled(Scheduled interstitial) {
  if (interstitial.service == AdType::Teldra) ShowTeldraInterstitialAd(interstitial.delay);
  else ShowVantorVideoAd(interstitial.delay);
}

void AdvertManager::ShowVantorVideoAd(float delay) {
  if (adverts::IsPlacementReady(videoAdPlacementID)) Start(VantorVideoAd(delay));
}

Routine AdvertManager::VantorVideoAd(float delay) {
  co_yield RealSeconds(delay);
  adverts::ShowPlacement(videoAdPlacementID);
}

Routine AdvertManager::ShowTeldraInterstitial(float delay) {
  co_yield RealSeconds(delay);
  ShowInterstitialNow();
}

bool AdvertManager::IsRewardedVideoAdReady() {
  if (rewardedVideoAdType == AdType::Teldra) return IsRewardedVideoReady();
  return adverts::IsPlacementReady(rewardedVideoAdPlacementID);
}

void AdvertManager::ShowRewardedVideoAd() {
  if (rewardedVideoAdType == AdType::Teldra) ShowTeldraRewardBasedVideoAd(showRewardedVideoAdDelay);
  else ShowVantorRewardedVideo(showRewardedVideoAdDelay);
}

void AdvertManager::ShowVantorRewardedVideo(float delay) {
  // A video that is not ready reports false, so the game still hears an outcome.
  if (adverts::IsPlacementReady(rewardedVideoAdPlacementID)) Start(VantorRewardedVideoAd(delay));
  else OnRewardedVideoClosed(false);
}

Routine AdvertManager::VantorRewardedVideoAd(float delay) {
  co_yield Seconds(delay);
  adverts::ShowPlacement(rewardedVideoAdPlacementID, Bind(*this, &AdvertManager::OnVantorRewardedAdShowResult));
}

Routine AdvertManager::ShowTeldraRewardBasedVideo(float delay) {
  co_yield RealSeconds(delay);
  ShowRewardedVideoNow();
}

}  // namespace tapyard::kit
