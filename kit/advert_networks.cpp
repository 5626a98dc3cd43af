/*
 * Turns the ways a rewarded video can end into one event, testing whether a video is ready after
 * the delay.
 */
#include "kit/advert_networks.h"

namespace tapyard::kit {

Routine TeldraController::ShowingRewardedVideo(float delay) {
  co_yield RealSeconds(delay);
  if (IsRewardedVideoReady()) ShowRewardedVideoNow();
  else RewardedVideoEnded.Raise(Outcome::None);
}

void TeldraController::OnRewardedVideoClosed(bool watched) {
  RewardedVideoEnded.Raise(watched ? Outcome::Watched : Outcome::Declined);
}

}  // namespace tapyard::kit
