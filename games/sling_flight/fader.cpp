/*
 * Runs each scene change as a list of timed steps: darken, load or reload, brighten. The public
 * Fade methods hand their lists to `Run`, which schedules the steps, and `FadeIn` and `FadeOut`
 * both end in `CrossFade`. The image being faded belongs to a canvas that registers itself in a
 * shared reference and goes with its scene, so it has to be found again after a change.
 */
#include "games/sling_flight/fader.h"

#include "games/sling_flight/menus.h"

namespace tapyard::sling_flight {

using Fader = Aerl_ScreenFaderSingleton;

void Fader::OnCreate() {
  // The copied canvas has to register itself in its own `OnCreate` before the next line reads the
  // reference.
  if (!FaderCanvas()) Copy(Variables().faderCanvas, Owner().Position(), Owner().Rotation());
  screenFadeTexture = FaderCanvas()->faderRawImage;
  SceneLoaded().Add(*this, &Fader::OnSceneLoaded);
}

void Fader::OnStart() {
  if (GetScene() == 0) FadeAndLoadMenu();
}

void Fader::OnFrame() {
  Ref<Aerl_UIManager> menus = Aerl_UIManager::Instance();
  if (!BackPressed() || !menus || (GetScene() != 1 && GetScene() != 2)) return;
  // The first press shows the message; a second press while the message is still up quits.
  menus->backButtonMessageIsOpaque ? ExitApplication() : menus->FadeBackButtonPanel();
}

// Steps that are still to come when the player leaves must not reload the hub or another game.
void Fader::OnSceneLoaded(const SceneEntry& scene) {
  if (scene.position != kFlightScene && scene.position != kShopScene) CancelScheduled();
}

void Fader::Run(std::initializer_list<Step> steps) {
  // Delays count from this call, not from the step before, so steps at 1.25 and 1.5 lie 0.25 s
  // apart.
  for (const Step& step : steps) Schedule(step.delay, Bind(*this, step.call));
}

void Fader::FadeAndReloadLevel() {
  // With the default fade of 0.95 s the screen is dark before the reload at 1.25 s.
  Run({{&Fader::FadeOut, 0},
       {&Fader::ReloadCurrentLevel, 1.25f},
       {&Fader::ZeroOutPlayerScore, 1.25f},
       {&Fader::FadeIn, 1.5f}});
}

void Fader::FadeAndLoadPlayerSelectScene() {
  Run({{&Fader::FadeOut, 0.25f}, {&Fader::LoadPlayerSelect, 1.25f}, {&Fader::FadeIn, 1.25f}});
}

void Fader::FadeAndLoadMenu() {
  FadeAndLoadLevel();
  // Comes after the load at 3 s, so that the advert is asked of the new scene's canvas, and before
  // the fade-in at 4 s.
  Run({{&Fader::StartBStrapper, 3.25f}});
}

void Fader::FadeAndLoadLevel() { Run({{&Fader::FadeOut, 2}, {&Fader::LoadLevel, 3}, {&Fader::FadeIn, 4}}); }
void Fader::FadeAndLoadLevelFaster() { Run({{&Fader::FadeOut, 0}, {&Fader::LoadLevel, 1}, {&Fader::FadeIn, 3}}); }

void Fader::FadeAndLoadPreviousLevel() {
  Run({{&Fader::FadeOut, 0},
       {&Fader::ZeroOutPlayerScore, 1.15f},
       {&Fader::ReturnToPreviousScene, 1.25f},
       {&Fader::FadeIn, 2.25f}});
}

void Fader::FadeAndGoBack() {
  Run({{&Fader::FadeOut, 0}, {&Fader::ReturnToPreviousScene, 1.25f}, {&Fader::FadeIn, 2}});
}

void Fader::FadeAndQuitApplication() { Run({{&Fader::FadeOut, 0}, {&Fader::ExitApplication, 1.25f}}); }
void Fader::DelayedFadeOut() { Run({{&Fader::FadeOut, 1.1f}}); }

void Fader::LoadLevel() {
  if (GetScene() == 0) LoadScene(kFlightScene);
}

void Fader::LoadPlayerSelect() {
  if (GetScene() == kFlightScene) LoadScene(kShopScene);
  if (GetScene() == kShopScene) LoadScene(kFlightScene);
}

void Fader::ReturnToPreviousScene() {
  if (GetScene() == 51) LoadScene(50);
}

void Fader::ZeroOutPlayerScore() { Variables().playerGemScore = Variables().playerDistanceVar = 0; }

void Fader::StartBStrapper() {
  if (FaderCanvas()) FaderCanvas()->ActivateBootStrappingAd();
}

// Once a canvas has gone with its scene, the first fade only takes up the canvas of the scene now shown.
void Fader::CrossFade(float alpha, float seconds) {
  if (!screenFadeTexture) {
    if (!FaderCanvas()) return;
    screenFadeTexture = FaderCanvas()->faderRawImage;
    if (*Aerl_FaderReferenceSetup::applicationIsQuiting) return;
  }
  // An older fade would otherwise go on writing the same alpha. The new one starts from the
  // present alpha, so a fade cut short does not jump.
  Tween::CancelAll(screenFadeTexture->Owner());
  TweenValue(screenFadeTexture->Owner(), screenFadeTexture->color.a, alpha, seconds,
             [image = screenFadeTexture](float now) { image->color.a = now; })
      .InRealTime();
}

void Aerl_FaderCaller::OnStart() { Fader::Instance(); }

void Aerl_FaderReferenceSetup::OnCreate() {
  // The first canvas keeps the reference; a later one removes itself while the first is there.
  if (FaderCanvas()) Destroy(Owner());
  else *ourFaderReference = this;
  faderRawImage = Owner().Get<Image>();
}

void Aerl_FaderReferenceSetup::OnFrame() {
  // Enables the advert once only, since the advert empties `bStrapper` when it closes.
  if (showBootStrapper && !std::exchange(showingBootStrapper, true)) bStrapper->SetEnabled(true);
}

}  // namespace tapyard::sling_flight
