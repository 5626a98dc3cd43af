// Jumps what is low, slides under what hangs, keeps out of blocked lanes, and otherwise follows the fishbones.
#include "games/runner/character/controller.h"
#include "games/runner/track/coins.h"
#include "games/runner/track/track_manager.h"
#include "tools/driver/driver.h"

namespace tapyard::runner {
namespace {

class RunnerPlayer : public tools::Player {
 public:
  void Move(tools::Driver& driver) override {
    Ref<TrackManager> track = TrackManager::Instance();
    if (!track || !track->isMoving()) {
      driver.ClickAny({"ExitNo", "Accept", "Start", "DeleteNo", "SettingsClose", "ShopClose", "Claim",
                       "MissionsClose", "ScoresClose", "Run", "Resume", "PremiumForLife", "EndRun", "RunAgain"});
      return;
    }
    Vec2 swipe = Decide(*track);
    if (swipe != Vec2(0)) driver.Drag(kSwipeSpot, kSwipeSpot + swipe * 60.f, 1);
    else if (FindObject("ExitPanel")) driver.Click("ExitNo");
  }

 private:
  static constexpr Vec2 kSwipeSpot{360, 200};

  static Vec2 Decide(const TrackManager& track) {
    const CharacterInputController& runner = *track.characterController;
    Vec3 body = runner.characterCollider->Owner().Position();
    auto laneOf = [&](const Object& object) { return int(std::lround(object.Position().x / track.laneOffset)); };
    // Scores for the left, middle and right lanes. Walls subtract, fishbones add, and the highest
    // score wins.
    std::map<int, float> worth{{-1, 0}, {0, 0}, {1, 0}};
    for (HplObstacle* obstacle : FindAll<HplObstacle>()) {
      const Object& object = obstacle->Owner();
      // A missile comes to meet the runner, so its own speed shortens the time left.
      float closing = track.speed() + (object.TryGet<Missile>() ? Missile::k_Speed : 0);
      float seconds = (object.Position().z - body.z) / closing;
      if (seconds < -0.12f || seconds > 0.8f) continue;
      Bounds bounds = object.Get<BoxCollider>().WorldBounds();
      // A box from 0 to 0.8 is low and one from 0.6 to 2 hangs, but one from 0 to 2 is neither and
      // counts as a wall. A jump or slide is returned at once, before any lane is weighed.
      bool isLow = bounds.max.y<1, hangs = bounds.min.y> 0.5f, isDue = seconds > 0.1f && seconds < 0.45f;
      if (isLow && isDue && !runner.isJumping()) return {0, 1};
      if (hangs && isDue && !runner.isSliding()) return {0, -1};
      if (!isLow && !hangs) worth[laneOf(object)] -= seconds < 0.3f ? 1000 : 100;
    }
    for (Coin* coin : FindAll<Coin>())
      if (float ahead = coin->Owner().Position().z - body.z; ahead > 2 && ahead < 7)
        worth[laneOf(coin->Owner())] += 1;
    int lane = laneOf(runner.characterCollider->Owner());
    // Between lanes no new sidestep starts, so a swipe is finished before the next is chosen.
    if (std::abs(body.x - float(lane) * track.laneOffset) > 0.01f) return {};
    // The half point breaks ties in favour of staying, yet a single fishbone elsewhere still
    // outweighs it.
    worth[lane] += 0.5f;
    int best =
        std::max_element(worth.begin(), worth.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    int step = std::clamp(best - lane, -1, 1);
    // The best lane may be two away, with a wall within 0.3 seconds in the one between. The step
    // is then dropped, unless the present lane has a wall coming too.
    bool crossesDanger = worth[lane + step] < -500 && worth[lane] > -50;
    return {crossesDanger ? 0 : step, 0};
  }
};

}  // namespace

std::unique_ptr<tools::Player> MakePlayer() { return std::make_unique<RunnerPlayer>(); }

}  // namespace tapyard::runner
