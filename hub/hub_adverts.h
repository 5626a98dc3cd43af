#pragma once

#include "platform/platform.h"
#include "platform/services/adverts.h"

namespace tapyard::hub {

// A banner from the start, which is shown again every ten seconds and outlives its scene.
class BannerAds : public Component {
 public:
  void ReklamiGoster() { reklamObjesi.Show(); }
  void ReklamKapat() { reklamObjesi.Destroy(); }

 private:
  void OnStart() override;
  void OnFrame() override;

  float reklamBelirmeAni = 0;
  bool reklamDurumu = false;
  adverts::Banner reklamObjesi;
};

// A banner on request. Each request makes one more, and only the newest can be closed.
class NewBannerAds : public Component {
 public:
  void ReklamiGoster();
  void ReklamKapat() { reklamObjesi.Destroy(); }

 private:
  adverts::Banner reklamObjesi;
};

// What the three interstitial components share: an advert that is requested anew whenever it is closed.
class InterstitialKeeper : public Component {
 public:
  void YeniReklamAl();

 protected:
  explicit InterstitialKeeper(const std::string& unitKey) : unit_(config::Text(unitKey)) {}
  // Shows the advert as soon as it is loaded.
  Routine ReklamiGoster();

 private:
  std::string unit_;
  adverts::Interstitial reklamObjesi;
};

class AdScript : public InterstitialKeeper {
 public:
  AdScript() : InterstitialKeeper("adverts.hub.interstitial") {}

 private:
  void OnStart() override;
};

namespace Vuxa {

// Shows its advert on one start in three.
class HooprasReklam : public InterstitialKeeper {
 public:
  HooprasReklam() : InterstitialKeeper("adverts.hub.interstitial") {}
  void RandomAds();

 private:
  void OnStart() override;
  bool OnMessage(const Message& message) override { return message.name == "FullReklam"; }

  int RndmReklam = 0;
};

// Shows its advert only when asked.
class ReklamInterstitial : public InterstitialKeeper {
 public:
  ReklamInterstitial() : InterstitialKeeper("adverts.hub.calledInterstitial") {}
  void FullReklam() { Start(ReklamiGoster()); }

 private:
  void OnStart() override { YeniReklamAl(); }
  bool OnMessage(const Message& message) override;
};

}  // namespace Vuxa
}  // namespace tapyard::hub
