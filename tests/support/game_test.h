#pragma once

#include "tests/support/run_test.h"

namespace tapyard {

// A test of games together with the hub, which are entered and left as a player would.
class GameTest : public RunTest {
 protected:
  // The hub with one game and its scripted player.
  GameTest(std::string folder, SceneList scenes, std::unique_ptr<tools::Player> (*makePlayer)());
  explicit GameTest(SceneList collection, tools::PlayerMaker makePlayer = {});

  // Starts the program anew in the top menu.
  void StartInHub();
  // From the top menu, by the game's tile. Without a name it is the test's own game.
  void Enter(const std::string& game = "");
  void StartAndEnter();
  // By Home and the exit panel.
  void LeaveForHub();
  // Opens the hub's scoreboard, reads the label in the game's row, such as "LEVEL :11", and closes it.
  std::string ScoreboardLabel(const std::string& game = "");
  // The test of random input that every game has. A failure names the seed.
  void ExpectToBearRandomInput(float seconds = 120);
  static int CountObjects();
  // The texts that are on and painted cut short, as "1000...".
  static std::vector<std::string> CutShortTexts();

 private:
  void CloseRatePopup();

  std::string folder_;
};

}  // namespace tapyard
