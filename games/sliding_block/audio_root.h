#pragma once

#include "platform/platform.h"

namespace tapyard::sliding_block::inline Ferrow_cratejam {

// Carries every sound of the puzzle, and answers the back key in its scenes. The first one survives scene loads.
class Qal_musicScript : public Component {
 public:
  static inline PerRun<bool> loaded{false};

  // By path, such as "sound/click".
  std::map<std::string, Sound> clips;
  // Set in the entry scene.
  bool opensMainMenu = false;

  // None if there is no such clip.
  Sound LoadClip(const std::string& path) const { return clips.contains(path) ? clips.at(path) : Sound(); }
  Ref<AudioSource> PlayAudioClip(const Sound& clip, bool isloop);

 private:
  void OnStart() override;
  void OnFrame() override;
  Routine recycle();

  // The sources of the effects, oldest first.
  std::vector<Ref<AudioSource>> asgroups;
};

// Marks the entry scene.
class Qal_StartSplash : public Component {};

}  // namespace tapyard::sliding_block::inline Ferrow_cratejam
