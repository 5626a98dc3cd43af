/*
 * Starts the game from the menu, plays the shared sounds and takes numbered pictures. PlaySound
 * looks the holder up at each call, so callers name a source by its member and keep no reference.
 */
#include "games/tree_shooter/menu.h"

#include "games/tree_shooter/ad_manager.h"
#include "games/tree_shooter/level_flow.h"
#include "platform/host/application.h"
#include "platform/render/capture.h"

namespace tapyard::tree_shooter {

void Klv_MainMenu::PlayButton() {
  if (Ref<Klv_AdManager> adverts = Klv_AdManager::instance()) adverts->ShowAd("");
  if (Loadingobj) Loadingobj->SetActive(true);
  LoadScene(kGameScene);
}

void PlaySound(Ref<AudioSource> Klv_SoundController::*source, float pitch) {
  Ref<Klv_SoundController> sounds = Klv_SoundController::_soundController();
  // Without a holder, or with the source unset, the call is silent.
  if (!sounds || !((*sounds).*source)) return;
  AudioSource& audio = *((*sounds).*source);
  // Set on each call, so a pitch from an earlier one does not linger.
  audio.pitch = pitch;
  audio.PlayOneShot(audio.clip);
}

void Klv_takeScreenShot::OnStart() { Schedule(5, Bind(*this, &Klv_takeScreenShot::screenshot), 5); }

void Klv_takeScreenShot::OnFrame() {
  if (KeyPressed("G")) screenshot();
}

void Klv_takeScreenShot::screenshot() {
  RequestResolution(640, 1136);
  resolution = fmt::format("{}X{}", int(kScreenSize.x), int(kScreenSize.y));
  // The stored count carries on between runs, so a new picture gets a new number until the largest
  // int is reached.
  int number = std::max(0, prefs::GetInt(kCounterKey, 0));
  CaptureScreen(fmt::format("ScreenShot-{}-{}.png", resolution, number));
  prefs::SetInt(kCounterKey, number == std::numeric_limits<int>::max() ? number : number + 1);
}

}  // namespace tapyard::tree_shooter
