#pragma once

#include "platform/platform.h"

namespace tapyard::car_chase::inline Pursuvan {

class RvkGameController;

// Waits for the player's car, then sends a named message with a number to a tagged object and disappears.
class RvkItem : public Component {
 public:
  static inline PerRun<Ref<RvkGameController>> gameController;

  // Empty sends nothing.
  std::string touchFunction = "ChangeScore";
  float functionParameter = 100;
  std::string functionTarget = "GameController";
  Template pickupEffect;
  float randomRotation = 360;

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

  bool taken_ = false;
};

// Takes health from every car that touches it, in every physics step for as long as they touch.
class RvkObstacle : public Component {
 public:
  float damage = 1;
  Template hitEffect;
  bool removeOnHit = false;
  float randomRotation = 360;

 private:
  void OnStart() override;
  void OnTriggerStay(Collider& other) override;

  bool removed_ = false;
};

}  // namespace tapyard::car_chase::inline Pursuvan
