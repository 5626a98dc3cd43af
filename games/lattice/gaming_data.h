#pragma once

#include "games/lattice/levels.h"

namespace tapyard::lattice {

// The progress of one play of a level.
struct GamingData {
  using Pair = GameLevel::TargetPointInfo;

  LatticeMatrix latticeMatrix;
  std::vector<Pair> targetPoints;
  int crystalCount = 0, getCrystal = 0, completeLine = 0;
  // In hundredths of a second.
  int gameTime = 0;
  int starCount = 0;

  void Init(const GameLevel& level);
  // Counts the joined pairs and the covered crystals anew.
  void UpdateData();
  bool isGetAllCrystal() const { return getCrystal >= crystalCount; }
  bool isAllLineComplete() const { return completeLine >= int(targetPoints.size()); }

  const Lattice& CellAt(LatticeCoord coord) const { return *latticeMatrix.GetLattice(coord.x, coord.y); }
  Pair& PairOf(const SharedItem& item) { return *FindBy(targetPoints, &Pair::item, item); }
  // The pair whose path covers that cell, if any.
  Pair* PairAt(LatticeCoord coord);
  bool IsComplete(const Pair& pair) const;
};

}  // namespace tapyard::lattice
