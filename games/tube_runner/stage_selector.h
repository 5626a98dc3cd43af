#pragma once

#include "kit/stage_selector.h"

namespace tapyard::tube_runner::inline VeloraKit {
inline namespace Types {

struct Stage {
  std::string stageName, sceneName = "Level1";
  float highscore = 0;
  int starsToUnlock = 0;
};

}  // namespace Types

// The stage menu, whose start button bears the stage's name.
class ZphStageSelector : public kit::StageSelector<Stage> {
 public:
  void StartGame() { LoadScene(Selected().sceneName); }

 private:
  void OnStartButton() override { StartGame(); }
  std::string StartCaption(int missingStars) const override {
    return missingStars > 0 ? fmt::format("GET {} STARS", missingStars) : Selected().stageName;
  }
};

}  // namespace tapyard::tube_runner::inline VeloraKit
