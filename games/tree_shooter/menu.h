#pragma once

#include "kit/singleton.h"

// The menu scene's play button, the sound holder that the game's scenes share, and a capture for store pictures.
namespace tapyard::tree_shooter {

class Klv_MainMenu : public Component {
 public:
  Ref<Object> Loadingobj;

  void PlayButton();
};

// Holds the game's sounds. The first one made survives scene loads, and any later one removes itself.
class Klv_SoundController : public Component, public kit::Singleton<Klv_SoundController> {
 public:
  static Ref<Klv_SoundController> _soundController() { return Instance(); }

  Ref<AudioSource> BGMusic, WinSound, TreeCompleteSound, FailSound;
  // What answers each shot and each hit.
  Ref<AudioSource> ShotSound, HitSound;

 private:
  void OnStart() override { KeepFirstInstance(); }
};

// Plays one of the holder's sources once, if there is a holder.
void PlaySound(Ref<AudioSource> Klv_SoundController::*source, float pitch = 1);

// Captures numbered pictures of the screen at a fixed size, every 5 s and at the key G. No scene places it.
class Klv_takeScreenShot : public Component {
 public:
  static constexpr const char* kCounterKey = "number";

  std::string resolution;

  void screenshot();

 private:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace tapyard::tree_shooter
