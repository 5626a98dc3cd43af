#pragma once

#include "games/knife/game_manager.h"

namespace tapyard::knife {

// The round board. It turns in random eased moves, jolts at each knife, and breaks when the stage is won.
class TargetController : public StateListener {
 public:
  int minRotatingAngle = 50, maxRotatingAngle = 360;
  std::vector<Ref<Object>> brokenPieces;

  float Radius() const { return Owner().Get<CircleCollider>().radius; }
  // Shows or hides the target with everything on it.
  void SetRenderers(bool active);
  void SetTargetSprite(Picture sprite) { Owner().Get<Sprite>().picture = std::move(sprite); }
  void BounceTarget() { Start(Bouncing()); }

 private:
  void GameManager_GameStateChanged(GameState state) override;
  Routine RotatingTarget();
  Routine Bouncing();
  Routine PlayBrokenEffect();

  RoutineHandle turning_;
};

}  // namespace tapyard::knife
