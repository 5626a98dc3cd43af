#pragma once

#include "platform/platform.h"

namespace tapyard::kit {

// Plays a game's sounds through the AudioSource of its object, with a cap on the plays of one sound at a time,
// and keeps the sound and music switches that several games share.
class SoundPlayer : public Component {
 public:
  struct Sound {
    tapyard::Sound clip;
    int simultaneousPlayCount = 0;
  };
  enum class PlayingState { Playing, Paused, Stopped };

  static constexpr const char *MUTE_PREF_KEY = "MutePreference", *MUSIC_PREF_KEY = "MusicPreference";
  static constexpr int MUTED = 1, UN_MUTED = 0, MUSIC_OFF = 0, MUSIC_ON = 1;

  Event<bool> MuteStatusChanged, MusicStatusChanged;
  int maxSimultaneousSounds = 7;

  // The sound must be a member of this component. Each further overlapping play is quieter than the last.
  void PlaySound(Sound& sound, bool autoScaleVolume = true, float maxVolumeScale = 1);

  bool IsMuted() const { return prefs::GetInt(MUTE_PREF_KEY, UN_MUTED) == MUTED; }
  void SetMute(bool isMuted) { Source().mute = isMuted; }
  void ToggleMute();

  bool IsMusicOff() const { return prefs::GetInt(MUSIC_PREF_KEY, MUSIC_ON) == MUSIC_OFF; }
  void ToggleMusic();
  void PlayMusic(const Sound& music, bool loop = true);
  void PauseMusic();
  void ResumeMusic();
  void StopMusic();

  AudioSource& Source() const { return Owner().Get<AudioSource>(); }

 private:
  void OnStart() override { SetMute(IsMuted()); }
  Routine CRPlaySound(Sound* sound, bool autoScaleVolume, float maxVolumeScale);

  PlayingState musicState = PlayingState::Stopped;
};

}  // namespace tapyard::kit
