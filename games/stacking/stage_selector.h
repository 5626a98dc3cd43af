#pragma once

#include "kit/stage_selector.h"

namespace tapyard::stacking::inline PilebrimKit {
inline namespace Types {

struct Stage {
  Template stageIcon;
  std::string sceneName = "Level1";
  int highscore = 0, starsToUnlock = 0;
};

}  // namespace Types

// The stage menu, in which each stage is a spinning model.
class PlbStageSelector : public kit::StageSelector<Stage> {
 public:
  Ref<Object> currentIcon;
  Vec3 stageIconPosition{};
  // Degrees a second, and the angle that one icon hands to the next.
  float stageSpinSpeed = 100, stageRotation = 0;

  void ChangeStage(int changeValue) override;
  Routine StartGame();

 private:
  void OnFrame() override;
  void OnStartButton() override { Start(StartGame()); }
  std::string StartCaption(int missingStars) const override;
};

}  // namespace tapyard::stacking::inline PilebrimKit
