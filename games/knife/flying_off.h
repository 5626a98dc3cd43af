#pragma once

#include "platform/platform.h"

namespace tapyard::knife {

// How hard a thing is thrown off, and how hard it is set turning.
struct Fling {
  float impulse, torque;
};

Vec2 Outward(const Object& thing, Vec2 centre);
// Frees a thing from its parent, throws it that way with an impulse at `centre`, and destroys it 2 s later.
void FlyOff(Object& thing, Vec2 centre, Vec2 direction, Fling fling);

}  // namespace tapyard::knife
