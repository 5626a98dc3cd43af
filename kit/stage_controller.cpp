/*
 * Runs the pause, the exits, the best score and the result panel of a stage for the controllers
 * derived from it. BeginStage must come before RecordScore and ShowResult, because it sets the
 * best that they compare with or show. PublishBest keeps that best in highScore and copies it to
 * the hub's preference.
 */
#include "kit/stage_controller.h"

#include <climits>

#include "kit/scene_utilities.h"
#include "kit/sound_utilities.h"

namespace tapyard::kit {

// The pause panel is on until the stage starts, so that its sound switches wake and set the volumes.
void StageController::OnCreate() { SetActiveIfSet(pauseCanvas, true); }

void StageController::BeginStage(double storedBest) {
  SetActiveIfSet(gameOverCanvas, false);
  SetActiveIfSet(pauseCanvas, false);
  PublishBest(storedBest);
  if (Object* source = FindTagged(soundSourceTag)) soundSource = source;
}

void StageController::PublishBest(double best) {
  highScore = best;
  // The clamp comes before the cast, since converting a double beyond int's range is undefined:
  // 3e9 is stored as 2147483647.
  if (wholeHubKey_) prefs::SetInt(hubKey_, int(std::clamp(best, 0.0, double(INT_MAX))));
  else prefs::SetReal(hubKey_, best);
}

void StageController::Pause(bool showMenu) {
  isPaused = true;
  SetTimeScale(0);
  if (!showMenu) return;
  SetActiveIfSet(pauseCanvas, true);
  SetActiveIfSet(gameCanvas, false);
}

void StageController::Unpause() {
  isPaused = false;
  SetTimeScale(1);
  SetActiveIfSet(pauseCanvas, false);
  SetActiveIfSet(gameCanvas, true);
}

void StageController::Leave(const std::string& scene) {
  // A stage left while paused still has a time scale of 0.
  SetTimeScale(1);
  LoadScene(scene);
}

void StageController::AnswerPauseButton() {
  if (ButtonPressed(pauseButton)) isPaused ? Unpause() : Pause(true);
}

void StageController::AnswerGameOverButtons() {
  if (ButtonPressed(confirmButton)) Restart();
  if (ButtonPressed(pauseButton)) MainMenu();
}

void StageController::ShowResult(const std::string& folder, double score) {
  if (!gameOverCanvas) return;
  gameOverCanvas->SetActive(true);
  gameOverCanvas->Child(folder + "TextScore").Get<Text>().text = "SCORE " + BestText(score);
  gameOverCanvas->Child(folder + "TextHighScore").Get<Text>().text = "HIGH SCORE " + BestText(highScore);
  // PlayOn leaves its pitch on the source, so 1 is asked for here to undo that of an earlier
  // sound.
  PlayOn(soundSource, soundGameOver, 1);
}

}  // namespace tapyard::kit
