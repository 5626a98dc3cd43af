#pragma once

#include "games/sliding_block/game_data.h"

namespace tapyard::sliding_block::inline Ferrow_cratejam {

// A block's kind is a number from 1 to 5, which gives its shape and its picture.
inline constexpr int kTargetKind = 1, kKinds = 5;

// In cells. A number that is no kind fills only its origin.
Cell ShapeOf(int kind);
// 0 for a block that slides along x, 1 along y.
inline int AxisOf(int kind) { return ShapeOf(kind).y > 1; }
int KindOf(const Piece& piece, bool isFirst);

// Which cells of a board are filled.
class CellGrid {
 public:
  explicit CellGrid(Cell size = {}) : size_(size), cells_(size_t(size.x * size.y)) {}

  bool Contains(Cell origin, Cell shape) const;
  // Whether a block there would lie on the board and on no other.
  bool HasRoom(Cell origin, Cell shape) const;
  void Fill(Cell origin, Cell shape, int state);

 private:
  // Empty for a block that does not lie on the board.
  std::vector<size_t> Indices(Cell origin, Cell shape) const;

  Cell size_;
  std::vector<int> cells_;
};

// The cells of the board being played, and how far a block can slide among them.
struct Qal_CratejamData {
  static Qal_CratejamData& getInstance();

  float frameW = 0, frameH = 0;
  CellGrid blockState;

  void resetBlocks() { blockState = CellGrid({Data().blockSizex, Data().blockSizey}); }
  void setBlockState(int blockType, int tx, int ty, int state) {
    blockState.Fill({tx, ty}, ShapeOf(blockType), state);
  }
  // The lowest and the highest place along its axis. The block's own cells must be free.
  int getleft(int type, int tx, int ty) const { return Farthest(type, {tx, ty}, -1); }
  int getright(int type, int tx, int ty) const { return Farthest(type, {tx, ty}, 1); }

 private:
  int Farthest(int type, Cell origin, int step) const;
};

}  // namespace tapyard::sliding_block::inline Ferrow_cratejam
