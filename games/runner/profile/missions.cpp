/*
 * Five kinds of mission share one base, which draws the target and reward and writes and reads the
 * numbers. A new mission comes from the factory and gets its values either from Created or from
 * Deserialize. RunStart then resets what must not carry over into a run, and RunTick moves
 * progress on from what the track manager reports. Pickups, jumps and slides add up over several
 * runs, while distance and multiplier begin each run at 0.
 */
#include "games/runner/profile/missions.h"

#include "games/runner/character/controller.h"
#include "games/runner/track/track_manager.h"

namespace tapyard::runner {
namespace {

class SingleRunMission : public MissionBase {
  bool HaveProgressBar() const override { return false; }
  void Created() override { DrawTarget({500, 1000, 1500, 2000}); }
  MissionType GetMissionType() const override { return MissionType::SINGLE_RUN; }
  std::string GetMissionDesc() const override { return "Run " + AsInteger(max) + "m in a single run"; }
  void RunStart(const TrackManager&) override { progress = 0; }
  void RunTick(const TrackManager& manager) override { progress = manager.worldDistance(); }
};

class PickupMission : public MissionBase {
  void Created() override { DrawTarget({1000, 2000, 3000, 4000}); }
  MissionType GetMissionType() const override { return MissionType::PICKUP; }
  std::string GetMissionDesc() const override { return fmt::format("Pickup {} fishbones", max); }
  // Progress stays, so fishbones add up over runs; just the count to compare with starts over.
  void RunStart(const TrackManager&) override { previousCoinAmount = 0; }

  void RunTick(const TrackManager& manager) override {
    int coins = manager.characterController->coins;
    // The exchange stores the new count and yields the old one, so counts of 3, 3 and 7 add 3, 0
    // and 4.
    progress += float(coins - std::exchange(previousCoinAmount, coins));
  }

  int previousCoinAmount = 0;
};

class BarrierJumpMission : public MissionBase {
  static constexpr size_t k_HitColliderCount = 8;
  static constexpr Vec3 k_CharacterColliderSizeOffset{-0.3f, 2, -0.3f};

  void Created() override { DrawTarget({20, 50, 75, 100}); }
  MissionType GetMissionType() const override { return MissionType::OBSTACLE_JUMP; }
  std::string GetMissionDesc() const override { return "Jump over " + AsInteger(max) + " barriers"; }
  void RunStart(const TrackManager&) override { m_Previous = {}; }

  // The box hangs below the track, so only a barrier whose collider reaches into the ground counts.
  void RunTick(const TrackManager& manager) override {
    const CharacterInputController& runner = *manager.characterController;
    if (!runner.isJumping()) return;
    // The box is 0.3 narrower and shorter than the runner's collider but 2 higher, and its centre
    // lies half its height below the runner.
    Vec3 size = runner.characterCollider->collider().size + k_CharacterColliderSizeOffset;
    std::vector<Collider3D*> hits = OverlapBox(runner.Owner().Position() - kUp * size.y * 0.5f, size);
    hits.resize(std::min(hits.size(), k_HitColliderCount));
    // One jump spends several ticks above the same barrier; m_Previous holds the barrier counted
    // last, so that it counts once.
    for (Collider3D* hit : hits)
      if (Ref<HplObstacle> barrier = hit->Owner().TryGet<AllLaneObstacle>())
        if (std::exchange(m_Previous, barrier) != barrier) ++progress;
  }

  Ref<HplObstacle> m_Previous;
};

class SlidingMission : public MissionBase {
  void Created() override { DrawTarget({20, 30, 75, 150}); }
  MissionType GetMissionType() const override { return MissionType::SLIDING; }
  std::string GetMissionDesc() const override { return "Slide for " + AsInteger(max) + "m"; }
  void RunStart(const TrackManager& manager) override { m_PreviousWorldDist = manager.worldDistance(); }

  void RunTick(const TrackManager& manager) override {
    if (manager.characterController->isSliding()) progress += manager.worldDistance() - m_PreviousWorldDist;
    // This is updated while running too, or the next slide would be credited with the metres
    // before it: 100, 104 running, 107 sliding adds 3.
    m_PreviousWorldDist = manager.worldDistance();
  }

  float m_PreviousWorldDist = 0;
};

class MultiplierMission : public MissionBase {
  bool HaveProgressBar() const override { return false; }
  void Created() override { DrawTarget({3, 5, 8, 10}); }
  MissionType GetMissionType() const override { return MissionType::MULTIPLIER; }
  std::string GetMissionDesc() const override { return "Reach a x" + AsInteger(max) + " multiplier"; }
  void RunStart(const TrackManager&) override { progress = 0; }
  // The highest multiplier of the run stands, even when the current one drops.
  void RunTick(const TrackManager& manager) override { progress = std::max(progress, float(manager.multiplier())); }
};

}  // namespace

// The format alone would round, and show 1499.7 as 1500 instead of 1499.
std::string AsInteger(float value) { return fmt::format("{:.0f}", std::trunc(value)); }

// The new mission has a max of 0 until Created or Deserialize is called on it.
std::shared_ptr<MissionBase> MissionBase::GetNewMissionFromType(MissionType type) {
  switch (type) {
    case MissionType::SINGLE_RUN: return std::make_shared<SingleRunMission>();
    case MissionType::PICKUP: return std::make_shared<PickupMission>();
    case MissionType::OBSTACLE_JUMP: return std::make_shared<BarrierJumpMission>();
    case MissionType::SLIDING: return std::make_shared<SlidingMission>();
    case MissionType::MULTIPLIER: return std::make_shared<MultiplierMission>();
    default: return nullptr;
  }
}

void MissionBase::DrawTarget(std::array<float, 4> targets) {
  // One index picks both values, so a higher target pays more: the third single-run target, 1500,
  // pays 3.
  int index = RandomInt(0, int(targets.size()));
  max = targets[size_t(index)];
  reward = index + 1;
  progress = 0;
}

// The kind is not written here; WriteLists puts it in front, since the reader needs it to make the
// object.
void MissionBase::Serialize(SaveWriter& writer) const {
  writer.Real(progress);
  writer.Real(max);
  writer.Int(reward);
}

// A mission that could never be completed would hold its slot for good, so it is drawn anew.
void MissionBase::Deserialize(SaveReader& reader) {
  progress = reader.Real();
  max = reader.Real();
  reward = std::max(0, reader.Int());
  // Real restores raw bits, which may be an infinity or no number at all.
  if (!std::isfinite(progress) || progress < 0) progress = 0;
  // Created also replaces the progress and reward just read. A max of 0 would make isComplete
  // divide by zero.
  if (!std::isfinite(max) || max <= 0) Created();
}

}  // namespace tapyard::runner
