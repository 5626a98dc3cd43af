#pragma once

#include "kit/sound_utilities.h"

namespace tapyard::car_chase::inline Pursuvan {

// The game's music, which stays for the rest of the program once it has begun, in the hub and in later games.
class RvkGlobalMusic : public kit::GlobalMusic {
  void OnStart() override { KeepAcrossScenes(Owner()); }
};

// A switch for the music or for all other sound. The sound switch sets the listener's volume, which every game's
// sounds pass through but the music; both choices are stored.
class RvkAudioControl : public Component {
 public:
  // 1 on, 0 off; shared by every switch.
  static inline PerRun<float> currentSoundVolume{1}, currentMusicVolume{1};

  void ToggleMusic();
  void ToggleSound();

 private:
  void OnCreate() override;
  void Show(const char* what, float volume);
  static AudioSource* MusicSource();
};

}  // namespace tapyard::car_chase::inline Pursuvan
