#pragma once

#include "platform/platform.h"

namespace tapyard::lattice {

// The colour and the symbol of one pair. Pairs are told apart by which item they share.
struct Item {
  std::string itemName;
  Picture itemIcon;
  Color itemColor = kWhite;
};
using SharedItem = std::shared_ptr<const Item>;

struct LatticeCoord {
  int x = 0, y = 0;

  auto operator<=>(const LatticeCoord&) const = default;
  int StepsTo(LatticeCoord other) const { return std::abs(x - other.x) + std::abs(y - other.y); }
  // Its place below one of the board's roots.
  Vec3 OnBoard() const { return {x, 0, y}; }
};
using CoordList = std::vector<LatticeCoord>;

// One cell: a hole, an end point, or a plain cell with a crystal.
struct Lattice {
  int x = 0, y = 0;
  bool isNull = false, isItemPoint = false;
  SharedItem item;
  // Only in the controller's grid of views.
  Ref<Object> latticeObject;

  static bool IsNull(const Lattice* cell) { return !cell || cell->isNull; }
  // Compares records, so the same place in two grids counts as side by side.
  static bool IsSideLattice(const Lattice& current, const Lattice& side) {
    return current.Coord().StepsTo(side.Coord()) < 2 && &current != &side;
  }

  Lattice GetNewLattice() const { return {x, y, isNull, isItemPoint, item}; }
  LatticeCoord Coord() const { return {x, y}; }
};

// The cells of a board, row after row.
class LatticeMatrix {
 public:
  std::vector<Lattice> lattices;

  int xCount() const { return xCount_; }
  int yCount() const { return yCount_; }
  int latticeCount() const { return int(lattices.size()); }

  void CreateLattices(int xCount, int yCount);
  // Nothing outside the grid.
  const Lattice* GetLattice(int x, int y) const { return Holds(x, y) ? &lattices[IndexOf(x, y)] : nullptr; }
  Lattice* GetLattice(int x, int y) { return Holds(x, y) ? &lattices[IndexOf(x, y)] : nullptr; }
  void SetLattice(int x, int y, Lattice cell);
  LatticeMatrix GetNewLatticeMatrix() const;

 private:
  size_t IndexOf(int x, int y) const { return size_t(x + y * xCount_); }
  bool Holds(int x, int y) const {
    return x >= 0 && y >= 0 && x < xCount_ && y < yCount_ && IndexOf(x, y) < lattices.size();
  }

  int xCount_ = 0, yCount_ = 0;
};

}  // namespace tapyard::lattice
