// Rolls toward the nearest gap of the next ring of walls.
#include "games/tube_runner/game_controller.h"
#include "tools/driver/driver.h"

namespace tapyard::tube_runner {
namespace {

class TubePlayer : public tools::Player {
 public:
  void Move(tools::Driver& driver) override {
    auto* game = FindFirst<ZphGameController>();
    if (game && !game->isGameOver && !game->isPaused && !FindObject("ExitPanel")) return Steer(driver, *game);
    if (Finger().held) return driver.Release();
    if (!driver.ClickAny({"ExitNo", "Resume", "Continue", "Restart", "StartGame"})) driver.ClickAny({"NextStage"});
  }

 private:
  static void Steer(tools::Driver& driver, const ZphGameController& game) {
    // A released turn runs on for a few frames.
    float coast = game.rotateDirection * game.rotateSpeed * 3.5f * FrameTime();
    // Subtracting the coast releases early: with a gap 20 degrees off and 18 still to run, only 2
    // remain, which is inside the dead band of 3.
    float turn = TurnToGap(*game.playerController) - coast;
    Vec2 spot{turn > 0 ? 560 : 160, 400};
    if (std::abs(turn) > 3) Finger().held ? driver.Move(spot) : driver.Press(spot);
    else if (Finger().held) driver.Release();
  }

  static float TurnToGap(const Object& rig) {
    for (ZphSection* section : FindAll<ZphSection>()) {
      // Rings more than 2 units behind no longer matter. The first one past this test decides
      // alone, so the order of FindAll counts.
      if (section->Owner().Position().z < rig.Position().z - 2) continue;
      float nearest = 180;
      for (const Ref<Object>& wall : section->walls) {
        float turn = DeltaAngle(rig.Angles().z, wall->Angles().z);
        // An inactive wall is a gap. Sizes are compared but the sign is kept, so gaps at -40 and
        // 25 give 25, and a ring without gaps leaves 180.
        if (!wall->IsActive() && std::abs(turn) < std::abs(nearest)) nearest = turn;
      }
      return nearest;
    }
    return 0;
  }
};

}  // namespace

std::unique_ptr<tools::Player> MakePlayer() { return std::make_unique<TubePlayer>(); }

}  // namespace tapyard::tube_runner
