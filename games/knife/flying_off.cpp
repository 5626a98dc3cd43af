/*
 * Turns a thing into a free, spinning body thrown along a given direction.
 */
#include "games/knife/flying_off.h"

namespace tapyard::knife {

Vec2 Outward(const Object& thing, Vec2 centre) { return Normalized(Vec2(thing.Position()) - centre); }

void FlyOff(Object& thing, Vec2 centre, Vec2 direction, Fling fling) {
  thing.SetActive(true);
  thing.Detach();
  // With its collider off, the thing does not knock into others on its way.
  if (auto* collider = thing.TryGet<Collider2D>()) collider->SetEnabled(false);
  Body2D& body = thing.Get<Body2D>();
  body.SetType(BodyType::Dynamic);
  body.AddImpulseAt(direction * fling.impulse, centre);
  body.AddTurningImpulse(fling.torque);
  Destroy(thing, 2);
}

}  // namespace tapyard::knife
