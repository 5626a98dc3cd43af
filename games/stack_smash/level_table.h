#pragma once

#include "platform/platform.h"

namespace tapyard::stack_smash::inline ZudereZeved {

enum class StackType { STACK_6_PARTS, STACK_8_PARTS, STACK_10_PARTS, STACK_12_PARTS, STACK_16_PARTS };

constexpr int PartCount(StackType type) { return std::array{6, 8, 10, 12, 16}[size_t(type)]; }

// One group of like rings. The upper bound of their number is excluded; angles are in degrees.
struct StackConfig {
  int MinStackNumber = 20, MaxStackNumber = 20;
  stack_smash::StackType StackType = StackType::STACK_8_PARTS;
  Color StackColor = kWhite;
  float FirstStackAngle = 0;
  int RotationChangeAmount = 2;
  std::vector<int> ListIndexOfDeadlyPart{};
};

// A band of levels, without `MaxLevel` itself. The pillar's speeds are in degrees a second.
struct LevelConfig {
  int MinLevel = 0, MaxLevel = 10;
  Color PlayerColor = kWhite, DeadlyPartColor = kWhite;
  Color BackgroundTopColor = kWhite, BackgroundBottomColor = kWhite;
  float MinCenterPillarRotatingSpeed = 30, MaxCenterPillarRotatingSpeed = 100;
  float MinCenterPillarRotatingTime = 30, MaxCenterPillarRotatingTime = 60;
  std::vector<StackConfig> ListStackConfig{};
};

// A group as it was rolled for one tower.
struct StackData {
  int StackNumber;
  stack_smash::StackType StackType;
  Color StackColor;
  std::vector<int> ListIndexOfDeadlyPart;
  float StackAngle, RotationChangeAmount;
};

struct CenterPillarData {
  float MinRotatingSpeed, MaxRotatingSpeed, MinRotatingTime, MaxRotatingTime;
};

std::vector<LevelConfig> LevelTable();

}  // namespace tapyard::stack_smash::inline ZudereZeved
