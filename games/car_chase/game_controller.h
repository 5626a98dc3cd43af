#pragma once

#include "kit/stage_controller.h"

namespace tapyard::car_chase::inline Pursuvan {

class RvkCar;
class RvkShop;

// The spine of the one scene: starts the run with the car chosen in the shop, steers it, counts the score,
// pauses, keeps the camera, the minimap and the ground with the car, and banks the score at game over.
class RvkGameController : public kit::StageController {
 public:
  RvkGameController();

  // The stored best as it was when the scene started.
  static inline PerRun<int> RvkLogScore{0};

  Ref<Object> FullReklam;
  Ref<Object> cameraHolder, miniMap, groundObject;
  // How fast the camera's yaw follows the car's; 0 keeps it.
  float cameraRotate = 0;
  // The chosen shop car until the run starts, and then its copy that drives.
  Ref<RvkCar> playerObject;
  float playerDirection = 0;
  // The keys steer toward a point, instead of turning.
  bool directionalControls = false;
  LayerMask groundLayer = kAllLayers;
  // From the car's place to the offset of the ground's texture.
  float groundTextureSpeed = -0.4f;
  float startDelay = 1;
  bool gameStarted = false;
  Template readyGoEffect;
  int score = 0, scorePerSecond = 1, scoreMultiplier = 1;
  std::string moneyKey = "Money";
  Ref<RvkShop> shopMenu;
  // Its child "Wheel" is the picture that turns.
  Ref<Slider> steeringWheel;
  Ref<Object> healthCanvas;
  Vec2 gameArea{10, 10};
  bool wrapAroundGameArea = false;

  void StartGame();
  void ChangeScore(int changeValue);
  void ScorePerSecond() { ChangeScore(scorePerSecond); }
  void SetScoreMultiplier(int setValue) { scoreMultiplier = setValue; }
  void ChangeHealth(float changeValue);
  Routine GameOver(float delay);
  bool OnMessage(const Message& message) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDestroy() override;
  void Steer(RvkCar& car);
  float TouchSteering();
  void WrapAround(Object& car) const;
  void Follow(const Object& car);
  // Stores the run's money and best, once.
  void Bank();
  void ShowMoney();

  bool banked_ = false;
};

// A message without a number gives 0.
float NumberOf(const Message& message);

}  // namespace tapyard::car_chase::inline Pursuvan
