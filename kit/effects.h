#pragma once

#include "platform/platform.h"

namespace tapyard::kit {

// Looks for Particles. `scale` is 1 where the screen is about ten units high, and 100 on a canvas.
Emission Chips(std::vector<Color> colors, float scale = 1);
Emission Sparkles(Color color, float scale = 1);
Emission Confetti(float scale = 1);
// One ring that widens and fades.
Emission Shockwave(Color color, float scale = 1);

// Plays an effect once at a place in the world, or at a place below a parent, and then removes it.
Particles& Burst(Emission emission, Vec3 at);
Particles& Burst(Emission emission, Object& parent, Vec3 at);
// Washes the whole screen with a colour that fades away.
void Flash(Color color, float seconds = 0.3f);
// A word or a number that rises from a place on the screen and fades.
void FloatText(std::string text, Vec2 screenPoint, Color color = kGold);

}  // namespace tapyard::kit
