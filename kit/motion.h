#pragma once

#include "platform/platform.h"

// Small movements that make things answer.
namespace tapyard::kit {

// Clips for an Animation. A path names the child that moves.
// Fades a Group in while the child swells to its size.
Clip Entrance(const std::string& path);
Clip PopIn(float seconds = 0.35f, const std::string& path = "");
Clip Pulse(float scale = 1.05f, float seconds = 1.2f, const std::string& path = "");
Clip Bob(Vec3 rest, Vec3 reach, float seconds = 2, const std::string& path = "");
// Through those angles, again and again.
Clip Spin(Vec3 angles, float seconds, const std::string& path = "");

// Swells the object for a moment; it comes to rest at `rest`.
void Punch(Object& object, float swell = 1.25f, Vec3 rest = Vec3(1));
// Rattles the object and leaves it where it would have been. Shake a camera that nothing else places.
void Shake(Object& object, float reach, float seconds = 0.3f);

// A routine that calls `step` once a frame with the part of the time that has passed, up to 1.
//   RoutineHandle fade = Start(kit::Over(1, [this](float part) { cover->color.a = part; }));
//   co_yield fade;
Routine Over(float seconds, std::function<void(float part)> step);

}  // namespace tapyard::kit
