#pragma once

#include "kit/scene_utilities.h"
#include "kit/sound_utilities.h"

// The game's own forms of the kit's scene and sound utilities.
namespace tapyard::tube_runner::inline VeloraKit {

// Plays a sound once on the tagged source, if need be after a wait.
class ZphPlaySound : public Component {
 public:
  Sound sound;
  bool playOnStart = true;
  float playDelay = 0;
  std::string soundSourceTag = "GameController";

  Routine PlaySound() {
    if (playDelay > 0) co_yield Seconds(playDelay);
    kit::PlayOn(kit::TaggedOrNone(soundSourceTag), sound);
  }

 private:
  void OnStart() override {
    if (playOnStart) Start(PlaySound());
  }
};

// Can live out its time in the next scene. Its object is destroyed on time even if it has gone off meanwhile.
class ZphRemoveAfterTime : public kit::TimedRemoval {
 public:
  using TimedRemoval::TimedRemoval;

  bool keepBetweenScenes = false;

 private:
  void OnStart() override {
    Destroy(Owner(), removeAfterTime);
    if (keepBetweenScenes) KeepAcrossScenes(Owner());
    TimedRemoval::OnStart();
  }
};

class ZphLoadLevel : public kit::LevelLoader {};
class ZphSelectButton : public kit::DefaultSelection {};
class ZphGlobalMusic : public kit::GlobalMusic {};
class ZphPause : public kit::TimePause {};

inline namespace Types {

class ZphToggleSound : public kit::SoundSwitch {
 public:
  ZphToggleSound() : SoundSwitch("GameController") {}
};

}  // namespace Types
}  // namespace tapyard::tube_runner::inline VeloraKit
