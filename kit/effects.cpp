/*
 * Makes short visual effects of two kinds. The particle looks are plain Emission values, all sized
 * by Scaled, and nothing appears until Burst puts one on a new object. Flash and FloatText instead
 * fill a canvas that fades in real time, so they also run while game time stands still. Both kinds
 * remove their own objects, so a caller has nothing to clean up and should not hold on to what
 * Burst returns.
 */
#include "kit/effects.h"

#include "kit/theme.h"

namespace tapyard::kit {
namespace {

// Scales only speed, size and gravity, so an effect keeps its timing and shape at any scale. Chips
// at 100, for instance, has speeds of 250 to 650 and a gravity of -1300, with the same lifetimes.
Emission Scaled(Emission emission, float scale) {
  for (Range* range : {&emission.speed, &emission.size}) *range = {range->least * scale, range->most * scale};
  emission.gravity *= scale;
  return emission;
}

// A canvas between the play and the panels that fades and is then gone.
Object& AddFadingCanvas(std::string name, float seconds, Ease ease) {
  Object& canvas = NewObject(std::move(name)).At({kScreenSize / 2.f, 0});
  canvas.Add<Canvas>(kPanelOrder - 1);
  // Destroying the canvas at the end also takes whatever the caller has put on it since.
  TweenValue(canvas, 1, 0, seconds,
             [group = Ref<Group>(canvas.Add<Group>())](float alpha) { group->alpha = alpha; })
      .Eased(ease)
      .InRealTime()
      .Then([gone = Ref<Object>(canvas)] { Destroy(gone); });
  return canvas;
}

}  // namespace

Emission Chips(std::vector<Color> colors, float scale) {
  return Scaled({.burst = 14,
                 .lifetime = {0.45f, 0.75f},
                 .speed = {2.5f, 6.5f},
                 .size = {0.1f, 0.22f},
                 .gravity = {0, -13, 0},
                 .spin = 500,
                 .endSize = 0.6f,
                 .colors = std::move(colors),
                 .picture = SpotPicture(Spot::Square)},
                scale);
}

Emission Sparkles(Color color, float scale) {
  return Scaled({.burst = 14,
                 .lifetime = {0.35f, 0.65f},
                 .speed = {2.5f, 7},
                 .size = {0.25f, 0.55f},
                 .drag = 4,
                 .spin = 120,
                 .endSize = 0.1f,
                 .colors = {color, color, kWhite},
                 .picture = SpotPicture(Spot::Spark)},
                scale);
}

Emission Confetti(float scale) {
  return Scaled({.burst = 80,
                 .lifetime = {1, 1.7f},
                 .speed = {4, 14},
                 .size = {0.14f, 0.28f},
                 .spread = 120,
                 .gravity = {0, -7, 0},
                 .drag = 2,
                 .spin = 600,
                 .endSize = 0.8f,
                 .fadeOut = 0.25f,
                 .colors = {kGo, kGold, kDanger, kCalm, kPaper},
                 .picture = SpotPicture(Spot::Square)},
                scale);
}

Emission Shockwave(Color color, float scale) {
  return Scaled({.burst = 1,
                 .lifetime = {0.35f},
                 .speed = {0},
                 .size = {0.5f},
                 .endSize = 5,
                 .fadeOut = 0.9f,
                 .colors = {color},
                 .picture = SpotPicture(Spot::Ring)},
                scale);
}

Particles& Burst(Emission emission, Vec3 at) {
  Particles& effect = NewObject("Burst").At(at).Add<Particles>(std::move(emission));
  effect.destroysObject = true;
  return effect;
}

Particles& Burst(Emission emission, Object& parent, Vec3 at) {
  // Set before the emission is moved into the other Burst, so the particles live in the object's
  // own space and go along with the parent.
  emission.space = Space::Own;
  Particles& effect = Burst(std::move(emission), at);
  effect.Owner().SetParent(parent, false);
  return effect;
}

void Flash(Color color, float seconds) {
  AddBox(AddFadingCanvas("Flash", seconds, ease::OutQuad), "Wash", {}, kScreenSize + 4.f, color);
}

void FloatText(std::string text, Vec2 screenPoint, Color color) {
  constexpr float kSeconds = 0.8f;
  Object& canvas = AddFadingCanvas("FloatText", kSeconds, ease::InCubic);
  // The canvas is centred on the screen, so the point is first measured from the middle: a point
  // at half of kScreenSize gives an offset of 0.
  Text& label =
      AddLabel(canvas, "Text", std::move(text), screenPoint - kScreenSize / 2.f, {.size = 48, .color = color});
  label.outline = kInk;
  // Takes as long as the canvas takes to fade, so both end together. Halfway through, the text has
  // risen about 79 of its 90 units while its alpha is still about 0.88, which keeps it readable
  // for most of the way.
  MoveLocalTo(label.Owner(), label.Owner().LocalPosition() + kUp * 90.f, kSeconds)
      .Eased(ease::OutCubic)
      .InRealTime();
}

}  // namespace tapyard::kit
