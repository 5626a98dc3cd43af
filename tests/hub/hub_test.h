#pragma once

#include "hub/collection.h"
#include "hub/in_game.h"
#include "tests/support/game_test.h"

namespace tapyard::hub {

// The hub with two empty games: one that it opens by name, and one behind a loading button.
class Hub : public GameTest {
 protected:
  Hub()
      : GameTest(Collection({{"knife", {{"Gameplay", 2, AddExitPanel}}}, {"wall", {{"Wall", 4, AddExitPanel}}}})) {}
};

}  // namespace tapyard::hub
