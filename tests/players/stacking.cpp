// Drops each slab as it passes over the tower, but now and then a little early.
#include "games/stacking/game_controller.h"
#include "tools/driver/driver.h"

namespace tapyard::stacking {
namespace {

class StackingPlayer : public tools::Player {
 public:
  void Move(tools::Driver& driver) override {
    auto* game = FindFirst<PlbGameController>();
    if (game && game->towerObject && !game->isPaused && !FindObject("ExitPanel")) {
      if (game->startDelay <= 0 && IsTime(*game)) driver.Tap({360, 400});
    } else if (!driver.ClickAny({"ExitNo", "Resume", "Restart", "StartGame"})) {
      driver.ClickAny({"NextStage"});
    }
  }

 private:
  // The press lands after the next frame's slide.
  static bool IsTime(const PlbGameController& game) {
    int axis = game.SlideAxis();
    float next = std::cos((game.movePhase + FrameTime()) * game.currentMoveSpeed) * game.moveRange;
    bool isSloppy = game.score % 12 < 3;
    float aim = game.previoustowerObject->Position()[axis] + (isSloppy ? (game.score % 4 < 2 ? 0.13f : -0.13f) : 0);
    return std::abs(next - aim) < game.minimumSliceSize / 2;
  }
};

}  // namespace

std::unique_ptr<tools::Player> MakePlayer() { return std::make_unique<StackingPlayer>(); }

}  // namespace tapyard::stacking
