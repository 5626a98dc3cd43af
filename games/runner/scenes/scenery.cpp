// The models of what lies along the track. One side is built at x > 0, and the other is the mirror image of
// another.
#include "games/runner/scenes/models.h"

namespace tapyard::runner {
namespace {

// The road is three lanes wide. From the centre that makes one and a half lanes to each side, and
// 0.1 is added as a margin.
constexpr float kRoadEdge = 1.5f * kLaneOffset + 0.1f, kGroundEdge = 30, kSeaLevel = -0.7f;
constexpr Color kTimber = Hex(0x9a6440), kLampLight = Hex(0xfff0b0);

// Ground between two x. It is cut into lengths so that it bends with the world, each a little unlike the last.
Mesh Strip(float left, float right, float y, float length, float cut, Color color, float contrast) {
  // Flipping the sign of the contrast after each piece makes the bands alternate, and a contrast
  // of 0 gives a plain strip. The length should be a multiple of the cut, because the last piece
  // is not trimmed: a length of 10 cut by 3 starts pieces at 0, 3, 6 and 9 and reaches 12. The cut
  // must be above 0 or the loop would not end.
  Mesh strip;
  for (float z = 0; z < length; z += cut, contrast = -contrast)
    strip.Add(
        Plane({right - left, cut}).Painted(Shade(color, contrast)).Moved({(left + right) / 2, y, z + cut / 2}));
  return strip;
}

// The middle lane is built whole, while the line and the outer lane are built at x > 0 and doubled
// by Pair. The outer lanes take the opposite contrast to the middle one, so light and dark pieces
// form a chequered pattern.
Mesh Road(Color color, Color line, float length, float cut) {
  constexpr float kInner = kLaneOffset / 2 - 0.04f, kOuter = kLaneOffset / 2 + 0.04f;
  return Strip(-kInner, kInner, 0, length, cut, color, 0.035f)
      .Add(Pair(Strip(kInner, kOuter, 0, length, cut, line, 0)
                    .Add(Strip(kOuter, kRoadEdge, 0, length, cut, color, -0.035f))));
}

// Level rectangles on walls that face the road, and the camera.
Mesh SidePane(Vec2 size, Vec3 at, Color color) {
  // Turning about z stands the plane's x side upright, which is why the two sizes are swapped. A
  // size of {6, 0.2} thus gives a pane 6 long beside the road and 0.2 high, facing toward negative
  // x.
  return Plane({size.y, size.x}).Turned(0, 0, 90).Painted(color).Moved(at);
}
// Turning about x keeps the width and makes the depth the height. The pane then faces toward
// negative z, where the camera is.
Mesh FrontPane(Vec2 size, Vec3 at, Color color) { return Plane(size).Turned(-90, 0, 0).Painted(color).Moved(at); }

// Seven stripes of 0.5 make an awning 3.5 long. The remainder of a negative odd number is -1,
// which also counts as true, so stripes -3, -1, 1 and 3 are paper and the rest coloured. The tilt
// raises the edge at the wall and lowers the one over the pavement.
Mesh Awning(Color color) {
  Mesh awning;
  for (int stripe = -3; stripe <= 3; ++stripe)
    awning.Add(Plane({0.9f, 0.5f})
                   .Turned(0, 0, 28)
                   .Painted(stripe % 2 ? kPaper : color)
                   .Moved({-0.38f, 1.75f, float(stripe) / 2}));
  return awning;
}

// Its wall toward the road lies at x = 0.
Mesh House(const Palette& palette, Dice& dice, int floors, float depth) {
  constexpr float kWidth = 3.6f, kFloor = 1.55f;
  // Two floors give a height of 3.6. Their windows are centred at 1.1 and 2.65, so the upper
  // frames end at 3.15, below the roof.
  float height = kFloor * float(floors) + 0.5f;
  // The palette needs a wall colour for every number this draw can give, since the index is not
  // checked.
  Color wall = palette.walls[size_t(dice.Int(0, 5))];
  Mesh house = Box({kWidth, height, depth})
                   .Painted(Shade(wall, -0.12f), Shade(wall, 0.1f))
                   .Moved({kWidth / 2, height / 2, 0});
  house.Add(Extrusion({{-0.3f, 0}, {kWidth + 0.3f, 0}, {kWidth / 2, 1.5f}}, depth + 0.4f)
                .Painted(Shade(palette.roof, dice.Real(-0.12f, 0.12f)))
                .Moved(kUp * height));
  // The chimney runs from 0.5 to 1.5 above the walls. At x = 0.9 the roof is about 0.86 high, so
  // the foot is hidden inside it and the top stands clear.
  house.Add(Block({0.45f, 1, 0.45f}, {0.9f, height + 1, -depth / 4}, palette.kerb));
  for (int floor = 0; floor < floors; ++floor) {
    float y = kFloor * float(floor) + 1.1f;
    // Frames stand 0.02 off the wall and panes 0.04, since surfaces at the same depth would
    // flicker. Only the walls toward the road and the camera get windows.
    for (float z : {-depth / 4, depth / 4})
      house.Add(SidePane({1.1f, 1}, {-0.02f, y, z}, palette.kerb))
          .Add(SidePane({0.86f, 0.78f}, {-0.04f, y, z}, palette.window));
    for (float x : {0.95f, 2.65f})
      house.Add(FrontPane({0.9f, 1}, {x, y, -depth / 2 - 0.03f}, palette.kerb))
          .Add(FrontPane({0.68f, 0.78f}, {x, y, -depth / 2 - 0.06f}, palette.window));
  }
  // The colour is drawn only if there is an awning, so the number of draws differs from house to
  // house. Any draw added or moved here changes everything built after it from the same dice.
  return dice.Int(0, 2) ? house.Add(Awning(dice.Int(0, 2) ? kDanger : kCalm)) : house;
}

// The parts are stacked without gaps: the light spans 2.38 to 2.72, around the top of the post at
// 2.4, and the cap goes on from there to 2.92.
Mesh Lamp() {
  return Post(0.05f, 2.4f, {}, Hex(0x45407a), 5)
      .Add(Cone(0.12f, 0.34f, 5, 0.2f).Painted(kLampLight).Moved(kUp * 2.55f))
      .Add(Cone(0.27f, 0.2f, 5).Painted(Hex(0x45407a)).Moved(kUp * 2.82f));
}

// The first shade colours the bottom and the second the top, which makes the shape look lit from
// above.
Mesh Foliage(Mesh shape, Color color, Vec3 at) {
  return shape.Painted(Shade(color, -0.18f), Shade(color, 0.2f)).Moved(at);
}

Mesh Tree(const Palette& palette, Dice& dice) {
  // A draw of 0 gives the crown the first wall colour of the palette in place of green.
  Color leaves = dice.Int(0, 4) ? Shade(palette.leaves, dice.Real(-0.1f, 0.12f)) : palette.walls[0];
  Mesh tree = Post(0.16f, 1.5f, {}, kTimber, 5);
  // A draw of 0 makes a conifer. Its three cones have radii of 1.15, 0.87 and 0.59 and are 1.5
  // high but only 0.8 apart, so each overlaps the next.
  if (dice.Int(0, 3))
    tree.Add(Foliage(Sphere(1.05f, 9), leaves, kUp * 2.2f))
        .Add(Foliage(Sphere(0.66f, 7), leaves, {0.3f, 3.1f, -0.2f}));
  else
    for (float tier : {0.f, 1.f, 2.f})
      tree.Add(
          Foliage(Cone(1.15f - 0.28f * tier, 1.5f, 8), Shade(palette.leaves, -0.15f), kUp * (1.7f + 0.8f * tier)));
  // The tree is scaled about its foot at the origin, before the caller moves it, so it stays on
  // the ground at any size.
  return tree.Scaled(Vec3(dice.Real(0.8f, 1.2f)));
}

// The outline of the hull is drawn in x and y and then laid flat, so its point at 1.8 becomes the
// bow at z = 1.8. The thickness of 0.6 becomes the height, from -0.3 to 0.3, and the deck lies at
// 0.31. The sails are added after the turn and so stay upright.
Mesh Boat(Color color) {
  return Extrusion({{-0.7f, -1.3f}, {0.7f, -1.3f}, {0.8f, 0.5f}, {0, 1.8f}, {-0.8f, 0.5f}}, 0.6f)
      .Turned(90, 0, 0)
      .Painted(color)
      .Add(Block({1.1f, 0.05f, 1.7f}, {0, 0.31f, -0.3f}, kTimber))
      .Add(Post(0.06f, 3.4f, {}, kTimber, 4))
      .Add(Extrusion({{0.1f, 0.8f}, {1.6f, 0.8f}, {0.1f, 3.3f}}, 0.04f).Painted(kPaper))
      .Add(Extrusion({{-0.1f, 0.8f}, {-1, 0.8f}, {-0.1f, 2.8f}}, 0.04f).Painted(color));
}

Mesh Lighthouse(const Palette& palette) {
  Mesh tower = Blob({2.2f, 0.9f, 2.2f}, {}, palette.road, 8);
  for (int band = 0; band < 4; ++band) {
    // Each band narrows by 0.1, to the radius at which the next one starts, so the tower tapers
    // without steps. The four bands end at 5.4, where the lamp begins.
    float radius = 1.05f - 0.1f * float(band);
    tower.Add(Cone(radius, 1.2f, 10, radius - 0.1f)
                  .Painted(band % 2 ? kDanger : kPaper)
                  .Moved(kUp * (1.2f * float(band + 1))));
  }
  return tower.Add(Post(0.48f, 0.7f, kUp * 5.4f, kLampLight, 8))
      .Add(Cone(0.8f, 0.7f, 8).Painted(palette.roof).Moved(kUp * 6.45f));
}

// The wall at its start is what shows where it follows the pier.
Mesh Land(const Palette& palette, float from, float length) {
  // The wall reaches from x = 0 under the road to the edge of the ground, and down to -1.02, which
  // is below the sea at -0.7.
  return Strip(from, kGroundEdge, 0, length, 3, palette.grass, 0.025f)
      .Add(FrontPane({kGroundEdge, 1}, {kGroundEdge / 2, -0.52f, 0}, Shade(palette.road, -0.2f)));
}

Mesh TownSide(const Palette& palette, float length, Dice& dice) {
  Mesh side = Land(palette, 3.9f, length).Add(Strip(kRoadEdge, 3.9f, 0.12f, length, 1.5f, palette.kerb, 0.03f));
  // The plots are 6 long and centred on z, so the length should be a multiple of 6 for the kerb to
  // end with the segment. Houses are 4.6 deep and leave gaps of 1.4 between them.
  for (float z = 3; z < length; z += 6) {
    side.Add(SidePane({6, 0.2f}, {kRoadEdge, 0.02f, z}, Shade(palette.kerb, -0.2f)));
    if (dice.Int(0, 5)) side.Add(House(palette, dice, dice.Int(2, 4), 4.6f).Moved({dice.Real(3.8f, 4.4f), 0, z}));
    else side.Add(Tree(palette, dice).Moved({4.8f, 0, z}));
    // The plots lie at 3, 9, 15 and so on, and the test picks every second one: 3 and 15 get a
    // lamp, 9 and 21 a planter. The shift of 2.8 puts the lamp beside the gap between two houses.
    if (int(z) % 12 == 3) side.Add(Lamp().Moved({2.65f, 0.1f, z + 2.8f}));
    else
      side.Add(Post(0.28f, 0.4f, {3, 0.1f, z}, palette.roof))
          .Add(Foliage(Sphere(0.42f, 7), palette.leaves, {3, 0.8f, z}));
  }
  return side;
}

Mesh PierSide(const Palette& palette, float length, Dice& dice) {
  // The sea starts 0.8 inside the edge of the road, so that no gap shows beneath the planks.
  Mesh side = Strip(kRoadEdge - 0.8f, kGroundEdge, kSeaLevel, length, 3, palette.sea, 0.02f);
  for (float z = 1.5f; z < length; z += 3) {
    side.Add(Post(0.13f, 1.5f, {kRoadEdge + 0.1f, kSeaLevel, z}, kTimber))
        .Add(Block({0.06f, 0.08f, 3}, {kRoadEdge + 0.1f, 0.55f, z}, palette.kerb));
    // A wave is moved by at most 1.4 and is 0.16 deep, so it stays within its own stretch of 3 and
    // does not cross into the next segment.
    for (int wave = 0; wave < 3; ++wave)
      side.Add(Plane({dice.Real(0.6f, 1.6f), 0.16f})
                   .Painted(Shade(palette.sea, 0.5f))
                   .Moved({dice.Real(3.2f, 14), kSeaLevel + 0.03f, z + dice.Real(-1.4f, 1.4f)}));
  }
  side.Add(Lamp().Moved({kRoadEdge + 0.1f, 0.5f, 1.5f}));
  // The hull reaches 0.3 below its origin. Raised by 0.2, it sits 0.1 deep in the water.
  Vec3 mooring(dice.Real(4.6f, 6.5f), kSeaLevel + 0.2f, dice.Real(4, 8));
  side.Add(Boat(palette.walls[size_t(dice.Int(0, 5))]).Turned(0, dice.Real(-35, 35), 0).Moved(mooring));
  // Whatever stands offshore is placed 4 before the end, so the segment has to be longer than
  // that.
  Vec3 offshore(dice.Real(6.5f, 9), kSeaLevel, length - 4);
  if (dice.Int(0, 4) == 0) return side.Add(Lighthouse(palette).Moved(offshore));
  return side.Add(Blob({2.4f, 0.6f, 2}, offshore, palette.road, 9))
      .Add(Tree(palette, dice).Moved(offshore + kUp * 0.4f));
}

Mesh WoodsSide(const Palette& palette, float length, Dice& dice) {
  Mesh side = Land(palette, kRoadEdge, length);
  for (float z = 1.5f; z < length; z += 3) {
    // The values of z are 1.5, 4.5, 7.5 and so on, whose whole parts are odd and even in turn.
    // Trees therefore alternate between a near row and a far one.
    float x = int(z) % 2 ? dice.Real(3.9f, 5) : dice.Real(6.5f, 10);
    side.Add(Tree(palette, dice).Moved({x, 0, z + dice.Real(-0.8f, 0.8f)}));
    side.Add(Block({0.14f, 0.7f, 0.14f}, {2.5f, 0.35f, z}, palette.kerb))
        .Add(Block({0.06f, 0.12f, 3}, {2.5f, 0.48f, z}, palette.kerb));
    Vec3 spot(dice.Real(2.9f, 3.8f), 0, z + dice.Real(-1.4f, 1.4f));
    if (dice.Int(0, 2)) side.Add(Foliage(Sphere(0.45f, 6), palette.leaves, spot + kUp * 0.2f));
    else
      side.Add(Post(0.08f, 0.3f, spot, kPaper, 4))
          .Add(Cone(0.3f, 0.22f, 7, 0.1f).Painted(kDanger).Moved(spot + kUp * 0.38f));
  }
  return side;
}

// A string of flags, high enough for the camera to pass below.
Mesh Bunting(const Palette& palette, float z) {
  // The 13 flags are as wide as their spacing of 0.66, so they touch. The height follows a
  // parabola, from 5.9 in the middle to about 6.37 at x = 3.96. Its slope is 0.06x, or roughly 3.4
  // degrees for each unit of x, which is the turn given to each flag.
  Mesh flags;
  for (int flag = -6; flag <= 6; ++flag) {
    float x = float(flag) * 0.66f;
    flags.Add(Extrusion({{-0.33f, 0}, {0.33f, 0}, {0, -0.5f}}, 0.02f)
                  .Turned(0, 0, x * 3.4f)
                  .Painted(palette.walls[size_t(flag + 6) % palette.walls.size()])
                  .Moved({x, 5.9f + 0.03f * x * x, z}));
  }
  return flags;
}

Mesh SkyBand(float bottom, float top, Color below, Color above) {
  return FrontPane({140, top - bottom}, kUp * (top + bottom) / 2.f, kWhite).Painted(below, above);
}

// A profile that runs from the rim to the centre at one height gives a flat disc, which is then
// turned to face the camera.
Mesh Disc(float radius, Vec3 at, Color color, int sides) {
  return Lathe({{radius, 0}, {0, 0}}, sides).Turned(-90, 0, 0).Painted(color).Moved(at);
}

}  // namespace

// The same arguments give the same mesh, because all chance comes from dice made from the seed.
// The segment starts at z = 0 and runs forward.
Mesh SceneryMesh(Scenery scenery, const Palette& palette, float length, int seed) {
  Dice dice(uint64_t(seed) * 7919 + 1);
  // Any scenery other than Town and Pier is built as woods.
  auto side = scenery == Scenery::Town ? TownSide : scenery == Scenery::Pier ? PierSide : WoodsSide;
  Mesh mesh = scenery == Scenery::Pier ? Road(palette.planks, Shade(palette.planks, -0.25f), length, 0.75f)
                                       : Road(palette.road, Shade(palette.road, 0.45f), length, 1.5f);
  mesh.Add(side(palette, length, dice));
  // The second call goes on with the same dice, so the two sides differ. Building one side and
  // mirroring it would make them twins.
  mesh.Add(Mirrored(side(palette, length, dice)));
  // Odd town segments get flags at z = 9, so a town segment has to be longer than that.
  return scenery == Scenery::Town && seed % 2 ? mesh.Add(Bunting(palette, 9)) : mesh;
}

Mesh SkyMesh(const Palette& palette) {
  // Neighbouring bands use the same colour where they meet, at -6, 5 and 22, so the gradient shows
  // no seam.
  Mesh sky = SkyBand(-40, -6, palette.fog, palette.fog)
                 .Add(SkyBand(-6, 5, palette.fog, palette.skyMiddle))
                 .Add(SkyBand(5, 22, palette.skyMiddle, palette.skyTop))
                 .Add(SkyBand(22, 50, palette.skyTop, palette.skyTop));
  // Each layer has its own depth: stars at -0.2, the glow at -0.4 and the sun at -0.8, nearest to
  // the camera. At equal depth they would flicker.
  sky.Add(Disc(3.7f, {4, 2.5f, -0.4f}, Lerp(palette.skyMiddle, palette.sun, 0.45f), 28))
      .Add(Disc(2.7f, {4, 2.5f, -0.8f}, palette.sun, 28));
  // The seed is fixed, so every palette with stars has them in the same places.
  Dice dice(5);
  for (int star = 0; palette.hasStars && star < 70; ++star)
    sky.Add(Disc(dice.Real(0.08f, 0.2f), {dice.Real(-26, 26), dice.Real(0, 30), -0.2f}, palette.sun, 5));
  return sky.Moved(kForward * 72.f);
}

Mesh CloudMesh(const Palette& palette, int seed) {
  Dice dice{uint64_t(seed)};
  Mesh cloud = Blob({1.6f, 1.05f, 1.5f}, kUp * 0.3f, kWhite, 10);
  for (float angle : {0.f, 120.f, 240.f}) {
    Vec2 out = Direction(angle) * dice.Real(1.3f, 1.9f);
    cloud.Add(Blob({1.2f, 0.7f, 1.2f}, {out.x, 0, out.y}, kWhite, 8));
  }
  // Painting comes last, so that one gradient runs over the whole cloud and replaces the white of
  // the single blobs.
  return cloud.Painted(Lerp(palette.cloud, palette.skyMiddle, 0.35f), palette.cloud);
}

// The sky is moved 72 away, while the fog set by AddStage is complete at 68. If it took fog, it
// would disappear into the fog's colour.
SharedMaterial SkyMaterial() { return NewMaterial({.lit = false, .fogged = false, .bent = false}); }
SharedMaterial MatteMaterial() { return NewMaterial({.shine = 0}); }

}  // namespace tapyard::runner
