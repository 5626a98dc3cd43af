// Throws when nothing on the rim will be in the way for as long as the knife is in the air.
#include "games/knife/knives.h"
#include "games/knife/target.h"
#include "tools/driver/driver.h"

namespace tapyard::knife {
namespace {

constexpr Vec2 kThrowSpot{360, 300};

class KnifePlayer : public tools::Player {
 public:
  void Move(tools::Driver& driver) override {
    Ref<SpndGameManager> manager = SpndGameManager::Instance();
    if (!manager || !manager->CanThrow()) {
      driver.ClickAny({"Play", "Revive", "Restart", "Back", "ExitNo"});
      return;
    }
    Ref<Object> target = manager->targetControl->Owner();
    float before = target->Angles().z;
    driver.Wait(0.1f);
    if (!target) return;
    float now = target->Angles().z;
    driver.Frame();
    if (!target || !IsClear(*target, DeltaAngle(now, target->Angles().z), DeltaAngle(before, now) / 6)) return;
    driver.Tap(kThrowSpot);
    lastThrow_ = RealTime();
  }

 private:
  // The turn is in degrees a frame. A target that is changing its pace gets a wider berth, and a long wait
  // makes it settle for a narrower gap.
  bool IsClear(const Object& target, float turn, float earlierTurn) const {
    constexpr int kFlightFrames = 6;
    float berth = Lerp(15.f, 5.f, (RealTime() - lastThrow_ - 4) / 20) + 4 * std::abs(turn - earlierTurn);
    for (Object* thing : target.Children()) {
      if (!thing->IsOn() || thing->Layer() == kCoinLayer) continue;
      float angle = AngleOf(Vec2(thing->Position() - target.Position()));
      for (int frame = 1; frame <= kFlightFrames; ++frame)
        if (std::abs(DeltaAngle(angle + turn * float(frame), 270)) < berth) return false;
    }
    return true;
  }

  float lastThrow_ = 0;
};

}  // namespace

std::unique_ptr<tools::Player> MakePlayer() { return std::make_unique<KnifePlayer>(); }

}  // namespace tapyard::knife
