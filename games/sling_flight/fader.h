/*
 * Declares the fader that outlives the scenes and the canvas that does not. The two meet through
 * `ourFaderReference`: a canvas enters itself there, and the fader takes its image from it. An
 * advert request goes from the fader to the canvas, which carries it out in its next frame.
 */
#pragma once

#include "games/sling_flight/house_advert.h"
#include "games/sling_flight/singleton.h"

namespace tapyard::sling_flight {

// Darkens the screen, changes the scene and brightens the screen again. It lasts for the rest of the run.
class Aerl_ScreenFaderSingleton : public Aerl_Singleton<Aerl_ScreenFaderSingleton> {
 public:
  // Durations are in seconds. Alpha 0 leaves the picture clear, and alpha 1 covers it.
  float fadeInDuration = 0.85f, fadeOutDuration = 0.95f, fadeInAlpha = 0, fadeOutAlpha = 1;

  void FadeAndReloadLevel();
  void FadeAndLoadPlayerSelectScene();
  void FadeAndLoadMenu();
  void FadeAndLoadLevel();
  void FadeAndLoadLevelFaster();
  void FadeAndLoadPreviousLevel();
  void FadeAndGoBack();
  void FadeAndQuitApplication();
  void DelayedFadeOut();

  void FadeIn() { CrossFade(fadeInAlpha, fadeInDuration); }
  void FadeOut() { CrossFade(fadeOutAlpha, fadeOutDuration); }
  void LoadLevel();
  void LoadPlayerSelect();
  void ReloadCurrentLevel() { LoadScene(GetScene()); }
  void ReturnToPreviousScene();
  void ZeroOutPlayerScore();
  void ExitApplication() { QuitApplication(); }
  void StartBStrapper();
  static int GetScene() { return ActiveScene().position; }

 private:
  // One entry of a timed list: a method without arguments, and the seconds from the call of `Run`
  // until it is due.
  struct Step {
    void (Aerl_ScreenFaderSingleton::*call)();
    float delay;
  };

  void OnCreate() override;
  void OnEnable() override { FadeIn(); }
  void OnDisable() override { FadeOut(); }
  void OnStart() override;
  void OnFrame() override;
  void OnSceneLoaded(const SceneEntry& scene);
  void Run(std::initializer_list<Step> steps);
  void CrossFade(float alpha, float seconds);

  // Empty once its canvas is gone; `CrossFade` then looks for the present canvas.
  Ref<Image> screenFadeTexture;
};

// Makes the fader exist.
class Aerl_FaderCaller : public Component {
  void OnStart() override;
};

// The canvas that the fader darkens, with the house advert on it. It goes with its scene.
class Aerl_FaderReferenceSetup : public Component {
 public:
  static inline PerRun<Ref<Aerl_FaderReferenceSetup>> ourFaderReference;
  // Set when a canvas is destroyed, which a change of scene does too.
  static inline PerRun<bool> applicationIsQuiting{false};

  Ref<Image> faderRawImage;
  Ref<Aerl_StartupBootstrapAd> bStrapper;

  // A request sticks once made, but without an advert it is dropped.
  void ActivateBootStrappingAd() { showBootStrapper |= bool(bStrapper); }

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override { *applicationIsQuiting = true; }

  bool showBootStrapper = false, showingBootStrapper = false;
};

inline Ref<Aerl_FaderReferenceSetup> FaderCanvas() { return *Aerl_FaderReferenceSetup::ourFaderReference; }

}  // namespace tapyard::sling_flight
