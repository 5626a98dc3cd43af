#pragma once

#include "kit/singleton.h"

namespace tapyard::runner {

// The runner's groups of the mixer. Each one's volume, in decibels, is exposed under a name.
struct AudioMixer {
  static constexpr const char *kMaster = "MasterVolume", *kMusic = "MusicVolume", *kEffects = "MasterSFXVolume";

  float GetFloat(std::string_view parameter) const;
  void SetFloat(std::string_view parameter, float decibels) const;
  // The paths, such as "Master/Music", that contain the text.
  std::vector<std::string> FindMatchingGroups(std::string_view text) const;
};

struct Stem {
  Ref<AudioSource> source;
  Sound clip;
  // At 0 or less it is always heard.
  float startingSpeedRatio = 0;
};

// Plays the music as stems in step, of which more are heard as the runner speeds up. Stem 0 is the screen's theme.
class MusicPlayer : public Component, public kit::Singleton<MusicPlayer> {
 public:
  AudioMixer mixer;
  std::vector<Stem> stems;
  float maxVolume = 0.1f;

  Sound GetStem(size_t index) const { return index < stems.size() ? stems[index].clip : nullptr; }
  void SetStem(size_t index, Sound clip);
  Routine RestartAllStems();
  void UpdateVolumes(float currentSpeedRatio);
  // If the theme is another than the one that plays, restarts the stems with it in a routine of `host`.
  void ChangeTheme(const Sound& theme, Component& host);

 private:
  void OnCreate() override;
  void OnStart() override;
};

// Routes the AudioSource of its object into a group of the runner's mixer.
class AssignOutputChannel : public Component {
 public:
  explicit AssignOutputChannel(std::string mixerGroup) : mixerGroup(std::move(mixerGroup)) {}

  std::string mixerGroup;

 private:
  void OnCreate() override;
};

// Plays the sounds of the menus through the AudioSource of its object, so that they follow the volume settings.
class MenuSounds : public kit::PerScene<MenuSounds> {
 public:
  static void Play(const Sound& sound) {
    if (Instance()) Instance()->Owner().Get<AudioSource>().PlayOneShot(sound);
  }
};

}  // namespace tapyard::runner
