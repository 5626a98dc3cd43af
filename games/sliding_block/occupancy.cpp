/*
 * Tracks the filled cells of the board and works out how far a block can slide. A block's kind
 * fixes its shape and thereby its axis. Fill and HasRoom both go through Indices, so they agree on
 * which cells a block covers. The grid is a flat list, one row after another.
 */
#include "games/sliding_block/occupancy.h"

namespace tapyard::sliding_block::inline Ferrow_cratejam {

Cell ShapeOf(int kind) {
  const Cell shapes[kKinds]{{2, 1}, {2, 1}, {1, 2}, {3, 1}, {1, 3}};
  return kind >= 1 && kind <= kKinds ? shapes[kind - 1] : Cell(1);
}

int KindOf(const Piece& piece, bool isFirst) {
  // The first block is matched from kind 1 and the others from kind 2, so a 2 by 1 piece is the
  // target just when it comes first. A shape that fits no kind is taken as 2.
  for (int kind = isFirst ? kTargetKind : 2; kind <= kKinds; ++kind)
    if (ShapeOf(kind) == Cell(piece._w, piece._h)) return kind;
  return 2;
}

bool CellGrid::Contains(Cell origin, Cell shape) const {
  return origin.x >= 0 && origin.y >= 0 && origin.x + shape.x <= size_.x && origin.y + shape.y <= size_.y;
}

std::vector<size_t> CellGrid::Indices(Cell origin, Cell shape) const {
  if (!Contains(origin, shape)) return {};
  std::vector<size_t> indices;
  // On a board 6 wide, the cell at x 2, y 1 has the index 1 * 6 + 2 = 8.
  for (int y = origin.y; y < origin.y + shape.y; ++y)
    for (int x = origin.x; x < origin.x + shape.x; ++x) indices.push_back(size_t(y * size_.x + x));
  return indices;
}

bool CellGrid::HasRoom(Cell origin, Cell shape) const {
  // Needed before Indices, which is empty for a block off the board: none_of would then answer
  // true, and Farthest would never stop.
  if (!Contains(origin, shape)) return false;
  std::vector<size_t> covered = Indices(origin, shape);
  return std::none_of(covered.begin(), covered.end(), [this](size_t index) { return cells_[index] != 0; });
}

void CellGrid::Fill(Cell origin, Cell shape, int state) {
  for (size_t index : Indices(origin, shape)) cells_[index] = state;
}

Qal_CratejamData& Qal_CratejamData::getInstance() {
  static PerRun<Qal_CratejamData> instance;
  return *instance;
}

// Steps one cell at a time until the next place is blocked or off the board. In a free row 6 wide,
// a block 2 long at x 2 gets 4 to the right, as 4 + 2 = 6, and 0 to the left.
int Qal_CratejamData::Farthest(int type, Cell origin, int step) const {
  Cell shape = ShapeOf(type), along(0);
  // A number that is no kind, or a start off the board, gives 0 without a search.
  if (shape == Cell(1) || !blockState.Contains(origin, shape)) return 0;
  along[AxisOf(type)] = step;
  while (blockState.HasRoom(origin + along, shape)) origin += along;
  return origin[AxisOf(type)];
}

}  // namespace tapyard::sliding_block::inline Ferrow_cratejam
