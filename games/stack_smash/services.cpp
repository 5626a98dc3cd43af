/*
 * Keeps the sound and music switches in prefs and drives two audio sources from them. Effects are
 * silenced by muting their source, while music is paused and resumed. Volume changes run as
 * routines on the manager, one at a time.
 */
#include "games/stack_smash/services.h"

#include "kit/motion.h"

namespace tapyard::stack_smash::inline ZudereZeved {

constexpr float kMusicVolume = 0.7f;

void Tuml_SoundManager::OnStart() {
  for (const char* key : {Sound_PPK, Music_PPK})
    if (!prefs::Has(key)) prefs::SetInt(key, 1);
  soundSource->mute = IsSoundOff();
}

void Tuml_SoundManager::FadeMusic(float from, float to, float seconds) {
  // An older fade still running would write the same volume in the same frames.
  StopAllRoutines();
  Start(kit::Over(seconds, [=, this](float part) { musicSource->volume = Lerp(from, to, part); }));
}

void Tuml_SoundManager::PlayMusic(const SoundClip& clip, float volumeUpTime) {
  if (IsMusicOff()) return;
  musicSource->clip = clip.AudioClip;
  musicSource->loop = true;
  FadeMusic(0, kMusicVolume, volumeUpTime);
  musicSource->Play();
}

void Tuml_SoundManager::ResumeMusic() {
  if (!IsMusicOff()) musicSource->Resume();
}

void Tuml_SoundManager::StopMusic(float volumeDownTime) {
  musicSource->Stop();
  FadeMusic(kMusicVolume, 0, volumeDownTime);
}

void Tuml_SoundManager::ToggleSound() {
  // Storing the off state flips the switch: off stores 1, on stores 0.
  prefs::SetInt(Sound_PPK, IsSoundOff());
  soundSource->mute = IsSoundOff();
}

void Tuml_SoundManager::ToggleMusic() {
  prefs::SetInt(Music_PPK, IsMusicOff());
  IsMusicOff() ? PauseMusic() : ResumeMusic();
}

}  // namespace tapyard::stack_smash::inline ZudereZeved
