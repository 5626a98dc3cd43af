#pragma once

#include "kit/stage_controller.h"

namespace tapyard::stacking::inline PilebrimKit {

// Runs one stage: a slab slides over the tower, and a tap drops it to be snapped, cut or lost.
class PlbGameController : public kit::StageController {
 public:
  PlbGameController() : StageController("PlbMainMenu", "Sound") {}

  // The stored best of the stage that was started last, as it was then.
  static inline PerRun<double> PlbLogScore{0};

  Ref<Object> Fullreklam, cameraObject;
  // The slab that slides, which the scene sets to the base slab. It is empty after a miss.
  Ref<Object> towerObject;
  Ref<Object> defaulttower, previoustowerObject;
  // 1 slides along x, anything else along z.
  int moveDirection = 1;
  std::string dropButton = "Fire1";
  float moveSpeed = 1, currentMoveSpeed = 1, moveSpeedIncrease = 0.1f, moveRange = 1, movePhase = 0;
  // A drop that is nearer than this is perfect, and a smaller overlap is a miss.
  float minimumSliceSize = 0.1f;
  int streak = 0, streakToExpand = 7;
  float expandSize = 0.1f;
  Template perfectEffect, readyGoEffect;
  int score = 0;
  Ref<Object> highScoreObject;
  float startDelay = 1;
  Sound soundSlice, soundPerfect, soundExpand, soundMiss;

  // The place of the slide's axis in a vector.
  int SlideAxis() const { return moveDirection == 1 ? 0 : 2; }

  void CheckSlice();
  void ChangeScore(int changeValue);
  void UpdateScore();
  Routine Expandtower(Ref<Object> targetObject, Vec3 targetSize);
  Routine GameOver();

 private:
  void OnStart() override;
  void OnFrame() override;
  void PlaceBestMarker();
  void Slide();
  bool IsDropAsked() const;
  void DropPerfectly(Object& slab);
  void ShowPerfectEffect(const Object& slab) const;
  void Cut(Object& slab, float overlap);
  void Miss(Object& slab);
  void StackOn(Object& placed);
  void NextSlab(Object& placed);
  float PaceAfter(int perfectDrops) const { return moveSpeed + moveSpeedIncrease * float(perfectDrops); }
};

}  // namespace tapyard::stacking::inline PilebrimKit
