/*
 * Joins the game's sound, sharing and advert managers under one service and gives other code short
 * functions to reach them. The functions look the service up on each call and follow its
 * references unchecked, so it must exist with all three set before the first use. The sound
 * manager's switches live in prefs, not in fields.
 */
#pragma once

#include "games/stack_smash/adverts.h"
#include "kit/sharer.h"

namespace tapyard::stack_smash::inline ZudereZeved {

struct SoundClip {
  Sound AudioClip;
};

// Plays the game's sounds and its music, and keeps the game's own two switches.
class Tuml_SoundManager : public Component {
 public:
  static constexpr const char *Sound_PPK = "SOUND_KEY", *Music_PPK = "MUSIC_KEY";

  // Two sources, so that muting the sounds leaves the music alone.
  Ref<AudioSource> soundSource, musicSource;
  SoundClip background, button, jump, normalBreakStack, immortalBreakStack, passedLevel, playerDied;

  // Only a stored 0 counts as off, so a key that was never written reads as on.
  bool IsSoundOff() const { return prefs::GetInt(Sound_PPK, 1) == 0; }
  bool IsMusicOff() const { return prefs::GetInt(Music_PPK, 1) == 0; }
  void PlayOneSound(const SoundClip& clip) { soundSource->PlayOneShot(clip.AudioClip); }
  void PlayMusic(const SoundClip& clip, float volumeUpTime);
  void PauseMusic() { musicSource->Pause(); }
  void ResumeMusic();
  void StopMusic(float volumeDownTime);
  void ToggleSound();
  void ToggleMusic();

 private:
  void OnStart() override;
  void FadeMusic(float from, float to, float seconds);
};

class Tuml_ShareManager : public kit::Sharer {
 public:
  Tuml_ShareManager() {
    shareSubject = "Share With";
    beforeLink = " ";
  }
};

// The object that carries the game's sound, sharing and adverts from scene to scene.
class Tuml_ServicesManager : public kit::Service<Tuml_ServicesManager> {
 public:
  Ref<Tuml_SoundManager> soundManager;
  Ref<Tuml_ShareManager> shareManager;
  Ref<Tuml_AdManager> adManager;
};

inline Tuml_SoundManager& Sounds() { return *Tuml_ServicesManager::Instance()->soundManager; }
inline Tuml_ShareManager& Shares() { return *Tuml_ServicesManager::Instance()->shareManager; }
inline Tuml_AdManager& Adverts() { return *Tuml_ServicesManager::Instance()->adManager; }

}  // namespace tapyard::stack_smash::inline ZudereZeved
