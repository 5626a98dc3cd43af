/*
 * Builds the tables that the game manager reads to set up a stage: bands of normal stages, written
 * out row by row, and boss rows worked out by formula from a rank. Boss numbers and checkpoints
 * come from the same two constants, so they stay in step when either changes.
 */
#include "games/knife/stage_tables.h"

#include <climits>

namespace tapyard::knife {
namespace {

using enum LerpType;

constexpr int kBossEvery = 5, kLastBoss = 100;

// For each move the target picks one easing at random from the list that its stage was given.
const std::vector kSteady{Liner};
const std::vector kGentle{Liner, EaseOutQuad, EaseInOutQuad};
const std::vector kLively{Liner, EaseInQuad, EaseOutQuad, EaseInOutQuad, EaseInOutCubic};
const std::vector kSly{EaseInQuad, EaseOutQuad, EaseInCubic, EaseOutCubic, EaseInOutCubic};
const std::vector kWild{EaseInOutQuad, EaseInCubic, EaseOutCubic, EaseOutQuart, EaseInOutQuart, EaseInOutQuint};

struct Boss {
  const char *name, *picture;
};
constexpr Boss kBosses[] = {{"Big Zest", "orange"},     {"Sir Melon", "melon"},      {"Duke Donut", "donut"},
                            {"Old Tread", "tyre"},      {"Chief Cheddar", "cheese"}, {"Tick Tock", "clock"},
                            {"Captain Crust", "pizza"}, {"Baron Moon", "moon"},      {"Iron Cog", "cog"},
                            {"King Sunny", "sun"}};

}  // namespace

// Each group of three is a chance, a least count and an excluded upper count. The bands must meet
// without a gap, as a stage between two of them would get the last row.
std::vector<NormalStateConfig> NormalStages() {
  // clang-format off
  return {
      // stages     knives   speed      coins        stuck knives  obstacles    turns
      {1,  3,       5,  7,   70,  85,   0.9f, 1, 3,  0.0f, 0, 0,   0.0f, 0, 0,  kSteady},
      {3,  6,       6,  8,   80,  100,  0.8f, 1, 3,  0.7f, 1, 2,   0.0f, 0, 0,  kGentle},
      {6,  11,      7,  9,   90,  110,  0.8f, 1, 4,  0.8f, 1, 3,   0.3f, 1, 2,  kGentle},
      {11, 21,      7,  10,  100, 125,  0.8f, 2, 4,  0.9f, 1, 3,   0.5f, 1, 2,  kLively},
      {21, 36,      8,  10,  110, 140,  0.8f, 2, 4,  0.9f, 2, 4,   0.6f, 1, 2,  kLively},
      {36, 51,      8,  11,  120, 150,  0.8f, 2, 5,  1.0f, 2, 4,   0.7f, 1, 3,  kSly},
      {51, 76,      9,  12,  130, 160,  0.9f, 2, 5,  1.0f, 2, 4,   0.8f, 1, 3,  kSly},
      {76, INT_MAX, 10, 13,  140, 170,  0.9f, 3, 6,  1.0f, 2, 5,   0.9f, 1, 3,  kWild},
  };
  // clang-format on
}

// The ten bosses come round twice, each a little harder than the last.
std::vector<BossStateConfig> BossStages() {
  constexpr int kKinds = int(std::size(kBosses));
  std::vector<BossStateConfig> rows;
  // Ranks run from 0 to 19, for stages 5 to 100.
  for (int rank = 0; rank < kLastBoss / kBossEvery; ++rank) {
    const Boss& boss = kBosses[rank % kKinds];
    // Whole-number division makes the counts climb in steps. Rank 10 is stage 55, "Big Zest II":
    // 11 knives, a speed from 140 to 154, 4 coins, 2 stuck knives and 2 obstacles.
    rows.push_back({.BossSprite = fmt::format("knife/bosses/{}.svg", boss.picture),
                    .BossName = rank < kKinds ? boss.name : fmt::format("{} II", boss.name),
                    .FinishedState = (rank + 1) * kBossEvery,
                    .KnifeNumber = 9 + rank / 4,
                    .MinRotatingSpeed = 100 + 4 * rank,
                    .MaxRotatingSpeed = 115 + 4 * rank,
                    .CoinNumber = 3 + rank / 8,
                    .StaticKnifeNumber = (rank + 4) / 6,
                    .ObstacleNumber = 1 + rank / 7,
                    .LerpTypes = rank < 2    ? kGentle
                                 : rank < 7  ? kLively
                                 : rank < 14 ? kSly
                                             : kWild});
  }
  return rows;
}

// The stage after each boss.
std::vector<int> Checkpoints() {
  std::vector<int> stages;
  // Gives 6, 11 and so on up to 96; the last boss has no checkpoint after it.
  for (int boss = kBossEvery; boss < kLastBoss; boss += kBossEvery) stages.push_back(boss + 1);
  return stages;
}

}  // namespace tapyard::knife
