// Takes hold of each anchor as it passes, and lets go when the ship points past the next one.
#include "games/sling_flight/game_controller.h"
#include "tools/driver/driver.h"

namespace tapyard::sling_flight {
namespace {

constexpr Vec2 kHoldSpot{360, 200};
constexpr float kSafeWidth = 9;

class SlingPlayer : public tools::Player {
 public:
  void Move(tools::Driver& driver) override {
    auto* ship = FindFirst<Aerl_PlayerController>();
    bool flying = ship && Variables().gameHasStarted && !ship->gc->HasFlightEnded();
    bool hold = flying && WantsToHold(*ship);
    // The finger changes only when the wish does. Menus wait until it is up, since a held finger
    // is released first.
    if (hold != Finger().held) hold ? driver.Press(kHoldSpot) : driver.Release();
    else if (!flying) driver.ClickAny({"ExitNo", "GotIt", "SettingsBack", "Play", "Restart", "ClosePanel", "Back"});
  }

 private:
  bool WantsToHold(const Aerl_PlayerController& ship) {
    Ref<Object> anchor = ship.Owner().Get<Aerl_AnchorSeeking>().selectedTarget;
    if (!anchor) return false;
    Vec2 place(ship.Owner().Position()), heading(ship.Owner().Up()), toAnchor = Vec2(anchor->Position()) - place;
    if (ship.anchored) {
      // Remembered while attached, so that the anchor just let go is not seized again.
      lastAnchor_ = anchor;
      return !IsWayClear(place, heading, Vec2(anchor->Position()));
    }
    // Grabs once the anchor is abeam or behind, where the dot product falls below 0.3, or when it
    // is within 3 units.
    return anchor != lastAnchor_ && (glm::dot(toAnchor, heading) < 0.3f || glm::length(toAnchor) < 3);
  }

  static bool IsWayClear(Vec2 place, Vec2 heading, Vec2 anchor) {
    if (heading.y < 0.5f || std::abs(place.x) > kSafeWidth) return false;
    for (Object* next : FindAllTagged(kAnchorTag)) {
      if (next->Position().y <= anchor.y) continue;
      // The point where the straight path comes nearest to the next anchor. It must pass close
      // enough to catch but not so close as to hit.
      Vec2 closest = place + heading * glm::dot(Vec2(next->Position()) - place, heading);
      float berth = glm::distance(closest, Vec2(next->Position()));
      return berth > 2.2f && berth < 5 && std::abs(closest.x) < kSafeWidth;
    }
    // With no higher anchor, projects the path 22 units above this one. From x 2 at the anchor's
    // height, heading (0.6, 0.8) leads to 18.5, so the hold goes on.
    return std::abs(place.x + heading.x / heading.y * (anchor.y + 22 - place.y)) < kSafeWidth;
  }

  Ref<Object> lastAnchor_;
};

}  // namespace

std::unique_ptr<tools::Player> MakePlayer() { return std::make_unique<SlingPlayer>(); }

}  // namespace tapyard::sling_flight
