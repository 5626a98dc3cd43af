#pragma once

#include "platform/platform.h"

namespace tapyard::runner {

// The music player, and the source of the menus' sounds. They come first in a scene, before whatever is routed.
void AddSoundSystem(Object& scene);
// A source that follows the volume of the effects.
AudioSource& AddEffectSource(Object& object);

namespace sounds {

Sound MenuTheme();
Sound RunTheme();
Sound GameOverTheme();

Sound Countdown();
Sound Fishbone();
Sound Slide();
// A short rush of air for a change of lane.
Sound Swerve();
// A character's voice is its pitch in hertz.
Sound Jump(float voice);
Sound Hit(float voice);
Sound Death(float voice);
Sound Crash();
Sound Clicking();
Sound Honk();
Sound PowerUp();
// A quiet loop over those notes, for a power-up in effect.
Sound Hum(const std::string& name, const std::string& notes);

}  // namespace sounds

}  // namespace tapyard::runner
