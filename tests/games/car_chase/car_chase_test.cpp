#include "games/car_chase/car.h"
#include "games/car_chase/game_controller.h"
#include "games/car_chase/scenes/scenes.h"
#include "tests/support/game_test.h"

namespace tapyard::car_chase {

std::unique_ptr<tools::Player> MakePlayer();

namespace {

class CarChase : public GameTest {
 protected:
  CarChase() : GameTest("car_chase", Scenes(), MakePlayer) {}
};

TEST_F(CarChase, BearsRandomInput) { ExpectToBearRandomInput(); }

}  // namespace
}  // namespace tapyard::car_chase
