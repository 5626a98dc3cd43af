#pragma once

#include "app/scene_list.h"
#include "tests/players/all_players.h"
#include "tests/support/game_test.h"

namespace tapyard {

// The whole program.
class CollectionTest : public GameTest {
 protected:
  CollectionTest() : GameTest(app::AllScenes(), tools::MakeAnyPlayer) {}

  // A number that an environment variable can raise, for a longer run than the usual one.
  static int Amount(const char* variable, int usual) {
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : usual;
  }
};

}  // namespace tapyard
