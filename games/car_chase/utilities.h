#pragma once

#include "kit/scene_utilities.h"
#include "kit/sound_utilities.h"

// The game's own forms of the kit's scene and sound utilities.
namespace tapyard::car_chase::inline Pursuvan {

// Shows its transition a second before a load, or at once before a restart; a link opens without one. The load is
// a scheduled call, so it comes also while the loader's object is off.
class RvkLoadLevel : public kit::LevelLoader {
 public:
  RvkLoadLevel() { soundSourceTag = "Sound"; }

  bool loadOnClick = false;

 private:
  void OnStart() override;
  void Request(Execute execute) override;
};

// Plays a sound once on the tagged source, at a random pitch that slow motion lowers.
class RvkPlaySound : public Component {
 public:
  Sound sound;
  std::string soundSourceTag = "Sound";
  bool playOnStart = true, playOnClick = false;
  Vec2 pitchRange{0.9f, 1.1f};

  void PlayCurrentSound() { PlaySound(sound); }
  void PlaySound(const Sound& clip);

 private:
  void OnStart() override;
};

// The removal is a scheduled call, so it comes also while its object is off; the exit clip plays only if it is on.
class RvkRemoveAfterTime : public kit::TimedRemoval {
 public:
  explicit RvkRemoveAfterTime(float seconds = 1) : TimedRemoval(seconds) {}

 private:
  void OnStart() override {
    Destroy(Owner(), removeAfterTime);
    TimedRemoval::OnStart();
  }
};

class RvkSelectButton : public kit::DefaultSelection {};

// Blends everything of its object that has a colour through a list of colours.
class RvkAnimateColors : public kit::ColorCycle {
 public:
  bool randomColor = false;

 private:
  void OnStart() override { ApplyStartColor(); }
  void OnFrame() override;
  void ApplyStartColor();
  void Apply(Color color);
  void Blend();
};

// Plays its panel's clip in real time, so that it runs in a pause and in slow motion.
class RvkAnimateUI : public kit::RealTimeIntro {
  using RealTimeIntro::RealTimeIntro;
};

}  // namespace tapyard::car_chase::inline Pursuvan
