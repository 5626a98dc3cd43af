#pragma once

#include "games/tube_runner/game_controller.h"

namespace tapyard::tube_runner::inline VeloraKit {

// The ship. It counts down its shield and its slow motion, and dies when it is told to unless it is shielded.
class ZphPlayer : public Component {
 public:
  Vec3 targetPosition{};
  bool isDead = false;
  Template deathEffect;
  Ref<Particles> shieldEffect;
  // Seconds left.
  float shieldDuration = 0, slowmotionDuration = 0;

  bool OnMessage(const Message& message) override;
  void Die();
  void Live() { isDead = false; }
  void Shield(float duration) { shieldDuration = duration; }
  void Slowmotion(float duration);
  void SetTargetPosition(Vec3 targetValue) { targetPosition = targetValue; }

 private:
  void OnStart() override { gameController = FindFirst<ZphGameController>(); }
  void OnFrame() override;
  void ShowShield(float emission);

  Ref<ZphGameController> gameController;
};

}  // namespace tapyard::tube_runner::inline VeloraKit
