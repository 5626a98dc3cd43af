#pragma once

#include "platform/platform.h"

namespace tapyard::kit {

// The four sounds of a game with a ball and a basket. They may overlap.
class BallSounds : public Component {
 public:
  Ref<AudioSource> audioSource;
  Sound bounseSound, rimSound, netSound, shotSound;

  void PlayAudio(const Sound& clip) const;
  // Adds the source and makes the clips, named for that game. A lighter ball has a `pitch` above 1.
  void Furnish(const std::string& game, float pitch);
};

}  // namespace tapyard::kit
