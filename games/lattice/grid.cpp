/*
 * Fills, changes and copies a board's cells.
 */
#include "games/lattice/grid.h"

namespace tapyard::lattice {

void LatticeMatrix::CreateLattices(int xCount, int yCount) {
  xCount_ = xCount;
  yCount_ = yCount;
  for (int y = 0; y < yCount; ++y)
    for (int x = 0; x < xCount; ++x) lattices.push_back({x, y});
}

void LatticeMatrix::SetLattice(int x, int y, Lattice cell) {
  // A place outside the grid gives null, and the cell is dropped silently.
  if (Lattice* old = GetLattice(x, y)) *old = std::move(cell);
}

LatticeMatrix LatticeMatrix::GetNewLatticeMatrix() const {
  LatticeMatrix copy = *this;
  // GetNewLattice leaves latticeObject out, so the copy refers to no views.
  for (Lattice& cell : copy.lattices) cell = cell.GetNewLattice();
  return copy;
}

}  // namespace tapyard::lattice
