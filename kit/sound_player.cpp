/*
 * Sends effects and one music tune through the same AudioSource, and stores the mute and music
 * choices in the preferences. A routine counts the running plays of each Sound. Pausing acts only
 * on playing music and resuming only on paused music, so ToggleMusic never starts a stopped tune.
 */
#include "kit/sound_player.h"

namespace tapyard::kit {

void SoundPlayer::PlaySound(Sound& sound, bool autoScaleVolume, float maxVolumeScale) {
  Start(CRPlaySound(&sound, autoScaleVolume, maxVolumeScale));
}

Routine SoundPlayer::CRPlaySound(Sound* sound, bool autoScaleVolume, float maxVolumeScale) {
  if (!sound->clip || sound->simultaneousPlayCount >= maxSimultaneousSounds) co_return;
  int running = ++sound->simultaneousPlayCount;
  // With scaling, a play that starts as the third at once gets a third of maxVolumeScale.
  Source().PlayOneShot(sound->clip, maxVolumeScale / float(autoScaleVolume ? running : 1));
  // The place is given back after 70% of the clip: a sound of 2 seconds counts for 1.4, and its
  // tail may overlap plays beyond the cap.
  co_yield Seconds(0.7f * sound->clip->length);
  --sound->simultaneousPlayCount;
}

void SoundPlayer::ToggleMute() {
  bool muted = !IsMuted();
  prefs::SetInt(MUTE_PREF_KEY, muted ? MUTED : UN_MUTED);
  MuteStatusChanged.Raise(muted);
  SetMute(muted);
}

void SoundPlayer::ToggleMusic() {
  bool on = IsMusicOff();
  prefs::SetInt(MUSIC_PREF_KEY, on ? MUSIC_ON : MUSIC_OFF);
  on ? ResumeMusic() : PauseMusic();
  MusicStatusChanged.Raise(on);
}

// With the music off, the tune that the switch paused is put away, so that no later resume brings it back.
void SoundPlayer::PlayMusic(const Sound& music, bool loop) {
  if (IsMusicOff()) return StopMusic();
  Source().clip = music.clip;
  Source().loop = loop;
  Source().Play();
  musicState = PlayingState::Playing;
}

void SoundPlayer::PauseMusic() {
  if (musicState != PlayingState::Playing) return;
  Source().Pause();
  musicState = PlayingState::Paused;
}

void SoundPlayer::ResumeMusic() {
  if (musicState != PlayingState::Paused) return;
  Source().Resume();
  musicState = PlayingState::Playing;
}

void SoundPlayer::StopMusic() {
  Source().Stop();
  musicState = PlayingState::Stopped;
}

}  // namespace tapyard::kit
