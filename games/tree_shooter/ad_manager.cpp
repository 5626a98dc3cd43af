/*
 * Answers advert requests from two services and logs what comes of them. OnStart loads a rewarded
 * video and an interstitial ahead of time, and ShowAd picks a video to show at once. A show that
 * finds its advert not loaded starts a load instead, which can serve a later request. The rewarded
 * video, interstitial and banner are static, so all instances work on the same ones.
 */
#include "games/tree_shooter/ad_manager.h"

#include "platform/ui/immediate.h"

namespace tapyard::tree_shooter {
namespace {

constexpr const char* kGame = "tree_shooter";
// The video service's own placement, which serves a request that names none.
constexpr const char* kDefaultPlacement = "video";

// What the interstitial's opening and closing each do.
void LogAdvertEvent() { LogInfo("OnAdLoaded event received."); }

// The kind "banner" reads the key "adverts.tree_shooter.banner".
std::string Identifier(const std::string& kind) { return config::Text(fmt::format("adverts.{}.{}", kGame, kind)); }

}  // namespace

Klv_AdManager::Klv_AdManager()
    : VantorGameID(Identifier("videoGameId")),
      bannerAdId(Identifier("banner")),
      interstitialAdId(Identifier("interstitial")),
      rewardVideoAdId(Identifier("rewarded")) {}

// A later one goes at once, but still starts the video service with its own identifier.
void Klv_AdManager::OnCreate() {
  KeepFirstInstance();
  adverts::InitialiseVideoService(VantorGameID);
}

void Klv_AdManager::OnStart() {
  Owner().name = "AdManager";
  loadRewardVideo();
  loadInterstitial();
}

void Klv_AdManager::loadRewardVideo() {
  *rewardBasedVideo = &adverts::RewardedVideo::Get();
  (*rewardBasedVideo)->Load(rewardVideoAdId);
}

// Each load puts a new interstitial in place of the old one, whose state is dropped.
void Klv_AdManager::loadInterstitial() {
  *interstitial = adverts::Interstitial(interstitialAdId, &LogAdvertEvent, &LogAdvertEvent);
  interstitial->Load();
}

void Klv_AdManager::ShowAd(const std::string& zone) {
  // The menu and the level pass an empty zone and so get the default placement.
  std::string placement = zone.empty() ? kDefaultPlacement : zone;
  if (adverts::IsPlacementReady(placement)) return adverts::ShowPlacement(placement, &AdCallbackhandler);
  showRewardVideo();
}

void Klv_AdManager::AdCallbackhandler(adverts::Result result) {
  // No case changes any state; the result is only logged.
  switch (result) {
    case adverts::Result::Failed: LogInfo("I swear this has never happened to me before"); break;
    case adverts::Result::Skipped: LogInfo("Ad skipped. Son, I am dissapointed in you"); break;
    case adverts::Result::Finished: LogInfo("Ad Finished. Rewarding player..."); break;
  }
}

void Klv_AdManager::showRewardVideo() {
  adverts::RewardedVideo* video = *rewardBasedVideo;
  // The pointer is null until the first load. If no video is ready, nothing is shown now and the
  // load below serves a later call.
  if (video && video->IsLoaded(rewardVideoAdId)) return video->Show(rewardVideoAdId);
  loadRewardVideo();
}

void Klv_AdManager::showInterstitial() {
  if (!interstitial->IsLoaded()) return loadInterstitial();
  interstitial->Show();
}

// Each call makes a new banner, and isOnTop is read here, so a change of edge shows at the next
// call.
void Klv_AdManager::showBannerAd() {
  *bannerView = adverts::Banner(bannerAdId, isOnTop ? adverts::Edge::Top : adverts::Edge::Bottom);
  bannerView->Load();
}

void Klv_AdManager::OnFrame() {
  if (!isDebug) return;
  // Pairs each caption with its action. The frames are 60 high and 80 apart, which leaves gaps of
  // 20.
  struct DebugButton {
    immediate::Frame frame;
    const char* caption;
    void (Klv_AdManager::*action)();
  };
  static constexpr DebugButton kButtons[] = {
      {{20, 0, 100, 60}, "Load Full", &Klv_AdManager::loadInterstitial},
      {{20, 80, 100, 60}, "Load Video", &Klv_AdManager::loadRewardVideo},
      {{20, 160, 100, 60}, "Show Banner", &Klv_AdManager::showBannerAd},
      {{200, 0, 100, 60}, "Show Full", &Klv_AdManager::showInterstitial},
      {{200, 80, 100, 60}, "Show Video", &Klv_AdManager::showRewardVideo},
      {{200, 160, 100, 60}, "Hide Banner", &Klv_AdManager::hideBannerAd},
  };
  for (const DebugButton& button : kButtons)
    if (immediate::Button(button.frame, button.caption, 20)) (this->*button.action)();
}

}  // namespace tapyard::tree_shooter
