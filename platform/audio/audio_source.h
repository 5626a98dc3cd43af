#pragma once

#include "platform/audio/mixer.h"
#include "platform/scene/component.h"

namespace tapyard {

// Plays one clip at a time and any number of one-shots. It falls silent when it is disabled.
// A change of its settings is heard from the end of the frame.
class AudioSource : public Component, public SourceSettings {
 public:
  explicit AudioSource(Sound clip = {}) : clip(std::move(clip)) {}

  Sound clip;
  bool playOnEnable = false;

  void Play();
  void PlayOneShot(const Sound& sound, float volumeScale = 1);
  void Pause();
  void Resume();
  void Stop();
  bool IsPlaying() const;
  float Time() const;

 private:
  void OnEnable() override;
  void OnLateFrame() override { SendSettings(); }
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }
  void SendSettings();
  void Begin(const Sound& sound, bool isOneShot, float scale);
  Mixer::SourceId Key() const { return uint64_t(Id().slot) << 32 | Id().generation; }
};

// Plays an effect that belongs to no object, and so goes on across a scene load.
void PlayEffect(const Sound& sound, float volume = 1);

}  // namespace tapyard
