/*
 * Shows one random advert entry over a paused game. Enabling it attaches the buttons and picks the
 * entry, the next frame opens the panel, and every way out runs through `CloseAd`.
 */
#include "games/sling_flight/house_advert.h"

#include "games/sling_flight/fader.h"
#include "platform/services/links.h"

namespace tapyard::sling_flight {

void Aerl_StartupBootstrapAd::OnEnable() {
  if (disableBootstrapper) return CloseAd();
  mainAdButton->Calls(*this, &Aerl_StartupBootstrapAd::GoToStorePage);
  adXButton->Calls(*this, &Aerl_StartupBootstrapAd::CloseAd);
  StartBootStrapAd();
}

void Aerl_StartupBootstrapAd::StartBootStrapAd() {
  dictIndexForURLs = int(localBootStrapAds.size());
  ShowRandomLocalAssets();
}

void Aerl_StartupBootstrapAd::ShowRandomLocalAssets() {
  adIsReady = dictIndexForURLs > 0;
  // With no entries it closes before the game is paused.
  if (!adIsReady) return CloseAd();
  SetTimeScale(0);
  currentAdIndex = RandomInt(0, dictIndexForURLs);
  mainAdImage->picture = localBootStrapAds[size_t(currentAdIndex)].appImageSprite;
}

void Aerl_StartupBootstrapAd::OnFrame() {
  if (adIsReady && !std::exchange(adIsBeingShown, true)) bootstrappingAdPanelChild->SetActive(true);
}

void Aerl_StartupBootstrapAd::GoToStorePage() {
  OpenLink(localBootStrapAds.at(size_t(currentAdIndex)).appStorePage);
  CloseAd();
}

void Aerl_StartupBootstrapAd::CloseAd() {
  // Undoes the pause; without it the game would stand still after the advert.
  SetTimeScale(1);
  DestroyComponent();
}

void Aerl_StartupBootstrapAd::DestroyComponent() {
  bootstrappingAdPanel->SetActive(false);
  Destroy(bootstrappingAdPanel);
  // The canvas then drops later requests for an advert.
  if (FaderCanvas()) FaderCanvas()->bStrapper = {};
}

}  // namespace tapyard::sling_flight
