/*
 * Expands a short table of difficulty bands into the full rows that towers are built from.
 * LevelTable walks the bands in order, ends each row where the next begins, and fills it with
 * groups. Each group takes its kind, colour, twist and deadly parts from its band and its place in
 * the tower. Nothing is random here: where a tower may vary, the row holds a range.
 */
#include "games/stack_smash/level_table.h"

namespace tapyard::stack_smash::inline ZudereZeved {

namespace {

using enum StackType;

// The groups of a tower take their colours from between its two ring colours.
struct Palette {
  unsigned ball, deadly, skyTop, skyBottom, firstRing, lastRing;
};

// Each group is of the next ring kind, and about `deadlyShare` of each ring is deadly, in so many `arcs`.
struct Band {
  // Bands must stand in rising order of this level, since each one also sets the end of the band
  // before it.
  int firstLevel;
  Palette palette;
  std::vector<StackType> kinds;
  // There must be at least two groups, as GroupOf divides by their number less one.
  int groups, ringsPerGroup, arcs;
  float deadlyShare, speed, turningTime;
  int twist;
};

std::vector<Band> Bands() {
  constexpr StackType kHex = STACK_6_PARTS, kFlower = STACK_8_PARTS, kStar = STACK_10_PARTS, kDisc = STACK_12_PARTS,
                      kGear = STACK_16_PARTS;
  // clang-format off
  return {
      // level  ball      deadly    sky                 rings                kinds       groups rings arcs share speed time twist
      {1,   {0xff4f7b, 0x232046, 0x4353d6, 0x7fe0e8, 0xffdf55, 0xff8f4d}, {kFlower},            5,  14, 1, 0.13f, 35,  30, 2},
      {2,   {0xffd23f, 0x2a1c3d, 0x7a3fc4, 0xffa98f, 0x63f2c0, 0x55b8ff}, {kHex},               5,  16, 1, 0.17f, 40,  30, 3},
      {3,   {0x4d7cff, 0x14283a, 0x12899c, 0xc4f0a8, 0xffb3d1, 0xff7a7a}, {kDisc},              6,  15, 1, 0.25f, 45,  25, 3},
      {4,   {0x35e0c2, 0x2b1838, 0xc23f7c, 0xffcf8a, 0xfff3a8, 0xb99cff}, {kStar},              6,  17, 2, 0.2f,  50,  20, 3},
      {6,   {0xff7a3d, 0x1a2142, 0x2c6fd1, 0xd3b8ff, 0xd2f75e, 0x3fdca8}, {kGear},              7,  16, 2, 0.25f, 55,  16, 4},
      {9,   {0x58d7ff, 0x301a2c, 0xd9543f, 0xffe08a, 0xffffff, 0xff9ec7}, {kFlower, kDisc},     7,  18, 1, 0.35f, 62,  14, 4},
      {13,  {0xff5db1, 0x12282c, 0x1b8f74, 0x9be8ff, 0xffe066, 0xffa15c}, {kHex, kStar},        8,  17, 2, 0.38f, 70,  12, 4},
      {20,  {0xffe14d, 0x1d1638, 0x5a46d9, 0xff9ad5, 0x7df3ff, 0xb4ffb0}, {kGear, kFlower},     8,  18, 2, 0.42f, 78,  10, 5},
      {35,  {0x8a6bff, 0x2c1a22, 0x2f86c9, 0xffd9b0, 0xff8f8f, 0xffe27a}, {kDisc, kStar, kHex}, 9,  17, 3, 0.5f,  86,  8,  5},
      {60,  {0x4dffb0, 0x20142f, 0x9a35b5, 0x7fb2ff, 0xffc2f0, 0xffd166}, {kStar, kGear},       9,  18, 2, 0.58f, 95,  7,  6},
      {100, {0xff4545, 0x161a33, 0x3a56a8, 0xf7a6a0, 0xfff4d6, 0xffc233}, {kHex, kFlower, kStar, kDisc, kGear},
                                                                                                10, 17, 2, 0.66f, 105, 6,  6},
  };
  // clang-format on
}

std::vector<int> DeadlyParts(const Band& band, int parts) {
  // The length is rounded for each arc, so the real share can differ: on 10 parts the same band
  // gets 3 arcs of 2, or 0.6. An arc is never shorter than one part, however small the share.
  int arcLength = std::max(1, int(std::lround(band.deadlyShare * float(parts) / float(band.arcs))));
  std::vector<int> deadly;
  for (int arc = 0; arc < band.arcs; ++arc)
    for (int part = 0; part < arcLength; ++part) deadly.push_back(arc * parts / band.arcs + part);
  return deadly;
}

StackConfig GroupOf(const Band& band, int index) {
  // The kinds repeat in turn: with two of them, group 3 is of the second kind.
  StackType kind = band.kinds[size_t(index) % band.kinds.size()];
  // Runs from 0 for the first group to 1 for the last, so these two get the palette's ring colours
  // unmixed.
  float along = float(index) / float(band.groups - 1);
  // The upper bound is excluded, so 14 rings a group means 12 to 16, evenly about 14. Odd groups
  // twist the other way from even ones.
  return {.minStackNumber = band.ringsPerGroup - 2,
          .maxStackNumber = band.ringsPerGroup + 3,
          .stackType = kind,
          .stackColor = Lerp(Hex(band.palette.firstRing), Hex(band.palette.lastRing), along),
          .firstStackAngle = along * band.speed * 2,
          .rotationChangeAmount = index % 2 == 0 ? band.twist : -band.twist,
          .listIndexOfDeadlyPart = DeadlyParts(band, PartCount(kind))};
}

}  // namespace

std::vector<LevelConfig> LevelTable() {
  std::vector<LevelConfig> rows;
  for (const Band& band : Bands()) {
    // The upper level is excluded: the band from 4 ends at 6 and covers levels 4 and 5. The last
    // row keeps INT_MAX and so has no successor.
    if (!rows.empty()) rows.back().maxLevel = band.firstLevel;
    const Palette& colors = band.palette;
    // The values are matched to the fields by position. In the first band the speed ranges from 35
    // to 45.5 degrees a second and the time from 30 to 60 seconds.
    rows.push_back({band.firstLevel, INT_MAX, Hex(colors.ball), Hex(colors.deadly), Hex(colors.skyTop),
                    Hex(colors.skyBottom), band.speed, band.speed * 1.3f, band.turningTime, band.turningTime * 2});
    for (int index = 0; index < band.groups; ++index) rows.back().listStackConfig.push_back(GroupOf(band, index));
  }
  return rows;
}

}  // namespace tapyard::stack_smash::inline ZudereZeved
