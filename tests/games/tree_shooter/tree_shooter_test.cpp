#include "games/tree_shooter/level_flow.h"
#include "games/tree_shooter/scenes/scenes.h"
#include "tests/support/game_test.h"

namespace tapyard::tree_shooter {

std::unique_ptr<tools::Player> MakePlayer();

namespace {

class TreeShooter : public GameTest {
 protected:
  TreeShooter() : GameTest("tree_shooter", Scenes(), MakePlayer) {}
};

TEST_F(TreeShooter, ThePlayerWinsThreeLevels) {
  StartAndEnter();
  ASSERT_TRUE(driver->PlayUntil([] { return prefs::GetInt(kLevelKey) == 3; }, 600));
}

}  // namespace
}  // namespace tapyard::tree_shooter
