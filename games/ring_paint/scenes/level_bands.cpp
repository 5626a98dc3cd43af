/*
 * Holds the difficulty table, one row for each band of levels, and the list of checkpoint levels.
 */
#include "games/ring_paint/scenes/scenes.h"

namespace tapyard::ring_paint {

namespace {

using enum kit::LerpType;

constexpr Color kCoral = Hex(0xff5d73), kSun = Hex(0xffb31f), kMint = Hex(0x22c487), kSky = Hex(0x4f7bff),
                kBerry = Hex(0xd94cc2), kTangerine = Hex(0xff7a2f), kViolet = Hex(0x8a5cff), kTeal = Hex(0x14b3c7);

}  // namespace

// Balls and pre-painted pieces together never exceed a ring's pieces, so every draw can be won; the turning
// quickens and the easing grows less even as the levels rise.
std::vector<Qor_LevelData> LevelBands() {
  const std::vector<Qor_LerpType> gentle{Liner, EaseInOutQuad, EaseInOutCubic};
  const std::vector<Qor_LerpType> lively{Liner, EaseInOutQuad, EaseInOutCubic, EaseOutQuad, EaseInOutQuart};
  // Unlike the two lists above, this one has no Liner, so from the sixth row on no segment turns
  // at an even speed.
  const std::vector<Qor_LerpType> wild{EaseInOutQuad, EaseInOutCubic, EaseInOutQuart, EaseInOutQuint,
                                       EaseOutCubic,  EaseInQuad,     EaseOutQuart};
  const std::vector<Color> warm{kCoral, kSun, kMint, kSky},
      all{kCoral, kSun, kMint, kSky, kBerry, kTangerine, kViolet, kTeal};
  constexpr int kEnd = std::numeric_limits<int>::max();
  // The first two numbers of a row bound its levels, and each row starts at the number that ends
  // the row above: 10 closes the third row and opens the fourth. Move such a boundary in both
  // rows, or levels fall into a gap. The last row ends at kEnd, so high levels still find a band.
  return {
      {1, 3, 2, 4, 0, 2, 2, 4, 90, 160, 60, 80, 10, 12, gentle, warm},
      {3, 6, 3, 5, 1, 3, 3, 5, 90, 200, 70, 100, 10, 12, gentle, warm},
      {6, 10, 3, 6, 1, 4, 3, 6, 120, 240, 80, 120, 9, 11, lively, all},
      {10, 15, 4, 6, 2, 4, 4, 6, 120, 260, 90, 140, 9, 11, lively, all},
      {15, 22, 4, 7, 2, 5, 4, 7, 150, 300, 100, 160, 9, 10, lively, all},
      {22, 30, 5, 7, 3, 5, 5, 7, 150, 320, 110, 180, 8, 10, wild, all},
      {30, 45, 5, 8, 3, 6, 5, 7, 180, 360, 120, 190, 8, 10, wild, all},
      {45, 70, 6, 8, 4, 6, 5, 8, 180, 400, 130, 200, 8, 9, wild, all},
      {70, kEnd, 6, 9, 4, 6, 6, 8, 200, 420, 140, 220, 8, 9, wild, all},
  };
}

// In rising order. Most match the start of a band, but 5 and 60, for instance, lie inside one.
std::vector<int> Checkpoints() { return {3, 5, 10, 15, 22, 30, 45, 60, 70, 85, 100, 125, 150, 200}; }

}  // namespace tapyard::ring_paint
