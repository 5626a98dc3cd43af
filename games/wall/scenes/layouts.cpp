/*
 * Turns a WallPlan into two sets of blocks that fit together. MakeTiles fills a lane from the
 * floor up to its height, and MakeWall fills what is left above, except for the hole. Both place
 * their blocks with CellPlace and read the same heights, so they agree as long as they are given
 * the same plan.
 */
#include "games/wall/scenes/layouts.h"

#include "games/wall/game_manager.h"

namespace tapyard::wall {
namespace {

// The hole has to lie within rows 1 to 5 to be framed by the wall. The highest in the plans is row
// 4, above a column of 3.
constexpr int kWallRows = 5;

// clang-format off
constexpr WallPlan kPlans[] = {
    // Flat.
    {"000000", 1}, {"000000", 3}, {"000000", 4},
    // Single steps.
    {"001000", 2}, {"000100", 4}, {"100001", 0}, {"000011", 4}, {"001100", 3},
    {"110000", 1}, {"010010", 4}, {"010100", 2}, {"101101", 3}, {"011000", 0},
    // Stairs.
    {"000012", 5}, {"210000", 0}, {"012100", 2}, {"001210", 4}, {"000123", 5}, {"321000", 0},
    // Columns.
    {"002000", 2}, {"000220", 3}, {"200002", 5}, {"120021", 0}, {"000300", 3}, {"300000", 1, 1},
};
// clang-format on

Object& AddBlock(Object& parent, std::string name, Vec3 at, const SharedMaterial& skin) {
  Object& block = parent.AddChild(std::move(name)).At(at);
  block.Add<MeshRenderer>(SharedMesh("wall/block", [] { return RoundedBox(Vec3(1), 0.06f, 1); }), skin);
  block.Add<BoxCollider>();
  return block;
}

// The hole's rim shines through the fog, so that it can be read from afar.
void MarkHole(Object& piece, Vec3 hole) {
  // The mark is a child of the piece, so the piece's own position is taken off. With the piece at
  // (-3.5, 1) and the hole at (-0.5, 2), the offset is (3, 1).
  Object& mark = piece.AddChild("Hole").At(hole - piece.LocalPosition());
  mark.Add<MeshRenderer>(
      SharedMesh("wall/rim", [] { return Outline(1.1f, 0.15f, 0.12f).Moved(kForward * -0.55f); }),
      NewMaterial({.lit = false, .fogged = false}));
}

}  // namespace

std::span<const WallPlan> WallPlans() { return kPlans; }

// Centres the six lanes on x = 0, from -2.5 to 2.5. Lanes -1 and 6 are valid too and give the
// wall's outer columns at -3.5 and 3.5.
Vec3 CellPlace(int lane, int row) { return {float(lane) - (kLanes - 1) / 2.f, float(row), 0}; }

Mesh Outline(float size, float thickness, float depth) {
  Mesh outline;
  // One bar is turned four times about the centre. The shift by half a thickness makes it cover
  // one corner and stop short of the other, so the bars meet without overlapping. For 1.1 and 0.15
  // it spans x from -0.475 to 0.625.
  for (float angle : {0.f, 90.f, 180.f, 270.f})
    outline.Add(Box({size, thickness, depth}).Moved({thickness / 2, size / 2, 0}).Turned(0, 0, angle));
  return outline;
}

Object& MakeTiles(Object& parent, const WallPlan& plan, const SharedMaterial& skin) {
  Object& tiles = parent.AddChild("Tiles").OnLayer(kBlockLayer);
  // The row loop includes the height itself, so a lane of height 0 still gets its floor block.
  for (int lane = 0; lane < kLanes; ++lane)
    for (int row = 0; row <= plan.Height(lane); ++row) AddBlock(tiles, "Block", CellPlace(lane, row), skin);
  return tiles;
}

Object& MakeWall(Object& parent, const WallPlan& plan, const SharedMaterial& skin) {
  Object& wall = parent.AddChild("Wall").Tagged(kWallTag);
  for (int lane = -1; lane <= kLanes; ++lane) {
    // The outer columns have no digit in the plan and must not reach Height. A lane of height 2
    // starts at row 3, and if the hole is there, rows 4 and 5 remain.
    int lowest = lane < 0 || lane == kLanes ? 1 : plan.Height(lane) + 1;
    for (int row = lowest; row <= kWallRows; ++row)
      if (lane != plan.holeLane || row != plan.HoleRow()) AddBlock(wall, "Piece", CellPlace(lane, row), skin);
  }
  // Child 0 is the piece at lane -1, row 1. It always exists, because a hole lies in lanes 0 to 5.
  // Hanging the rim on it leaves only block pieces as the wall's direct children.
  MarkHole(wall.Child(0), CellPlace(plan.holeLane, plan.HoleRow()));
  return wall;
}

}  // namespace tapyard::wall
