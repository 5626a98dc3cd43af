// Holds while the next ring is safe under the ball, or while fever will outlast the landing.
#include "games/stack_smash/ball.h"
#include "tools/driver/driver.h"

namespace tapyard::stack_smash {
namespace {

constexpr Vec2 kHoldSpot{360, 400};

class StackSmashPlayer : public tools::Player {
 public:
  void Move(tools::Driver& driver) override {
    if (Tuml_IngameManager::IsIn(IngameState::Ingame_Playing) && !FindObject("ExitNo"))
      return Hold(driver, IsSafe());
    Hold(driver, false);
    if (!driver.ClickAny({"ExitNo", "Revive", "Play"}) && driver.CanTap("Title")) driver.Tap(kHoldSpot);
  }

 private:
  static void Hold(tools::Driver& driver, bool down) {
    if (down != Finger().held) down ? driver.Press(kHoldSpot) : driver.Release();
  }

  // The ring turns on until the finger is felt, so a little to each side must be safe too.
  static bool IsSafe() {
    const Tuml_PlayerController& ball = *Tuml_PlayerController::Instance();
    Ref<StackController> ring;
    Tuml_IngameManager::Instance()->GetTopYAxisOfClosestPlatform(ring);
    if (!ring || ball.FeverLeft() > 0.1f) return true;
    constexpr std::array kAsides{-0.3f, 0.3f};
    return std::none_of(kAsides.begin(), kAsides.end(), [&](float aside) {
      return ring->PartNearest(ball.Owner().Position() + kRight * aside)->IsDeadlyPart();
    });
  }
};

}  // namespace

std::unique_ptr<tools::Player> MakePlayer() { return std::make_unique<StackSmashPlayer>(); }

}  // namespace tapyard::stack_smash
