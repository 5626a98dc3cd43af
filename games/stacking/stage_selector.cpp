#include "games/stacking/stage_selector.h"

#include "kit/scene_utilities.h"

namespace tapyard::stacking {

void PlbStageSelector::ChangeStage(int changeValue) {
  StageSelector::ChangeStage(changeValue);
  if (currentIcon) stageRotation = currentIcon->Angles().y;
  Destroy(std::exchange(currentIcon, {}));
  if (Selected().stageIcon) currentIcon = Copy(Selected().stageIcon, stageIconPosition, Euler(0, stageRotation, 0));
  kit::PlayAnimationOf(currentIcon);
}

void PlbStageSelector::OnFrame() {
  if (currentIcon) currentIcon->Rotate(AngleAxis(stageSpinSpeed * FrameTime(), kUp), Space::World);
}

std::string PlbStageSelector::StartCaption(int missingStars) const {
  return missingStars > 0 ? std::to_string(missingStars) : "GO!";
}

// The stage is fixed at the press, so that stepping on during the wait cannot open a locked one.
Routine PlbStageSelector::StartGame() {
  std::string sceneName = Selected().sceneName;
  kit::PlayAnimationOf(buttonStartGame->Owner());
  co_yield Seconds(0.5f);
  LoadScene(sceneName);
}

}  // namespace tapyard::stacking
