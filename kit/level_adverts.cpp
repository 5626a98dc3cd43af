/*
 * Requests adverts at the start and shows each from the first network in its list that is ready.
 * The outcome of a rewarded advert is only stored by Record when it arrives, and OnFrame later
 * hands it to the subclass.
 */
#include "kit/level_adverts.h"

namespace tapyard::kit {

using enum NetworkType;

void LevelAdverts::OnStart() {
  for (NetworkType type : {VANTOR, TELDRA})
    if (AdvertNetwork* network = Network(type)) network->RewardedVideoEnded.Add(*this, &LevelAdverts::Record);
  for (const Scheduled& interstitial : interstitials_)
    if (Contains(interstitial.networks, TELDRA)) teldraController->RequestInterstitial();
  if (Contains(listRewardedAdType, TELDRA)) teldraController->RequestRewardedVideo();
}

AdvertNetwork* LevelAdverts::Network(NetworkType type) const {
  return type == TELDRA ? teldraController.Get() : nullptr;
}

void LevelAdverts::ShowScheduled(const Scheduled& interstitial) {
  for (NetworkType type : interstitial.networks)
    if (AdvertNetwork* network = Network(type); network && network->IsInterstitialReady())
      return network->ShowInterstitial(interstitial.delay);
}

// Remembers the network it found, and ShowRewardedVideoAd uses that one, so ask here first.
bool LevelAdverts::IsRewardedVideoAdReady() {
  auto ready = std::find_if(listRewardedAdType.begin(), listRewardedAdType.end(), [this](NetworkType type) {
    return Network(type) && Network(type)->IsRewardedVideoReady();
  });
  if (ready == listRewardedAdType.end()) return false;
  readyAdType = *ready;
  return true;
}

void LevelAdverts::ShowRewardedVideoAd() {
  AdvertNetwork* network = Network(readyAdType);
  // The flag is set only if there is a network, since otherwise no outcome would come to clear it.
  if (network && !std::exchange(isAwaiting_, true)) network->ShowRewardedVideo(showingRewardedVideoAdDelay);
}

void LevelAdverts::OnRewardedVideoClosed(bool isFinishedVideo) {
  Record(isFinishedVideo ? Outcome::Watched : Outcome::Declined);
}

// Both fields are cleared before the handler runs, so it may show another advert.
void LevelAdverts::OnFrame() {
  if (!outcome_) return;
  isAwaiting_ = false;
  HandleOutcome(*std::exchange(outcome_, std::nullopt));
}

}  // namespace tapyard::kit
