#pragma once

#include <map>
#include <mutex>
#include <span>

#include "platform/audio/sound.h"

namespace tapyard {

// How one source sounds; everything that it plays follows these.
struct SourceSettings {
  float volume = 1, pitch = 1;
  bool loop = false, mute = false;
  bool ignoresListenerVolume = false, ignoresListenerPause = false;
  // A group's name, or a path of groups such as "Master/Music".
  std::string group;

  bool operator==(const SourceSettings&) const = default;
};

// Adds up everything that is playing. Mix is called by the sound device's thread, the rest by the frame.
class Mixer {
 public:
  using SourceId = uint64_t;

  static Mixer& Get();

  void Configure(SourceId source, const SourceSettings& settings);
  // A source has one main sound, which a new one replaces, and any number of one-shots.
  void Play(SourceId source, const Sound& sound, bool isOneShot, float scale);
  void Pause(SourceId source, bool paused);
  void Stop(SourceId source);
  void Forget(SourceId source);
  bool IsPlaying(SourceId source);
  float Time(SourceId source);

  float ListenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume);
  bool IsListenerPaused() const { return listenerPaused_; }
  void PauseListener(bool paused);
  float GroupDecibels(const std::string& group);
  void SetGroupDecibels(const std::string& group, float decibels);
  // Holds every sound, while the program is in the background or an advert covers it.
  void Suspend(bool suspended);

  // Music can outlive its game, but only one game's is heard: that of the game that last started its
  // music or was entered while it still played. The others are muted, not stopped.
  void EnterGame(const std::string& game);
  void GiveMusicTo(const std::string& game);

  void Mix(std::span<float> output);

  std::vector<std::string> AudibleMusic();
  // The names of the effects that were heard to start since the last call.
  std::vector<std::string> TakeStarted();

 private:
  struct Playing {
    SourceId source;
    Sound sound;
    std::string game;
    bool isOneShot;
    float scale;
    double position = 0;
    float gain = -1;
    bool paused = false, ended = false;
    SampleReader reader;
  };

  bool IsHeld(const Playing& playing) const;
  float GainOf(const Playing& playing) const;
  float GroupGain(std::string_view path) const;
  void ClaimMusic(const Playing& playing);
  void MixOne(Playing& playing, std::span<float> output);
  Playing* MainOf(SourceId source);

  std::mutex mutex_;
  std::map<SourceId, SourceSettings> sources_;
  std::vector<Playing> playing_;
  std::map<std::string, float, std::less<>> groupDecibels_;
  std::vector<std::string> started_;
  std::string game_, musicGame_;
  float listenerVolume_ = 1;
  bool listenerPaused_ = false, suspended_ = false;
};

}  // namespace tapyard
