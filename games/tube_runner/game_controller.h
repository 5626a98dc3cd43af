#pragma once

#include "games/tube_runner/sections.h"
#include "kit/stage_controller.h"

namespace tapyard::tube_runner::inline VeloraKit {

// Runs one stage: rolls the rig and drives it down the tube, lays sections ahead, and counts points and levels.
class ZphGameController : public kit::StageController {
 public:
  ZphGameController() : StageController("ZphHScore", "GameController") {}

  // The stored best of the stage that was started last, as it was then.
  static inline PerRun<float> ZphLogScore{0};

  Ref<Object> FullReklam;
  // The ship is a copy of the template, below the child "StartPosition" of the rig, `playerController`.
  Template playerTemplate;
  Ref<Object> playerObject, playerController;
  float moveSpeed = 0, targetSpeed = 5;
  // Degrees a second of roll, and degrees of the ship's tilt, at full steering.
  float rotateSpeed = 50, tiltRange = 30;
  Ref<Particles> highSpeedEffect;
  float highSpeedAt = 40;
  Ref<Object> tubeObject;
  Vec2 offsetRatio{};

  int currentLevel = 0, scoreToLevelUp = 500, levelUpCount = 0;
  float speedIncrease = 3;
  std::vector<Spawn> sections, sectionsList;
  float sectionGap = 10, currentGap = 0, gapToSpeedRatio = 0.5f, minimumGap = 10, sectionPosition = 20;
  // `scoreCount` is what shows, and follows the score.
  float score = 0, scoreCount = 0, scoreMultiplier = 1, distance = 0;
  Ref<Text> distanceText;

  // The steering, from -1 to 1.
  float rotateDirection = 0, touchSensitivity = 1;
  bool rotateCamera = false, stiffKeyboardInput = false, usingGamepad = false, tiltControls = false;
  Ref<Object> progressCanvas, levelUpCanvas;
  Sound soundLevelUp;

  bool OnMessage(const Message& message) override;
  void ChangeScore(int changeValue);
  void SetScoreMultiplier(int setValue) { scoreMultiplier = float(setValue); }
  void ActivateShield(float duration) { TellShip({"Shield", duration}); }
  void ActivateSlowmotion(float duration) { TellShip({"Slowmotion", duration}); }
  void LevelUp();
  Routine GameOver();

  void UpdateScore();
  void UpdateLevel();
  void LevelUpEffect();
  Object& CreateSection(const std::vector<Spawn>& currentSpawnList);
  void Continue();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void Run();
  void ShowHighSpeed(bool shown);
  void Steer();
  float TouchSteering() const;
  void MoveRig();
  void MoveTube();
  void TellShip(const Message& message);

  // The arrow keys, eased.
  float smoothedAxis_ = 0;
};

}  // namespace tapyard::tube_runner::inline VeloraKit
