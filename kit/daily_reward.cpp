#include "kit/daily_reward.h"

#include <charconv>

namespace tapyard::kit {
namespace {

using namespace std::chrono;

// A stored time is a count of ticks under two bits that give its kind.
constexpr uint64_t kLocalBit = 1ull << 63, kUtcBit = 1ull << 62;
constexpr DailyReward::Instant kYearOne = sys_days(1y / 1 / 1);

DailyReward::Instant Present() { return floor<DailyReward::Ticks>(Now()); }

// Takes the reading of a wall clock in this device's zone to the instant that it means.
DailyReward::Instant FromWallClock(DailyReward::Instant reading) {
  std::time_t seconds = floor<std::chrono::seconds>(reading).time_since_epoch().count();
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  parts.tm_isdst = -1;
  return reading + std::chrono::seconds(std::mktime(&parts) - seconds);
}

}  // namespace

DailyReward::Instant DailyReward::GetNextRewardTime() const {
  std::string text = prefs::GetText(NextRewardTimePPK);
  int64_t packed = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), packed);
  if (error != std::errc() || end != text.data() + text.size()) return Present();
  Instant time = kYearOne + Ticks(uint64_t(packed) & (kUtcBit - 1));
  return uint64_t(packed) & (kLocalBit | kUtcBit) ? time : FromWallClock(time);
}

DailyReward::Ticks DailyReward::TimeUntilNextReward() const { return NextRewardTime() - Present(); }

void DailyReward::ResetNextRewardTime() {
  SaveNextRewardTime(Present() + hours(rewardHours) + minutes(rewardMinutes) + seconds(rewardSeconds));
}

void DailyReward::SaveNextRewardTime(Instant time) {
  prefs::SetText(NextRewardTimePPK, std::to_string(int64_t(uint64_t((time - kYearOne).count()) | kLocalBit)));
}

std::string DailyReward::Caption() const {
  if (CanRewardNow()) return "Grap";
  int64_t left = floor<seconds>(TimeUntilNextReward()).count();
  return fmt::format("{}:{}:{}", left / 3600 % 24, left / 60 % 60, left % 60);
}

}  // namespace tapyard::kit
