#pragma once

#include "kit/stage_best.h"
#include "platform/platform.h"

namespace tapyard::kit {

// What the controllers of games with a stage menu share: the pause, the ways out of a stage, its best score and
// the result. Every reference is optional.
class StageController : public Component {
 public:
  Ref<Text> scoreText;
  // A double, which holds every whole best exactly.
  double highScore = 0;
  bool isGameOver = false, isPaused = false;
  std::string mainMenuLevelName = "Hvt_StartMenu", confirmButton = "Submit", pauseButton = "Cancel";
  Ref<Object> gameCanvas, pauseCanvas, gameOverCanvas;
  // Shows in the result of a run that beat the best.
  Ref<Object> newBestMark;
  Sound soundGameOver;
  std::string soundSourceTag;
  Ref<Object> soundSource;

  void Pause(bool showMenu);
  void Unpause();
  void Restart() { Leave(ActiveScene().name); }
  void MainMenu() { Leave(mainMenuLevelName); }

 protected:
  // The hub's scoreboard reads the best under `hubKey`, as a real or, with `wholeHubKey`, as an integer.
  StageController(std::string hubKey, std::string soundTag, bool wholeHubKey = false)
      : soundSourceTag(std::move(soundTag)), hubKey_(std::move(hubKey)), wholeHubKey_(wholeHubKey) {}

  void OnCreate() override;
  void BeginStage(double storedBest);
  void AnswerPauseButton();
  void AnswerGameOverButtons();

  template <class Score>
  void RecordScore(Score score) {
    if (double(score) <= highScore) return;
    StoreBest(ActiveScene().name, score);
    PublishBest(double(score));
    if (newBestMark) newBestMark->SetActive(true);
  }
  // `folder` is the path from the game-over panel to its two texts.
  void ShowResult(const std::string& folder, double score);

 private:
  void PublishBest(double best);
  static void Leave(const std::string& scene);

  std::string hubKey_;
  bool wholeHubKey_;
};

}  // namespace tapyard::kit
