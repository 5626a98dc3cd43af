// Holds the finger while no obstacle will stand in the cubes' way when they get there, and lets go otherwise.
#include "games/tree_shooter/level_flow.h"
#include "games/tree_shooter/scenes/scenes.h"
#include "games/tree_shooter/shooter.h"
#include "games/tree_shooter/trees.h"
#include "tools/driver/driver.h"

namespace tapyard::tree_shooter {
namespace {

constexpr Vec2 kHoldSpot{270, 520};
// The cubes fired before the next look, and how far either side of a post a cube must pass.
constexpr float kLookAhead = 0.14f, kBerth = 0.3f;

// The turn of an obstacle over the next `seconds`, by its own rule.
float TurnWithin(const Klv_RotateScript& turning, float seconds) {
  float now = LevelTime();
  switch (turning.rotType) {
    case RotationType::Normal: return turning.speed * seconds;
    case RotationType::Trignometric:
      return std::sin((now + seconds) * turning.RotationFrequency) * turning.AngleLimit -
             std::sin(now * turning.RotationFrequency) * turning.AngleLimit;
    case RotationType::rotateAndStop: {
      bool change = turning.change;
      float last = turning.lasttime, turn = 0;
      for (float time = now; time < now + seconds; time += kFixedStep) {
        if (time - last > 2) change = !change, last = time;
        if (change) turn += turning.speed * kFixedStep;
      }
      return turn;
    }
  }
  return 0;
}

// Whether the post lies clear of the shot's path from `from` to `to` seconds ahead.
bool StaysClear(const Object& post, const Klv_RotateScript& turning, Vec3 centre, float from, float to) {
  Vec3 offset = post.Position() - centre;
  float radius = glm::length(Vec2(offset.x, offset.z)), now = glm::degrees(std::atan2(offset.x, offset.z));
  float halfWidth = post.Get<BoxCollider>().size.x / 2;
  float berth = glm::degrees((halfWidth + kCubeSize / 2 + kBerth) / radius);
  for (float ahead = from; ahead <= to; ahead += 0.02f)
    if (std::abs(DeltaAngle(now + TurnWithin(turning, ahead), 180)) < berth) return false;
  return true;
}

bool PathIsClear(const Klv_Shooter& shooter) {
  Object& tree = *shooter.Owner().Parent();
  Object* obstacles = tree.FindChild("Obstacles");
  if (!obstacles || !obstacles->IsOn()) return true;
  float speed = shooter.Cubes->Get<Klv_Cuber>().speed;
  for (Klv_RotateScript* turning : obstacles->AllBelow<Klv_RotateScript>()) {
    for (Object* post : turning->Owner().Children()) {
      float radius =
          glm::length(Vec2(post->Position().x - tree.Position().x, post->Position().z - tree.Position().z));
      float arrival = (kShooterDistance - radius) / speed;
      if (!StaysClear(*post, *turning, tree.Position(), arrival - 0.05f, arrival + kLookAhead + 0.05f))
        return false;
    }
  }
  return true;
}

class TreeShooterPlayer : public tools::Player {
 public:
  void Move(tools::Driver& driver) override {
    Ref<Klv_Shooter> shooter = ActiveShooter();
    bool playing = shooter && Klv_InGameUi::Instance() && !Klv_InGameUi::Instance()->HasFailed() &&
                   !Klv_InGameUi::Instance()->win;
    // The finger as the game sees it, for a run of play may have let it go in between.
    bool holding = Finger().held;
    if (!playing) {
      if (holding) driver.Release();
      if (!driver.ClickAny({"NextLevel", "Restart", "Play", "ExitNo"})) driver.Frame();
      return;
    }
    bool clear = !shooter->allowShoot || PathIsClear(*shooter);
    if (clear && !holding) {
      driver.Press(kHoldSpot);
    } else if (!clear && holding) {
      driver.Release();
    } else {
      driver.Frame();
    }
  }
};

}  // namespace

std::unique_ptr<tools::Player> MakePlayer() { return std::make_unique<TreeShooterPlayer>(); }

}  // namespace tapyard::tree_shooter
