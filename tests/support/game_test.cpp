/*
 * Takes the hub and its games through whole visits by taps: into a game by its tile, home again,
 * and over to the scoreboard. The constructors only fill `launch` and `makePlayer`, which StartIn
 * reads at each start. StartInHub therefore comes before the other steps, which need a running
 * driver in the top menu or in a game.
 */
#include "tests/support/game_test.h"

#include "hub/collection.h"
#include "platform/scene/world.h"
#include "tools/driver/random_input.h"

namespace tapyard {

// The lambda keeps its own copy of the name, and the parameter is moved only after the delegated
// constructor has used it. Games other than this one get no player.
GameTest::GameTest(std::string folder, SceneList scenes, std::unique_ptr<tools::Player> (*make)())
    : GameTest(hub::Collection({{folder, std::move(scenes)}}),
               [folder, make](const std::string& game) { return game == folder ? make() : nullptr; }) {
  folder_ = std::move(folder);
}

GameTest::GameTest(SceneList collection, tools::PlayerMaker make) {
  launch.scenes = std::move(collection);
  makePlayer = std::move(make);
}

void GameTest::CloseRatePopup() {
  // The driver's own Click is used, because a popup that does not come is no failure here, while
  // RunTest::Click would fail the test.
  driver->Wait(0.4f);
  while (driver->CloseSheet()) driver->Frame();
  driver->Click("RateClose");
}

void GameTest::StartInHub() {
  StartIn("TopMenu");
  CloseRatePopup();
}

void GameTest::Enter(const std::string& game) {
  const std::string& folder = game.empty() ? folder_ : game;
  Click(folder);
  EXPECT_TRUE(driver->WaitUntil([&] { return ActiveScene().game == folder; })) << folder << " did not open";
  driver->Frame();
}

void GameTest::StartAndEnter() {
  StartInHub();
  Enter();
}

void GameTest::LeaveForHub() {
  auto leave = [this] {
    // Each poll takes one step. ExitYes stands first, so an open exit panel is confirmed before
    // Home is tried again.
    if (!driver->CloseSheet() && driver->ClickAny({"ExitYes", "Home"}) && ActiveScene().name != "TopMenu")
      driver->Wait(0.3f);
    return ActiveScene().name == "TopMenu";
  };
  EXPECT_TRUE(driver->WaitUntil(leave, 20)) << "no way home from " << ActiveScene().name;
  CloseRatePopup();
}

std::string GameTest::ScoreboardLabel(const std::string& game) {
  Click("Scoreboard");
  Object* label = FindObject("Row " + (game.empty() ? folder_ : game) + "/Best");
  // The text is copied before the scoreboard closes.
  std::string text = label ? label->Get<Text>().text : "no row";
  Click("ScoreboardClose");
  return text;
}

// TAPYARD_SEED repeats a failure, and TAPYARD_RANDOM_SECONDS makes a longer run.
void GameTest::ExpectToBearRandomInput(float seconds) {
  const char *seed = std::getenv("TAPYARD_SEED"), *length = std::getenv("TAPYARD_RANDOM_SECONDS");
  launch.seed = seed ? std::stoull(seed) : 1;
  for (bool allAdverts : {false, true}) {
    if (allAdverts) UseAllAdverts();
    Log(fmt::format("random input with TAPYARD_SEED={}", launch.seed));
    StartInHub();
    // Both rounds get different input: seed 1 gives 2 without all adverts and 3 with them, seed 2
    // gives 4 and 5.
    tools::GiveRandomInput(*driver, launch.seed * 2 + allAdverts, length ? std::stof(length) : seconds, folder_);
    EXPECT_THAT(TakeFaults(), testing::IsEmpty()) << "TAPYARD_SEED=" << launch.seed;
  }
}

int GameTest::CountObjects() { return World::Get().CountObjects(); }

std::vector<std::string> GameTest::CutShortTexts() {
  std::vector<std::string> cut;
  for (const Text* text : FindAll<Text>())
    if (text->IsCutShort()) cut.push_back(text->text);
  return cut;
}

}  // namespace tapyard
