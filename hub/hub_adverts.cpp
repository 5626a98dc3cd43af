/*
 * Requests and shows the hub's banners and interstitials, each component by its own rule: on a
 * timer, by chance, at its start or on a message.
 */
#include "hub/hub_adverts.h"

namespace tapyard::hub {
namespace {

constexpr float kToggleSeconds = 5;

adverts::Banner RequestBanner() {
  adverts::Banner banner(config::Text("adverts.hub.banner"));
  banner.Load();
  return banner;
}

}  // namespace

void BannerAds::OnStart() {
  reklamBelirmeAni = GameTime() + kToggleSeconds;
  reklamObjesi = RequestBanner();
}

// The flag flips every 5 seconds and the banner is shown only when it turns true, so about 5, 15
// and 25 seconds after the start.
void BannerAds::OnFrame() {
  if (GameTime() <= reklamBelirmeAni) return;
  reklamDurumu = !reklamDurumu;
  reklamBelirmeAni = GameTime() + kToggleSeconds;
  if (reklamDurumu) ReklamiGoster();
}

void NewBannerAds::ReklamiGoster() { reklamObjesi = RequestBanner(); }

void InterstitialKeeper::YeniReklamAl() {
  reklamObjesi.Destroy();
  // The new advert carries this same method as its callback, which keeps the chain of requests
  // going.
  reklamObjesi = adverts::Interstitial(unit_, Bind(*this, &InterstitialKeeper::YeniReklamAl));
  reklamObjesi.Load();
}

Routine InterstitialKeeper::ReklamiGoster() {
  while (!reklamObjesi.IsLoaded()) co_yield NextFrame;
  reklamObjesi.Show();
}

void AdScript::OnStart() {
  YeniReklamAl();
  Start(ReklamiGoster());
}

void Vuxa::HooprasReklam::OnStart() {
  YeniReklamAl();
  // The draw is 1, 2 or 3, and only 2 shows the advert.
  RndmReklam = RandomInt(1, 4);
  RandomAds();
}

void Vuxa::HooprasReklam::RandomAds() {
  if (RndmReklam == 2) Start(ReklamiGoster());
}

bool Vuxa::ReklamInterstitial::OnMessage(const Message& message) {
  if (message.name == "FullReklam") FullReklam();
  return message.name == "FullReklam";
}

}  // namespace tapyard::hub
