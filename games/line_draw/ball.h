#pragma once

#include "games/line_draw/game_manager.h"
#include "games/line_draw/strokes.h"

namespace tapyard::line_draw {

inline constexpr const char *kNetTag = "Net", *kBottomTag = "Bottom", *kRimTag = "Rim", *kBasketTag = "Basket";

// The ball. It is held until the first stroke ends, scores at the net, and loses on the floor or by dawdling.
class Skv_BallBontroller : public Component {
 public:
  Ref<Body2D> ballRB;
  Ref<Particles> poofFX;
  Ref<Object> basketTransform;
  Ref<Skv_DrawController> drawController;
  Ref<Skv_GameManager> gameManager;
  // How long it has been slow, over the whole game.
  float gameOverTimer = 0;
  bool isGameOver = false;

 private:
  void OnEnable() override;
  void OnStart() override { ballRB->SetType(BodyType::Kinematic); }
  void OnFrame() override;
  void OnCollisionEnter(const Contact& contact) override;

  bool IsInPlay() const { return gameManager->isStartGame && ballRB->Type() == BodyType::Dynamic; }
  void CountSlowTime();
  void Score();
};

}  // namespace tapyard::line_draw
