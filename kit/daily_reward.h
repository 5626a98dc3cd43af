#pragma once

#include "platform/platform.h"

namespace tapyard::kit {

// Keeps the time at which the next free coins may be taken.
class DailyReward : public Component {
 public:
  // The stored form counts in these from the year 1, which is more than a Date can hold.
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
  using Instant = std::chrono::sys_time<Ticks>;

  static constexpr const char* NextRewardTimePPK = "DIVORUVUDAV_DAILY_REWARD_TIME";

  int rewardHours = 6, rewardMinutes = 0, rewardSeconds = 0;
  int minRewardValue = 50, maxRewardValue = 100;

  // Now, if no time is stored or the stored one cannot be read.
  Instant GetNextRewardTime() const;
  Instant NextRewardTime() const { return GetNextRewardTime(); }
  Ticks TimeUntilNextReward() const;
  bool CanRewardNow() const { return TimeUntilNextReward() <= Ticks(0); }
  int GetRandomReward() const { return RandomInt(minRewardValue, maxRewardValue + 1) / 5 * 5; }
  void ResetNextRewardTime();
  void SaveNextRewardTime(Instant time);

  // For the reward's button: "Grap" when it is due, or else the wait, such as 5:3:9.
  std::string Caption() const;
};

}  // namespace tapyard::kit
