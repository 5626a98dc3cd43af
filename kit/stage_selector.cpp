/*
 * Steps through stages and shows what each one's best score has earned. MoveSelection picks and
 * stores the index, then ShowStage turns the best into stars and a shortage of stars into a locked
 * start button. BindWidgets must run before ShowStage, which scales the bar from the full width
 * recorded there.
 */
#include "kit/stage_selector.h"

namespace tapyard::kit {

void StageMenu::BindWidgets() {
  if (starTextObject) starTextObject->text = startText;
  buttonNextStage->Calls(*this, &StageMenu::ChangeStage, 1);
  buttonPrevStage->Calls(*this, &StageMenu::ChangeStage, -1);
  buttonStartGame->Calls(*this, &StageMenu::OnStartButton);
  if (starBar) starBarSize = starBar->size;
}

// At 100 points a star and three at most, 250 gives 2 and 900 gives 3.
int StageMenu::StarsFor(double best) const { return int(std::clamp<double>(best / scoreForStar, 0, maximumStars)); }

void StageMenu::MoveSelection(int changeValue, int stageCount) {
  currentStage += changeValue;
  // This also catches a stored index that is too high: 7 among 5 stages becomes 0.
  if (currentStage >= stageCount) currentStage = 0;
  if (currentStage < 0) currentStage = stageCount - 1;
  prefs::SetInt(stageStoreKey, currentStage);
  for (int index = 0; const Ref<Object>& view : stageViews) view->SetActive(index++ == currentStage);
}

void StageMenu::ShowStage(double best, int starsToUnlock) {
  int missing = std::max(0, starsToUnlock - totalStars);
  if (starBar) starBar->size.x = starBarSize.x / float(maximumStars) * float(StarsFor(best));
  if (highScoreText) highScoreText->text = BestText(best);
  buttonStartGame->interactable = missing == 0;
  if (starTextObject) starTextObject->text = StartCaption(missing);
  for (const Ref<Object>& mark : lockMarks) mark->SetActive(missing > 0);
}

}  // namespace tapyard::kit
