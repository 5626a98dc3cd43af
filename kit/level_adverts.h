#pragma once

#include "kit/advert_networks.h"
#include "kit/advert_schedule.h"

namespace tapyard::kit {

// The advert manager of a game of levels: interstitials on a schedule of game states, and a rewarded advert for
// the revive, each from the first service of a list that has one ready. The game says what an outcome does.
class LevelAdverts : public Component {
 public:
  float showingBannerAdDelay = 0.5f, showingRewardedVideoAdDelay = 0.2f;
  std::vector<NetworkType> listRewardedAdType;
  Ref<TeldraController> teldraController;

  bool IsRewardedVideoAdReady();
  // Does nothing while an earlier one is awaited.
  void ShowRewardedVideoAd();
  void OnRewardedVideoClosed(bool isFinishedVideo);
  // From ShowRewardedVideoAd until its outcome has been acted on.
  bool IsAwaitingOutcome() const { return isAwaiting_; }

 protected:
  using Outcome = AdvertNetwork::Outcome;

  // Requests the first adverts, so the rules are added before it.
  void OnStart() override;

  template <class State>
  void AddInterstitialRule(State state, int every, float delay, std::vector<NetworkType> networks) {
    schedule_.AddRule(state, every);
    interstitials_.push_back({delay, std::move(networks)});
  }
  template <class State>
  void CountStateChange(State state) {
    for (size_t rule : schedule_.Enter(state)) ShowScheduled(interstitials_[rule]);
  }

  // None for a service that the game does not use. Unless overridden, only the mobile one is served.
  virtual AdvertNetwork* Network(NetworkType type) const;
  // Called in the frame after a rewarded advert of this manager's ended or came to nothing.
  virtual void HandleOutcome(Outcome outcome) = 0;

 private:
  struct Scheduled {
    float delay;
    std::vector<NetworkType> networks;
  };

  void OnFrame() override;
  void Record(Outcome outcome) { outcome_ = outcome; }
  void ShowScheduled(const Scheduled& interstitial);

  AdvertSchedule schedule_;
  std::vector<Scheduled> interstitials_;
  NetworkType readyAdType = NetworkType::VANTOR;
  std::optional<Outcome> outcome_;
  bool isAwaiting_ = false;
};

}  // namespace tapyard::kit
