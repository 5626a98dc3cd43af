/*
 * Keeps the adverts of one run and turns a showing into a cover or a banner strip. Loads pass
 * through Fetch, whose callback later sets a flag or records a unit. Covers open through Present,
 * and their results come back through DeliverLater to the caller's callbacks or events. Banner
 * changes go through Mark, which then works out the strip afresh. The condition in the shared
 * service state bends loading, readiness and showing.
 */
#include "platform/services/adverts.h"

#include <set>

#include "platform/scene/per_run.h"
#include "platform/scene/time.h"
#include "platform/services/house_adverts.h"
#include "platform/services/log.h"
#include "platform/services/results.h"
#include "platform/storage/config.h"

namespace tapyard::adverts {

// Shared by the handle and the callbacks still waiting, so a late load has something to write to
// after the handle is gone.
struct Advert {
  std::string unit;
  std::function<void()> onClosed{}, onOpened{};
  Edge edge = Edge::Bottom;
  bool loaded = false, hidden = false, destroyed = false;
};

namespace {

constexpr float kSlowSeconds = 6;

struct Service {
  Condition condition = Condition::Normal;
  // In real time; 0 means ready at once.
  float placementsReadyAt = 0;
  std::vector<std::shared_ptr<Advert>> banners;
  std::set<std::string> rewardedUnits;
};
PerRun<Service> service;
PerRun<RewardedVideo> rewardedVideo;

// With no unit or an absent service, `onLoaded` is dropped and never called.
void Fetch(const std::string& unit, std::function<void()> onLoaded) {
  if (unit.empty() || service->condition == Condition::Absent) return;
  DeliverLater(std::move(onLoaded), service->condition == Condition::Slow ? kSlowSeconds : 0);
}

// Answers whether it opened.
bool Present(Cover kind, std::function<void(Result)> onResult) {
  // One cover at a time: a second showing fails and leaves the open one alone. The failure is
  // delivered later too, so the caller's own call has returned by then.
  if (service->condition == Condition::Failing || CurrentCover() != Cover::None) {
    DeliverLater([onResult] { onResult(Result::Failed); });
    return false;
  }
  ShowCover(kind, [onResult](bool watched) { onResult(watched ? Result::Finished : Result::Skipped); });
  return true;
}

// The strip lies at the edge of the banner shown last.
void UpdateStrip() {
  std::erase_if(service->banners, [](const auto& banner) { return banner->destroyed; });
  // Searches from the newest banner back. With a bottom banner made first and a top one second,
  // both loaded, the strip lies at the top; hiding the second moves it to the bottom.
  auto shown = std::find_if(service->banners.rbegin(), service->banners.rend(),
                            [](const auto& banner) { return banner->loaded && !banner->hidden; });
  ShowBannerStrip(shown != service->banners.rend(),
                  shown != service->banners.rend() && (*shown)->edge == Edge::Top);
}

void Mark(const std::shared_ptr<Advert>& banner, bool Advert::*flag, bool value) {
  if (!banner) return;
  (*banner).*flag = value;
  UpdateStrip();
}

}  // namespace

Banner::Banner(const std::string& unit, Edge edge) : advert_(std::make_shared<Advert>(Advert{unit, {}, {}, edge})) {
  if (!unit.empty()) service->banners.push_back(advert_);
}

void Banner::Load() {
  if (advert_) Fetch(advert_->unit, [advert = advert_] { Mark(advert, &Advert::loaded, true); });
}

void Banner::Show() { Mark(advert_, &Advert::hidden, false); }
void Banner::Hide() { Mark(advert_, &Advert::hidden, true); }
// Nothing clears this flag, and UpdateStrip drops the banner from the list, so a load that arrives
// afterwards shows nothing.
void Banner::Destroy() { Mark(advert_, &Advert::destroyed, true); }

Interstitial::Interstitial(const std::string& unit, std::function<void()> onClosed, std::function<void()> onOpened)
    : advert_(std::make_shared<Advert>(Advert{unit, std::move(onClosed), std::move(onOpened)})) {}

void Interstitial::Load() {
  if (advert_) Fetch(advert_->unit, [advert = advert_] { advert->loaded = true; });
}

bool Interstitial::IsLoaded() const {
  return advert_ && advert_->loaded && !advert_->destroyed && service->condition != Condition::Absent;
}

void Interstitial::Show() {
  if (!IsLoaded()) return;
  // One load pays for one showing, even one that Present refuses.
  advert_->loaded = false;
  bool opened = Present(Cover::Interstitial, [advert = advert_](Result) {
    // Checked on closing, so destroying the advert while its cover is open silences the callback.
    if (advert->onClosed && !advert->destroyed) advert->onClosed();
  });
  if (opened && advert_->onOpened) DeliverLater(advert_->onOpened);
}

void Interstitial::Destroy() {
  if (advert_) advert_->destroyed = true;
}

RewardedVideo& RewardedVideo::Get() { return *rewardedVideo; }

void RewardedVideo::Load(const std::string& unit) {
  Fetch(unit, [unit] { service->rewardedUnits.insert(unit); });
}

bool RewardedVideo::IsLoaded(const std::string& unit) const {
  return service->rewardedUnits.contains(unit) && service->condition != Condition::Absent;
}

void RewardedVideo::Show(const std::string& unit) {
  if (!IsLoaded(unit)) return;
  // A set holds the unit once, so loading it twice still gives a single showing.
  service->rewardedUnits.erase(unit);
  Present(Cover::Rewarded, [this](Result result) {
    // The reward is raised first, so listeners to `onClosed` find it already given. A skipped or
    // failed showing raises `onClosed` alone.
    if (result == Result::Finished) onRewarded.Raise();
    onClosed.Raise();
  });
}

void InitialiseMobileService(const std::string& applicationId) {
  LogVerbose("mobile adverts: \"" + applicationId + "\"");
}
void InitialiseVideoService(const std::string& gameId, bool testMode) {
  LogVerbose("video adverts: \"" + gameId + "\"" + (testMode ? " in test mode" : ""));
}

bool IsPlacementReady(const std::string& placement) {
  std::string key = "placements." + placement;
  return config::Has(key) && config::Flag(key) && service->condition != Condition::Absent &&
         RealTime() >= service->placementsReadyAt;
}

void ShowPlacement(const std::string& placement, std::function<void(Result)> onResult) {
  if (!onResult) onResult = [](Result) {};
  if (!IsPlacementReady(placement)) return DeliverLater([onResult] { onResult(Result::Failed); });
  // The next wait starts as this placement is shown: one shown at 20 seconds makes placements
  // ready again at 26.
  if (service->condition == Condition::Slow) service->placementsReadyAt = RealTime() + kSlowSeconds;
  Present(placement.starts_with("rewarded") ? Cover::Rewarded : Cover::Interstitial, std::move(onResult));
}

void SetCondition(Condition condition) {
  service->condition = condition;
  service->placementsReadyAt = condition == Condition::Slow ? RealTime() + kSlowSeconds : 0;
}

}  // namespace tapyard::adverts
