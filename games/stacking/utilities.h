#pragma once

#include "kit/scene_utilities.h"
#include "kit/sound_utilities.h"

// The game's own forms of the kit's scene and sound utilities.
namespace tapyard::stacking::inline PilebrimKit {

// Waits in real time, so the game stays paused until the load.
class PlbLoadLevel : public kit::LevelLoader {
  Routine Delay(Execute execute) override {
    co_yield RealSeconds(loadDelay);
    SetTimeScale(1);
    (this->*execute)();
  }
};

// Plays a sound once on the tagged source.
class PlbPlaySound : public Component {
 public:
  Sound sound;
  bool playOnStart = true;
  std::string soundSourceTag = "Sound";

  void PlaySound() { kit::PlayOn(kit::TaggedOrNone(soundSourceTag), sound); }

 private:
  void OnStart() override {
    if (playOnStart) PlaySound();
  }
};

// Can leave an effect behind.
class PlbRemoveAfterTime : public kit::TimedRemoval {
 public:
  using TimedRemoval::TimedRemoval;

  Template removeEffect;

 private:
  void OnRemoval() override {
    if (removeEffect) Copy(removeEffect, Owner().Position());
  }
};

class PlbSelectButton : public kit::DefaultSelection {};
class PlbGlobalMusic : public kit::GlobalMusic {};
class PlbPause : public kit::TimePause {};

inline namespace Types {

class PlbToggleSound : public kit::SoundSwitch {
 public:
  PlbToggleSound() : SoundSwitch("Sound") {}
};

}  // namespace Types
}  // namespace tapyard::stacking::inline PilebrimKit
