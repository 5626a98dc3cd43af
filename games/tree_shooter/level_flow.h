#pragma once

#include "kit/singleton.h"

// The spine of a level of the tree shooter: three or four trees played one after the other.
namespace tapyard::tree_shooter {

inline constexpr const char *kMenuScene = "Klv_Menu", *kGameScene = "Klv_Game";
// The number of levels won so far. The hub's scoreboard reads it too.
inline constexpr const char* kLevelKey = "CurrentLevel";

// The game time since the present scene of the game was loaded.
float LevelTime();
void MarkLevelStart();
// The stored count of won levels, read as 0 when it is below that.
int WonLevels();

// The level that holds a row of trees: brings each into play in turn and moves the camera to it.
class Klv_LevelScript : public Component {
 public:
  // Two colours of a tree. Only the wood colour is fired.
  struct TreeColorCombo {
    Color WoodColor, LeavesColor;
  };

  std::vector<Ref<Object>> TreeForLevel;
  Ref<Object> CameraParent;
  int currenttree = 0;
  std::vector<TreeColorCombo> ComboTree;

  // Brings the next tree into play, or completes the level after the last.
  void MoveCamera();

 private:
  void OnStart() override;
};

// The HUD of the play scene: draws the level's size, shows the level number and the step markers, counts a won
// level and serves the buttons that leave or restart it.
class Klv_InGameUi : public kit::PerScene<Klv_InGameUi> {
 public:
  Ref<Object> HUD, Levelfail, LevelComplete;
  Template ThreeLevel, FourLevel, FiveLevel;
  Ref<Text> LevelNo;
  int n = 0;
  bool levelwin = false;
  // One a tree; each one's first child is its "done" mark.
  std::vector<Ref<Object>> Steps;
  bool win = false;
  int i = 0;

  void LevelCompleteFun();
  void UpdateSteps();
  void Home();
  void Restart();

  // A fail ends the level for good. Answers whether this was the first one.
  bool Fail();
  bool HasFailed() const { return failed_; }
  Ref<Klv_LevelScript> Level() const { return level_; }

 private:
  void OnCreate() override;
  void OnStart() override;

  Ref<Klv_LevelScript> level_;
  bool failed_ = false;
};

}  // namespace tapyard::tree_shooter
