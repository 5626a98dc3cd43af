#pragma once

#include "kit/singleton.h"

namespace tapyard::lattice {

// One sound source of the pool. A sound that has ended switches its object off, which frees it.
class AudionObject : public Component {
 public:
  Ref<AudioSource> audionSource;
  Sound audioClip;
  bool isMusice = false, isPlaying = false;
  // When it last went idle.
  float time = 0;

  void Play(Sound clip, bool asMusic);
  void FollowMusicSwitch(bool off);

 private:
  void OnFrame() override;
};

// Plays all of the game's sounds from a pool, and keeps its music and sound switches.
// It is made on first use and survives scene loads.
class AudionManger : public kit::Service<AudionManger> {
 public:
  static constexpr const char *kMusicOffKey = "AudionSetting_MusiceOff", *kSoundOffKey = "AudionSetting_SoundOff";
  // The clips that can be played by name, under paths such as "Sound/Win" and "Musice/Theme".
  static inline PerRun<std::map<std::string, Sound>> resources;

  static AudionManger& inter();
  static bool musiceOff() { return inter().musiceOff_; }
  static bool soundOff() { return inter().soundOff_; }
  static void SetMusiceOff(bool off);
  static void SetSoundOff(bool off);

  void Load();
  void Save() const;

  // Each answers the object that was used, if any. With `isOnlyOne`, a sound that is playing plays on alone.
  Ref<AudionObject> Play(const std::string& name, bool isMusice = false, bool isOnlyOne = false);
  Ref<AudionObject> Play(const Sound& clip, bool isMusice = false, bool isOnlyOne = false, float waitTime = 0);
  static void Stop(AudionObject& pooled);
  void StopMusice();

 private:
  void OnFrame() override;
  void OnDisable() override { Save(); }
  void OnApplicationQuit() override { Save(); }
  Ref<AudionObject> Reusable(const Sound& clip, bool isMusice, bool isOnlyOne) const;
  AudionObject& Grow(bool isMusice);

  std::vector<Ref<AudionObject>> audioSources;
  Ref<AudionObject> musiceObj;
  bool musiceOff_ = false, soundOff_ = false, curMusiceOff = false;
};

// Lets a scene play sounds that heed the sound switch.
class AudionPlayEventObject : public Component {
 public:
  void PlayAudio();
  void PlayAudio(const Sound& clip);

 private:
  void OnCreate() override { audioSource = Owner().TryGet<AudioSource>(); }

  Ref<AudioSource> audioSource;
};

}  // namespace tapyard::lattice
