/*
 * Passes a component's calls on to the shared mixer under the component's key, so the playing
 * sounds and their positions live there and not here.
 */
#include "platform/audio/audio_source.h"

#include "platform/scene/object.h"

namespace tapyard {

void AudioSource::Begin(const Sound& sound, bool isOneShot, float scale) {
  if (!sound || !IsEnabled() || !Owner().IsOn()) return;
  // Goes before Play, because the mixer looks up the source's settings as it starts a sound and
  // throws if there are none.
  SendSettings();
  Mixer::Get().Play(Key(), sound, isOneShot, scale);
}

void AudioSource::Play() { Begin(clip, false, 1); }
void AudioSource::PlayOneShot(const Sound& sound, float volumeScale) { Begin(sound, true, volumeScale); }
void AudioSource::Pause() { Mixer::Get().Pause(Key(), true); }
void AudioSource::Resume() { Mixer::Get().Pause(Key(), false); }
void AudioSource::Stop() { Mixer::Get().Stop(Key()); }
bool AudioSource::IsPlaying() const { return Mixer::Get().IsPlaying(Key()); }
float AudioSource::Time() const { return Mixer::Get().Time(Key()); }
void AudioSource::OnDisable() { Mixer::Get().Forget(Key()); }
void AudioSource::SendSettings() { Mixer::Get().Configure(Key(), *this); }

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void PlayEffect(const Sound& sound, float volume) {
  constexpr Mixer::SourceId kNoObject = 0;
  // These effects share one key, and as one-shots they overlap instead of replacing each other.
  Mixer::Get().Configure(kNoObject, {});
  Mixer::Get().Play(kNoObject, sound, true, volume);
}

}  // namespace tapyard
