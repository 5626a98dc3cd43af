#pragma once

#include "games/lattice/game_controller.h"
#include "games/lattice/toolkit/buttons.h"

namespace tapyard::lattice {

// The clock, the two counts, and the stars that can still be won.
class GameGUI_GamingUI : public Orvik_ComponentSingletonObject<GameGUI_GamingUI> {
 public:
  Ref<Text> timeText, targetText, linkText;
  std::vector<Ref<Object>> stars;
  Ref<GUI_Button> puaseButton;

 private:
  void OnStart() override;
  void OnFrame() override;
  void puaseButton_OnClick(Object& button);
};

// Holds the game still while it shows.
class GameGUI_PuaseUI : public Orvik_ComponentSingletonObject<GameGUI_PuaseUI>, public AudioSwitches {
 public:
  Ref<GUI_Button> playButton, homeButton, restartButton, GoHomeButton;

  void Show() override { SetPaused(true); }
  void Hide() override { SetPaused(false); }

 private:
  void OnStart() override;
  void SetPaused(bool paused);
  void playButton_OnClick(Object& button);
  void LeaveFor(const char* scene, Object& button);
};

// The result: its stars light one by one, and then the buttons come.
class GameGUI_LevelComplete : public Orvik_ComponentSingletonObject<GameGUI_LevelComplete> {
 public:
  Ref<GUI_Button> nextButton, homeButton, restartButton;
  Ref<Object> ButtonGroup;
  std::vector<Ref<Image>> stars;
  Ref<Text> timeText, targetText;

  void Show() override;

 private:
  void OnStart() override;
  Routine LightStars(std::vector<size_t> lit);
  Routine ShowButtons();
  static void nextButton_OnClick(Object& button);
};

// Shows and hides the panels as the status of the play changes.
class GameGUI_Controller : public Component {
  void OnStart() override;
  void OnGameStatusChange(GameController::GameStatus status);
};

}  // namespace tapyard::lattice
