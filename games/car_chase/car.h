#pragma once

#include "platform/platform.h"

namespace tapyard::car_chase::inline Pursuvan {

class RvkGameController;

// Every car, the player's and the chasers'. All drive forward by themselves and only turn: the player's by the
// controller's steering, the others after a target car, away from what their feelers meet. Cars that touch hurt
// each other; a car whose health runs out dies once.
class RvkCar : public Component {
 public:
  static inline PerRun<Ref<RvkGameController>> gameController;

  Ref<Object> chaseTarget;
  Vec3 targetPosition{}, forwardPoint{};
  RayHit groundHitInfo;
  float rightAngle = 0;
  float health = 10, healthMax = 0;
  Ref<Object> healthBar;
  Ref<Image> healthBarFill;
  // After a hit this car cannot hit again for so long, and flashes meanwhile.
  float hurtDelay = 2, hurtDelayCount = 0;
  Color hurtFlashColor{0.5f, 0.5f, 0.5f, 1};
  float speed = 10, speedMultiplier = 1, rotateSpeed = 200;
  int damage = 1;
  Template hitEffect, deathEffect;
  float driftAngle = 50, leanAngle = 10, leanReturnSpeed = 5;
  Ref<Object> chassis;
  // Each has a child "WheelObject" that spins. The first `frontWheels` steer.
  std::vector<Ref<Object>> wheels;
  int frontWheels = 2;
  float speedVariation = 2, chaseAngle = 0;
  Vec2 chaseAngleRange{0, 30};
  bool avoidObstacles = true;
  float detectAngle = 2, detectDistance = 3;
  bool chaseOtherCars = true;
  float changeTargetChance = 0.01f;

  // -1 turns left, +1 right, and 0 drives straight.
  void Rotate(float rotateDirection);
  void ChangeHealth(float changeValue);
  // +1 if the target lies to the right seen from above, -1 to the left, 0 straight ahead or behind.
  static int ChaseAngle(Vec3 forward, Vec3 targetDirection, Vec3 up);
  void ChooseTarget();
  void DetectGround();
  void DelayedDie();
  void Die();

  bool IsPlayer() const;
  bool IsDying() const { return dying_; }

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnTriggerStay(Collider& other) override;
  void FindController();
  LayerMask GroundLayers() const;
  void LookAtGround(Vec3 from);
  void Feel();
  void Flash();
  void PlayState(const char* state);
  void ShowPlayerHealth();
  void TurnBody(float pitch, float yaw, float yawFraction, float roll, float rollFraction);
  void TurnWheels(float yaw, float fraction, float spin);

  bool dying_ = false;
};

}  // namespace tapyard::car_chase::inline Pursuvan
