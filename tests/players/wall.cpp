// Rolls toward the hole of the wall that is coming, one roll at a time.
#include "games/wall/cube.h"
#include "tools/driver/driver.h"

namespace tapyard::wall {
namespace {

class WallPlayer : public tools::Player {
 public:
  void Move(tools::Driver& driver) override {
    if (!IsGame(Brk_GameState::Playing) || FindObject("ExitNo")) {
      driver.ClickAny({"Play", "Revive", "Restart", "Back", "ExitNo"});
      return;
    }
    const Brk_PlayerController& cube = *Brk_PlayerController::Instance();
    if (!cube.CanRoll() || !cube.meshRender->IsEnabled()) return;
    if (float side = SideToRoll(cube.Owner().Position(), Hole()); side != 0) driver.Tap({360 + 200 * side, 400});
  }

 private:
  // Where the hole will be once its wall has grown.
  static Vec3 Hole() {
    Object& piece = Manager().CurrentWallHoles().Wall->Child(0);
    return kTilesPlace + piece.LocalPosition() + piece.Child("Hole").LocalPosition();
  }

  // In the hole's lane, rolling toward a column climbs it and rolling away from it goes down.
  static float SideToRoll(Vec3 cube, Vec3 hole) {
    Vec3 way = glm::sign(glm::round(hole - cube));
    return way.x != 0 ? way.x : BlockBeside(cube, kRight) ? way.y : -way.y;
  }
};

}  // namespace

std::unique_ptr<tools::Player> MakePlayer() { return std::make_unique<WallPlayer>(); }

}  // namespace tapyard::wall
