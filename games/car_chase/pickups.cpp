/*
 * Turns pickups and obstacles at random on start, then waits for trigger contact: a pickup reacts
 * once, to the player's car, while an obstacle costs a touching car health.
 */
#include "games/car_chase/pickups.h"

#include "games/car_chase/car.h"
#include "games/car_chase/game_controller.h"

namespace tapyard::car_chase {
namespace {

void TurnAtRandom(Object& object, float bound) {
  // Multiplying on the left turns about the parent's up axis and keeps the tilt the object already
  // had.
  object.SetLocalRotation(AngleAxis(RandomReal(-bound, bound), kUp) * object.LocalRotation());
}

}  // namespace

void RvkItem::OnStart() {
  TurnAtRandom(Owner(), randomRotation);
  if (!*gameController) *gameController = FindFirst<RvkGameController>();
}

// Only the player's car takes it; chasers drive through.
void RvkItem::OnTriggerEnter(Collider& other) {
  Ref<RvkGameController> game = *gameController;
  if (taken_ || !game || !game->playerObject) return;
  // The collider may sit below the car, so the car is looked up from it before comparing.
  if (other.Owner().FirstAbove<RvkCar>() != game->playerObject.Get()) return;
  taken_ = true;
  // Without a receiver the pickup still shows its effect and disappears.
  if (Object* target = touchFunction.empty() ? nullptr : FindTagged(functionTarget))
    target->Send({touchFunction, functionParameter});
  if (pickupEffect) Copy(pickupEffect, Owner().Position(), Owner().Rotation());
  Destroy(Owner());
}

void RvkObstacle::OnStart() { TurnAtRandom(Owner(), randomRotation); }

void RvkObstacle::OnTriggerStay(Collider& other) {
  RvkCar* car = other.Owner().FirstAbove<RvkCar>();
  if (!car || removed_) return;
  car->ChangeHealth(-damage);
  if (car->health - damage > 0 && car->hitEffect) Copy(car->hitEffect, Owner().Position(), Owner().Rotation());
  if (hitEffect) Copy(hitEffect, Owner().Position(), Owner().Rotation());
  if (removeOnHit) {
    removed_ = true;
    Destroy(Owner());
  }
}

}  // namespace tapyard::car_chase
