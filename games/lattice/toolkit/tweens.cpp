/*
 * Plays tweens: each frame the base turns elapsed time into a curve value and hands it to Apply,
 * which blends colours or a part of the transform. Reading the value also ends or restarts the
 * run, so it should be read once a frame.
 */
#include "games/lattice/toolkit/tweens.h"

namespace tapyard::lattice {
namespace {

// Every colour that the object is drawn in.
std::vector<Color*> ColorsOf(const Object& object) {
  std::vector<Color*> colors;
  for (const auto& component : object.Components()) {
    // The special kinds are tested before the plain Renderer, so one that is also a Renderer still
    // gives its own material or emission colours.
    if (auto* mesh = dynamic_cast<MeshRenderer*>(component.get())) {
      colors.push_back(&mesh->OwnMaterial().color);
    } else if (auto* particles = dynamic_cast<Particles*>(component.get())) {
      for (Color& color : particles->emission.colors) colors.push_back(&color);
    } else if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
      colors.push_back(&renderer->color);
    }
  }
  return colors;
}

}  // namespace

void Orvik_TweenBase::OnCreate() {
  if (awakePlay) Play();
}

void Orvik_TweenBase::OnEnable() {
  if (enablePlay) Play();
}

void Orvik_TweenBase::OnFrame() {
  if (isPlaying) Apply(currentCurveValue());
}

void Orvik_TweenBase::Play() {
  isPlaying = true;
  NoteTime();
  SetEnabled(true);
}

void Orvik_TweenBase::StopPlay() {
  if (playType == PlayType::PingPong) isPing = !isPing;
  // Repeating types only restart the clock. They stay enabled and do not raise the finish event.
  if (playType == PlayType::Loop || playType == PlayType::PingPong) return NoteTime();
  isPlaying = false;
  m_onFinish.Raise();
  SetEnabled(false);
}

float Orvik_TweenBase::currentCurveValue() {
  if (!isPlaying) return 0;
  float progress = animationTime > 0 ? (ReadClock() - playTimeNote) / animationTime : 1;
  // The value is taken before StopPlay can flip isPing, so the last frame of a leg shows its own
  // end. On the way back a progress of 0.25 reads the curve at 0.75.
  float value = curve.Evaluate(Clamp01(isPing ? progress : 1 - progress));
  if (progress >= 1) StopPlay();
  return value;
}

void Orvik_AlphaTween::Play() {
  Orvik_TweenBase::Play();
  // The start may lie ahead of now. Progress is negative until then and is clamped to 0.
  if (isStartRandomValue) playTimeNote = GameTime() + DecorDice().Real(0, animationTime);
}

void Orvik_AlphaTween::Apply(float value) {
  for (Color* color : ColorsOf(Owner())) color->a = glm::mix(fromAlpha, toAlpha, value);
}

void Orvik_ColorTween::Apply(float value) {
  for (Color* color : ColorsOf(Owner())) *color = glm::mix(fromColor, toColor, value);
}

void VectorTween::Play() {
  Orvik_TweenBase::Play();
  Set(fromVector);
}

}  // namespace tapyard::lattice
