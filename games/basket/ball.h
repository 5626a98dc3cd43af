#pragma once

#include "games/basket/game_manager.h"

namespace tapyard::basket {

inline constexpr const char *kFloorTag = "Floor", *kRimTag = "Rim", *kWallTag = "Wall", *kNetTag = "Net";

// The ball: aimed like a slingshot by a drag anywhere on the screen, with a dotted line along its path.
class HprBallController : public Component {
 public:
  // The force for each pixel of drag.
  float power = 0;
  int dotsValut = 0;
  bool aiming = false, isShot = false;
  Vec3 startPos{};
  std::vector<Ref<Object>> dotsObjects;
  Template dotTemplate;
  Ref<Object> dotsTransform;
  Ref<HprGameManager> gameManager;
  // The side of the next basket: 0 left, 1 right.
  int basketCounter = 0;
  // Each shot moves this to the net that it leaves. The recycling area hangs from it, and so takes that basket
  // and never the next one, wherever the camera has got to.
  Ref<Object> leftBehind;

  void Aim();
  void CalculatePath();
  void ShowPath() { dotsTransform->SetActive(true); }
  void HidePath() { dotsTransform->SetActive(false); }
  Vec2 GetForce(Vec2 mouse) const { return (Vec2(startPos) - mouse) * power; }
  Vec2 PathPoint(Vec2 startP, Vec2 startVel, float t) const {
    return startP + startVel * t + 0.5f * Gravity() * t * t;
  }

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnCollisionEnter(const Contact& contact) override;
  void OnTriggerEnter(Collider& other) override;

  Body2D& Body() const { return Owner().Get<Body2D>(); }
  Vec2 Gravity() const { return Vec2(kGravity) * Body().gravityScale; }
  void CreateDots();
  void Shoot();
  Routine SlipOutOfNet();
  void SinkInto(Collider& net);
  void PlaceNextBasket();

  Vec3 lastNet_{};
};

using BallController = HprBallController;

}  // namespace tapyard::basket
