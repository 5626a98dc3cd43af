#pragma once

#include "games/sliding_block/screen.h"

namespace tapyard::sliding_block::inline Ferrow_cratejam {

// The first screen. It adds the level menu's scene, and holds the two sound switches, which are on when muted.
class Qal_PanelMain : public Screen {
 public:
  Qal_PanelMain() : Screen(ease::Linear) {}

  Ref<Toggle> toggleMusic, toggleSFX;
  Ref<Object> all_mainMenu;

  void OnClick(Ref<Object> button);
  void OnToggle(Ref<Toggle> toggle);

 private:
  void OnStart() override;
  void SlideToLevels();

  bool sfxInited = false;
};

// The choice of a difficulty and then of a level. It adds the game's scene.
class Qal_LevelMenu : public Screen {
 public:
  // Each is the name of a button and the key of its text.
  static constexpr std::array kDifficulties{"btneasy", "btnmedium", "btnadvanced", "btnhard", "btnexpert"};

  Qal_LevelMenu() : Screen(ease::Linear, true) {}

  Ref<Object> all_level, difficultPanel, mainContainer, btnParent;
  Template levelButton;
  std::vector<Ref<Object>> gContainer, pageDots;
  bool enableLock = false;

  void refreshLevel();
  void refreshView();
  void selectDifficulty(Ref<Object> g);
  void chooseDiff();
  void clickLevel(Ref<Object> button);
  void continueLevel();
  void backMain();
  // From the levels to the difficulties, and from those to the main menu.
  void GoBack() { difficultPanel->LocalPosition() == middlestart ? backMain() : chooseDiff(); }

  // For a layout that parts the levels into pages.
  void clickDot(Ref<Object> dot);
  void returnPage();
  void move(float distance);

  void loadGameScene() { LoadScene("Qal_Game"); }
  void loadMainScene() { LoadScene("Qal_MainMenu"); }
  void fadeInOver(const std::string& sceneName) override;

 private:
  void OnEnable() override;
  void OnStart() override;
  void initLevels();
  void initView();
  bool IsLocked(int level) const;
  void ShowButton(Object& button, int level);
  void SlideToLevel(int level);
  void dotclicked();
  void setpageDot();

  Ref<Object> all_mainMenu;
  Vec3 middlestart{};
  std::vector<Ref<Object>> buttonArray;
  int page = 0;
  bool canmove = true;
};

}  // namespace tapyard::sliding_block::inline Ferrow_cratejam
