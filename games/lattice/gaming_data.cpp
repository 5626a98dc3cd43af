/*
 * Keeps the tally of one play. Init copies the level's grid and pairs, so drawing never touches
 * the level itself, and UpdateData then works the counts out from the paths.
 */
#include "games/lattice/gaming_data.h"

namespace tapyard::lattice {
namespace {

bool HoldsCrystal(const Lattice& cell) { return !cell.isNull && !cell.isItemPoint; }

}  // namespace

void GamingData::Init(const GameLevel& level) {
  latticeMatrix = level.latticeMatrix.GetNewLatticeMatrix();
  crystalCount = int(std::count_if(latticeMatrix.lattices.begin(), latticeMatrix.lattices.end(), HoldsCrystal));
  for (const Pair& pair : level.targetPoints) targetPoints.push_back(pair.GetNewInfo());
}

void GamingData::UpdateData() {
  // Counting from zero lets a cut path lower both counts with no bookkeeping of its own.
  completeLine = getCrystal = 0;
  for (const Pair& pair : targetPoints) {
    completeLine += IsComplete(pair);
    for (LatticeCoord coord : pair.lineLatticeCoords) getCrystal += HoldsCrystal(CellAt(coord));
  }
}

GamingData::Pair* GamingData::PairAt(LatticeCoord coord) {
  auto found = std::find_if(targetPoints.begin(), targetPoints.end(),
                            [coord](const Pair& pair) { return pair.ContainsCoord(coord); });
  return found != targetPoints.end() ? &*found : nullptr;
}

bool GamingData::IsComplete(const Pair& pair) const {
  const CoordList& path = pair.lineLatticeCoords;
  // A path of one cell would match itself, hence the least of two. A plain cell has no item, so a
  // half-drawn path fails the comparison.
  return path.size() >= 2 && CellAt(path.front()).item == CellAt(path.back()).item;
}

}  // namespace tapyard::lattice
