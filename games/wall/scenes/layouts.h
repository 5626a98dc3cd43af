#pragma once

#include "platform/platform.h"

namespace tapyard::wall {

inline constexpr int kLanes = 6;

// A wall and its blocks. The wall is open where the blocks stand, and in one more cell for the cube.
struct WallPlan {
  // How many blocks stand on each cell of the path, from left to right.
  std::string_view heights;
  int holeLane;
  // Above 0 the hole lies that far up the face of a column.
  int lift = 0;

  int Height(int lane) const { return heights[size_t(lane)] - '0'; }
  int HoleRow() const { return Height(holeLane) + lift + 1; }
};

std::span<const WallPlan> WallPlans();
// A cell's centre as its layout counts it. Row 0 is the floor.
Vec3 CellPlace(int lane, int row);
// A square outline that faces along z.
Mesh Outline(float size, float thickness, float depth);
Object& MakeTiles(Object& parent, const WallPlan& plan, const SharedMaterial& skin);
Object& MakeWall(Object& parent, const WallPlan& plan, const SharedMaterial& skin);

}  // namespace tapyard::wall
