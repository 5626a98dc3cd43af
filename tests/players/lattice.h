#pragma once

#include "games/lattice/grid.h"
#include "tools/driver/driver.h"

namespace tapyard::lattice {

std::unique_ptr<tools::Player> MakePlayer();

// Where a cell of the board in play lies on the screen.
Vec2 PlaceOf(LatticeCoord cell);
// Presses the first cell, visits the others, resting that long on each, and lets go.
void Trace(tools::Driver& driver, const CoordList& cells, float rest = 0);

}  // namespace tapyard::lattice
