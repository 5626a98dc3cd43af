#pragma once

#include "platform/platform.h"

namespace tapyard::sling_flight {

struct OurLocalGameAdAssets {
  std::string appTitle;
  Picture appImageSprite;
  std::string appStorePage;
};

// When it is enabled, it pauses the game and shows one of its entries until that is tapped or closed.
class Aerl_StartupBootstrapAd : public Component {
 public:
  bool disableBootstrapper = false;
  std::vector<OurLocalGameAdAssets> localBootStrapAds;
  Ref<Object> bootstrappingAdPanel, bootstrappingAdPanelChild;
  Ref<Image> mainAdImage;
  Ref<Button> mainAdButton, adXButton;

 private:
  void OnEnable() override;
  void OnFrame() override;
  void StartBootStrapAd();
  void ShowRandomLocalAssets();
  void GoToStorePage();
  void CloseAd();
  void DestroyComponent();

  bool adIsReady = false, adIsBeingShown = false;
  int currentAdIndex = 0, dictIndexForURLs = 0;
};

}  // namespace tapyard::sling_flight
