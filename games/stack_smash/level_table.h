/*
 * Describes towers as plain data in two stages. Rows for bands of levels hold groups of rings with
 * ranges, as the level table gives them; the later classes hold the single values of a tower and
 * the ranges of its pillar. The rows are aggregates filled by braces, while the later classes
 * start out empty and are filled through setters.
 */
#pragma once

#include "platform/platform.h"

namespace tapyard::stack_smash::inline ZudereZeved {

// The order matters, because PartCount uses the value of a kind as an index. A new kind needs its
// number of parts at the same place in that array.
enum class StackType { STACK_6_PARTS, STACK_8_PARTS, STACK_10_PARTS, STACK_12_PARTS, STACK_16_PARTS };

// STACK_10_PARTS has the value 2 and so gives 10. The index isn't checked, so the argument must be
// one of the named kinds.
constexpr int PartCount(StackType type) { return std::array{6, 8, 10, 12, 16}[size_t(type)]; }

// One group of like rings, as the level table gives it. The upper bound of their number is excluded; angles are
// in degrees.
struct StackConfig {
  // The table builder names these fields in its braces, which requires that they keep this order
  // and that the struct stays an aggregate, without constructors or private fields.
  int minStackNumber = 20, maxStackNumber = 20;
  // The type is written with its namespace because the method StackType below hides the plain name
  // inside this struct.
  stack_smash::StackType stackType = stack_smash::StackType::STACK_8_PARTS;
  Color stackColor = kWhite;
  float firstStackAngle = 0;
  // The sign gives the direction of the twist; the level table alternates it from group to group.
  int rotationChangeAmount = 2;
  // Parts are counted from 0, so each index must be below PartCount of the kind.
  std::vector<int> listIndexOfDeadlyPart{};

  int MinStackNumber() const { return minStackNumber; }
  int MaxStackNumber() const { return maxStackNumber; }
  stack_smash::StackType StackType() const { return stackType; }
  Color StackColor() const { return stackColor; }
  float FirstStackAngle() const { return firstStackAngle; }
  int RotationChangeAmount() const { return rotationChangeAmount; }
  // Refers to the list inside this config, so it is valid only as long as the config is.
  const std::vector<int>& ListIndexOfDeadlyPart() const { return listIndexOfDeadlyPart; }
};

// A band of levels, without `maxLevel` itself. The pillar's speeds are in degrees a second.
struct LevelConfig {
  // The table builder fills this struct by position. Swapping two fields of the same type, such as
  // two colours, would still compile but mix up their values.
  int minLevel = 0, maxLevel = 10;
  Color playerColor = kWhite, deadlyPartColor = kWhite;
  Color backgroundTopColor = kWhite, backgroundBottomColor = kWhite;
  float minCenterPillarRotatingSpeed = 30, maxCenterPillarRotatingSpeed = 100;
  float minCenterPillarRotatingTime = 30, maxCenterPillarRotatingTime = 60;
  // The builder leaves this empty when it adds a row, then appends the groups from first to last.
  std::vector<StackConfig> listStackConfig{};

  int MinLevel() const { return minLevel; }
  int MaxLevel() const { return maxLevel; }
  Color PlayerColor() const { return playerColor; }
  Color DeadlyPartColor() const { return deadlyPartColor; }
  Color BackgroundTopColor() const { return backgroundTopColor; }
  Color BackgroundBottomColor() const { return backgroundBottomColor; }
  float MinCenterPillarRotatingSpeed() const { return minCenterPillarRotatingSpeed; }
  float MaxCenterPillarRotatingSpeed() const { return maxCenterPillarRotatingSpeed; }
  float MinCenterPillarRotatingTime() const { return minCenterPillarRotatingTime; }
  float MaxCenterPillarRotatingTime() const { return maxCenterPillarRotatingTime; }
  const std::vector<StackConfig>& ListStackConfig() const { return listStackConfig; }
};

// A group as it was rolled for one tower.
class StackData {
 public:
  int StackNumber() const { return stackNumber_; }
  stack_smash::StackType StackType() const { return stackType_; }
  Color StackColor() const { return stackColor_; }
  const std::vector<int>& ListIndexOfDeadlyPart() const { return listIndexOfDeadlyPart_; }
  float StackAngle() const { return stackAngle_; }
  // A fraction is possible here, though the config gives whole numbers.
  float RotationChangeAmount() const { return rotationChangeAmount_; }

  void SetStackNumber(int stackNumber) { stackNumber_ = stackNumber; }
  void SetStackType(stack_smash::StackType stackType) { stackType_ = stackType; }
  void SetStackColor(Color stackColor) { stackColor_ = stackColor; }
  // The list is taken by value and moved in, so a caller can hand over a temporary without copying
  // its elements.
  void SetListIndexOfDeadlyPart(std::vector<int> listIndexOfDeadlyPart) {
    listIndexOfDeadlyPart_ = std::move(listIndexOfDeadlyPart);
  }
  void SetStackAngle(float stackAngle) { stackAngle_ = stackAngle; }
  void SetRotationChangeAmount(float rotationChangeAmount) { rotationChangeAmount_ = rotationChangeAmount; }

 private:
  // A group has no rings until its number is set.
  int stackNumber_ = 0;
  stack_smash::StackType stackType_ = stack_smash::StackType::STACK_8_PARTS;
  Color stackColor_ = kWhite;
  std::vector<int> listIndexOfDeadlyPart_;
  float stackAngle_ = 0, rotationChangeAmount_ = 0;
};

// The ranges of the pillar's turning: degrees a second, and seconds a phase.
class CenterPillarData {
 public:
  float MinRotatingSpeed() const { return minRotatingSpeed_; }
  float MaxRotatingSpeed() const { return maxRotatingSpeed_; }
  float MinRotatingTime() const { return minRotatingTime_; }
  float MaxRotatingTime() const { return maxRotatingTime_; }

  // The bounds are stored as given, so keeping the lower at or below the upper is up to the
  // caller.
  void SetMinRotatingSpeed(float speed) { minRotatingSpeed_ = speed; }
  void SetMaxRotatingSpeed(float speed) { maxRotatingSpeed_ = speed; }
  void SetMinRotatingTime(float time) { minRotatingTime_ = time; }
  void SetMaxRotatingTime(float time) { maxRotatingTime_ = time; }

 private:
  float minRotatingSpeed_ = 0, maxRotatingSpeed_ = 0, minRotatingTime_ = 0, maxRotatingTime_ = 0;
};

// Builds all rows anew on each call and returns them by value. They rise from level 1 without
// gaps, so a level from 1 to INT_MAX - 1 falls in exactly one row.
std::vector<LevelConfig> LevelTable();

}  // namespace tapyard::stack_smash::inline ZudereZeved
