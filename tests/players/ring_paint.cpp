// Shoots when the pieces that will pass the line of fire while the ball flies are all still bare.
#include "games/ring_paint/game_manager.h"
#include "games/ring_paint/rings.h"
#include "games/ring_paint/scenes/scenes.h"
#include "tools/driver/driver.h"

namespace tapyard::ring_paint {
namespace {

constexpr Vec2 kShootSpot{360, 640};
// The line of fire meets the pole's rings at this yaw, seen from the pole.
constexpr float kLineYaw = 180;

class RingPaintPlayer : public tools::Player {
 public:
  void Move(tools::Driver& driver) override {
    Ref<Qor_GameManager> manager = Qor_GameManager::Instance();
    if (!manager || !manager->CanShoot() || FindObject("ExitNo")) {
      driver.ClickAny({"ExitNo", "Resume", "Revive", "Play", "Next", "Restart"});
      return;
    }
    Ref<Object> pole = manager->rotatorTrans;
    float height = pole->Position().y, yaws[3]{pole->Angles().y};
    for (int frame = 1; frame < 3; ++frame) {
      driver.Frame();
      if (!pole || !Qor_GameManager::Instance() || !Qor_GameManager::Instance()->CanShoot()) return;
      yaws[frame] = pole->Angles().y;
    }
    float turn = DeltaAngle(yaws[1], yaws[2]), earlier = DeltaAngle(yaws[0], yaws[1]);
    bool settled = std::abs(pole->Position().y - height) < 1e-3f;
    if (settled && IsClear(*pole, turn, std::abs(turn - earlier))) driver.Tap(kShootSpot);
  }

 private:
  // The turn is in degrees a frame. A pole that changes its pace gets a wider berth.
  static bool IsClear(const Object& pole, float turn, float change) {
    Object* top = TopRing(pole);
    if (!top) return false;
    auto& ring = top->Get<Qor_RingController>();
    constexpr float kFlightFrames = 11;
    float berth = 7 + 6 * change * kFlightFrames, now = kLineYaw - pole.Angles().y;
    float soon = now - turn * kFlightFrames, from = std::min(now, soon) - berth, to = std::max(now, soon) + berth;
    for (float yaw = from; yaw <= to; yaw += 2) {
      int index = int(std::floor(Repeat(yaw, 360) / (360.f / kPieceCount))) % kPieceCount;
      if (ring.ringPieceControls[size_t(index)]->IsPainted()) return false;
    }
    return true;
  }

  static Object* TopRing(const Object& pole) {
    Object* top = nullptr;
    for (Object* ring : pole.Children())
      if (!top || ring->Position().y > top->Position().y) top = ring;
    return top;
  }
};

}  // namespace

std::unique_ptr<tools::Player> MakePlayer() { return std::make_unique<RingPaintPlayer>(); }

}  // namespace tapyard::ring_paint
