#pragma once

#include "games/runner/profile/save_records.h"

namespace tapyard::runner {

class TrackManager;

enum class MissionType { SINGLE_RUN, PICKUP, OBSTACLE_JUMP, SLIDING, MULTIPLIER, MAX };

// A goal that runs make progress toward, and that pays premium coins when it is claimed.
class MissionBase {
 public:
  // None for a number that is no kind.
  static std::shared_ptr<MissionBase> GetNewMissionFromType(MissionType type);
  virtual ~MissionBase() = default;

  float progress = 0, max = 0;
  int reward = 0;

  bool isComplete() const { return progress / max >= 1; }
  virtual bool HaveProgressBar() const { return true; }
  // Draws the target, and with it the reward.
  virtual void Created() = 0;
  virtual MissionType GetMissionType() const = 0;
  virtual std::string GetMissionDesc() const = 0;
  virtual void RunStart(const TrackManager& manager) = 0;
  virtual void RunTick(const TrackManager& manager) = 0;

  void Serialize(SaveWriter& writer) const;
  void Deserialize(SaveReader& reader);

 protected:
  void DrawTarget(std::array<float, 4> targets);
};

// Without its fraction.
std::string AsInteger(float value);

}  // namespace tapyard::runner
