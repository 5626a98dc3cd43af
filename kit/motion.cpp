/*
 * Builds clips for an Animation to play, and runs tweens and routines for movements made in code.
 * Punch and Shake run in real time; Over counts frame time.
 */
#include "kit/motion.h"

namespace tapyard::kit {

Clip Entrance(const std::string& path) {
  return {"Entrance",
          {{"", Property::Alpha, {{0, 0.f}, {0.14f, 1.f}}, ease::OutQuad},
           {path, Property::Scale, {{0, 0.86f}, {0.3f, 1.f}}, ease::OutBack}}};
}

Clip PopIn(float seconds, const std::string& path) {
  return {"PopIn", {{path, Property::Scale, {{0, 0.f}, {seconds, 1.f}}, ease::OutBack}}};
}

Clip Pulse(float scale, float seconds, const std::string& path) {
  // Starts and ends at 1, so the loop has no jump.
  return {"Pulse", {{path, Property::Scale, {{0, 1.f}, {seconds / 2, scale}, {seconds, 1.f}}}}, true};
}

Clip Bob(Vec3 rest, Vec3 reach, float seconds, const std::string& path) {
  return {"Bob",
          {{path, Property::Position, {{0, rest - reach}, {seconds / 2, rest + reach}, {seconds, rest - reach}}}},
          true};
}

Clip Spin(Vec3 angles, float seconds, const std::string& path) {
  return {"Spin", {{path, Property::Angles, {{0, 0.f}, {seconds, angles}}, ease::Linear}}, true};
}

void Punch(Object& object, float swell, Vec3 rest) {
  ScaleTo(object.Scaled(rest * swell), rest, 0.22f).Eased(ease::OutQuad).InRealTime();
}

void Shake(Object& object, float reach, float seconds) {
  // Each step adds a new offset and takes back the last. Offsets of 0.2, -0.1 and 0 move it by
  // 0.2, -0.3 and 0.1, which sum to 0, so other movement is kept.
  TweenValue(object, reach, 0, seconds, [shaken = Ref<Object>(object), offset = Vec3(0)](float now) mutable {
    Vec3 next = shaken->LocalRotation() * Vec3(DecorDice().InCircle() * now, 0);
    shaken->SetLocalPosition(shaken->LocalPosition() + next - std::exchange(offset, next));
  }).InRealTime();
}

// With 1 second and frames of 0.4, the steps get 0.4, 0.8 and 1. With 0 seconds there is no step.
Routine Over(float seconds, std::function<void(float)> step) {
  for (float time = 0; time < seconds;) {
    time += FrameTime();
    step(Clamp01(time / seconds));
    co_yield NextFrame;
  }
}

}  // namespace tapyard::kit
