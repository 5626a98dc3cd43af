#pragma once

#include "kit/easing.h"
#include "platform/platform.h"

namespace tapyard::knife {

using kit::LerpType;

// A band of stage numbers. Every upper bound is excluded; speeds are in degrees a second.
struct NormalStateConfig {
  int MinState, MaxState;
  int MinKnifeNumber, MaxKnifeNumber;
  int MinTargetRotatingSpeed, MaxTargetRotatingSpeed;
  float CoinFrequency;
  int minCoinNumber, maxCoinNumber;
  float StaticKnifeFrequency;
  int minStaticKnifeNumber, maxStaticKnifeNumber;
  float ObstacleFrequency;
  int minObstacleNumber, maxObstacleNumber;
  std::vector<LerpType> LerpTypes;
};

// The boss that follows stage `FinishedState`, and is played under that same number.
struct BossStateConfig {
  Picture BossSprite;
  std::string BossName;
  int FinishedState, KnifeNumber;
  int MinRotatingSpeed, MaxRotatingSpeed;
  int CoinNumber, StaticKnifeNumber, ObstacleNumber;
  std::vector<LerpType> LerpTypes;
};

std::vector<NormalStateConfig> NormalStages();
// In rising order.
std::vector<BossStateConfig> BossStages();
std::vector<int> Checkpoints();

}  // namespace tapyard::knife
