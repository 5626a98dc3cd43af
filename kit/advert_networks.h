#pragma once

#include "kit/mobile_adverts.h"

namespace tapyard::kit {

// The video advert service, and the mobile advertising service.
enum class NetworkType { VANTOR, TELDRA };

// An advert service as a game's advert manager sees it.
class AdvertNetwork {
 public:
  // A rewarded advert was watched to its reward, was closed before that, or came to nothing.
  enum class Outcome { Watched, Declined, None };

  // Raised once for each ShowRewardedVideo.
  Event<Outcome> RewardedVideoEnded;

  virtual ~AdvertNetwork() = default;
  virtual bool IsInterstitialReady() = 0;
  virtual bool IsRewardedVideoReady() = 0;
  virtual void ShowInterstitial(float delay) = 0;
  virtual void ShowRewardedVideo(float delay) = 0;
};

// Makes the calls into the mobile advertising service, each after a delay.
class TeldraController : public MobileAdverts, public AdvertNetwork {
 public:
  using MobileAdverts::MobileAdverts;

  bool IsInterstitialReady() override { return MobileAdverts::IsInterstitialReady(); }
  bool IsRewardedVideoReady() override { return MobileAdverts::IsRewardedVideoReady(); }
  void LoadAndShowBanner(float delay) { Schedule(delay, Bind(*this, &MobileAdverts::RequestBanner)); }
  void ShowInterstitial(float delay) override { Schedule(delay, Bind(*this, &MobileAdverts::ShowInterstitialNow)); }
  void ShowRewardedVideo(float delay) override { Start(ShowingRewardedVideo(delay)); }

 private:
  void OnStart() override { Initialise(); }
  void OnRewardedVideoClosed(bool watched) override;
  Routine ShowingRewardedVideo(float delay);
};

}  // namespace tapyard::kit
