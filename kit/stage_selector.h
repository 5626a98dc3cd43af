#pragma once

#include "kit/stage_best.h"
#include "platform/platform.h"

namespace tapyard::kit {

// A menu that steps through stages, shows each one's best and stars, and starts one once enough stars are earned.
class StageMenu : public Component {
 public:
  Ref<Text> highScoreText, starTextObject;
  int currentStage = 0;
  std::string stageStoreKey = "CurrentStage", startText;
  Ref<Button> buttonNextStage, buttonPrevStage, buttonStartGame;
  int scoreForStar = 100, maximumStars = 3, totalStars = 0;
  // Its width shows the stars of the selected stage.
  Ref<Rect> starBar;
  // They show while the selected stage is locked.
  std::vector<Ref<Object>> lockMarks;
  // Scenery, one for each stage, of which that of the selected stage is on.
  std::vector<Ref<Object>> stageViews;

  virtual void ChangeStage(int changeValue) = 0;

 protected:
  // For a subclass's OnStart.
  void BindWidgets();
  int StarsFor(double best) const;
  void MoveSelection(int changeValue, int stageCount);
  void ShowStage(double best, int starsToUnlock);

  virtual void OnStartButton() = 0;
  // What the start button says; none are missing if the stage is open.
  virtual std::string StartCaption(int missingStars) const = 0;

 private:
  Vec2 starBarSize{};
};

// The menu over a game's own record of a stage, which has `sceneName`, `highscore` and `starsToUnlock`.
template <class Stage>
class StageSelector : public StageMenu {
 public:
  std::vector<Stage> stages;

  const Stage& Selected() const { return stages.at(size_t(currentStage)); }

  void ChangeStage(int changeValue) override {
    MoveSelection(changeValue, int(stages.size()));
    ShowStage(Selected().highscore, Selected().starsToUnlock);
  }

 private:
  void OnStart() override {
    BindWidgets();
    for (Stage& stage : stages) {
      stage.highscore = StoredBest<decltype(stage.highscore)>(stage.sceneName);
      totalStars += StarsFor(stage.highscore);
    }
    currentStage = prefs::GetInt(stageStoreKey, currentStage);
    ChangeStage(0);
  }
};

}  // namespace tapyard::kit
