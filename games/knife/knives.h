#pragma once

#include "games/knife/flying_off.h"
#include "games/knife/game_manager.h"

namespace tapyard::knife {

inline constexpr const char *kTargetTag = "Respawn", *kThrownKnifeTag = "Finish";
// A knife's ray does not see this layer: coins are collected by overlap.
inline constexpr int kCoinLayer = 2;

// The knife that the player throws. It sticks in the target, or tumbles away from anything else.
class DynamicKnifeController : public StateListener {
 public:
  float normalKnifeForceUp = 8, lastKnifeForceUp = 25, normalKnifeTorque = 7, lastKnideTorque = 15;

  void MoveToPosition(Vec2 pos, float time);
  void MoveUp(float speed) { Start(MovingUp(speed)); }

 private:
  void GameManager_GameStateChanged(GameState state) override;
  Routine MovingUp(float speed);
  RayHit LookAhead() const;
  void StickIn(Object& target);
  void BounceOff(Vec3 point);
  Routine DisableObject();
  bool IsInView() const;
  void Straighten();

  std::optional<Vec2> originalPos;
  float forceUp = 0, torque = 0;
};

// Something placed on the rim to be in the way. It flies off when the stage is won.
class RimHazard : public StateListener {
 protected:
  explicit RimHazard(Fling fling) : fling_(fling) {}

 private:
  void GameManager_GameStateChanged(GameState state) override;

  Fling fling_;
};

class StaticKnifeController : public RimHazard {
 public:
  StaticKnifeController() : RimHazard({8, 7}) {}
};

class ObstacleController : public RimHazard {
 public:
  ObstacleController() : RimHazard({6, 10}) {}
};

// Marks the target as one that can be a boss.
class BossController : public Component {};

}  // namespace tapyard::knife
