// Waits for the ball to settle, and lobs it so that it drops into the middle of the next rim.
#include "games/basket/ball.h"
#include "games/basket/baskets.h"
#include "games/basket/camera_follow.h"
#include "tools/driver/driver.h"

namespace tapyard::basket {
namespace {

constexpr Vec2 kGrip{360, 700};

class BasketPlayer : public tools::Player {
 public:
  void Move(tools::Driver& driver) override {
    if (driver.ClickAny({"ExitNo", "Play", "Restart"})) return;
    auto* ball = FindFirst<HprBallController>();
    if (!ball || ball->isShot || *HprCameraFollow::cameraIsMove) return;
    // The first basket with an enabled collider is the target. The drag runs opposite to the
    // wanted flight, hence the minus, and with no such basket nothing happens.
    for (HprBasketController* basket : FindAll<HprBasketController>())
      if (basket->coll->IsEnabled()) return driver.Drag(kGrip, kGrip - PullFor(*ball, basket->Owner()), 24);
  }

 private:
  static Vec2 PullFor(const HprBallController& ball, const Object& basket) {
    constexpr float kDrop = 1.3f;
    const Body2D& body = ball.Owner().Get<Body2D>();
    Vec2 way(basket.Position() - ball.Owner().Position());
    // This launch speed peaks kDrop above the rim: with gravity 10 and a rim 3.7 higher, the
    // square root of 2 * 10 * 5 gives 10. The max keeps the root real when the rim lies far below.
    float gravity = -kGravity.y * body.gravityScale, up = std::sqrt(2 * gravity * std::max(0.f, way.y + kDrop));
    float seconds = up / gravity + std::sqrt(2 * kDrop / gravity);
    // Velocity times mass over one fixed step is the force that gives it in that step.
    return Vec2(way.x / seconds, up) * body.mass / kFixedStep / ball.power;
  }
};

}  // namespace

std::unique_ptr<tools::Player> MakePlayer() { return std::make_unique<BasketPlayer>(); }

}  // namespace tapyard::basket
