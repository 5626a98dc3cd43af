// The tube, the ship and the walls.
#include "games/tube_runner/looks.h"
#include "games/tube_runner/scenes/scenes.h"
#include "kit/backdrop.h"
#include "kit/motion.h"

namespace tapyard::tube_runner {
namespace {

// Walls reach into the corners of the most angular tube.
constexpr float kWallRadius = kTubeRadius * 1.1f, kWallDepth = 0.7f;
constexpr Color kFlame = Hex(0x7cf0ff);

// Its texture coordinate falls along it as fast as the controller scrolls it, so the pattern stands still.
Mesh TubeMesh(int sides) {
  constexpr int kRings = 12;
  Mesh mesh;
  // The flat sides lie at `kTubeRadius`, so the corners must lie further out: for 8 sides, 1 /
  // cos(22.5 degrees) puts them at about 1.08 times that radius.
  float radius = kTubeRadius / std::cos(kPi / float(sides));
  for (int ring = 0; ring <= kRings; ++ring) {
    // Squaring the fraction packs the rings near the camera and spreads them far away: ring 6 of
    // 12 lies only a quarter of the way along.
    float z = Lerp(-10.f, kSight, ease::InQuad(float(ring) / kRings));
    // The last column repeats the place of the first but carries texture coordinate 1 instead of
    // 0. Without it the closing panel would run the whole texture backwards.
    for (int side = 0; side <= sides; ++side) {
      float round = float(side) / float(sides);
      Vec2 out = Direction(360 * round + 22.5f);
      mesh.vertices.push_back({{out * radius, z}, {-out, 0}, {round, -z * kTubeScroll}});
    }
  }
  mesh.AddGrid(kRings + 1, sides + 1);
  return mesh;
}

// A flat outline in x and z.
Mesh Fin(std::vector<Vec2> outline, float thickness, Color color) {
  return Extrusion(std::move(outline), thickness).Turned(90, 0, 0).Painted(color);
}

Mesh ShipMesh() {
  Mesh hull = Lathe({{0, -0.8f}, {0.2f, -0.78f}, {0.3f, -0.4f}, {0.28f, 0.2f}, {0.14f, 0.9f}, {0, 1.3f}}, 14);
  // The profile is lathed upright, then laid along z and flattened to three quarters of its
  // height.
  hull.Turned(90, 0, 0).Scaled({1, 0.75f, 1}).Painted(Hex(0xb8c0ee), kWhite);
  hull.Add(Sphere(0.19f, 12).Scaled({1, 0.95f, 2.3f}).Painted(kInk, kCalm).Moved({0, 0.17f, 0.12f}));
  for (float side : {-1.f, 1.f}) {
    Mesh wing = Fin({{0.1f * side, 0.6f}, {0.9f * side, -0.45f}, {0.9f * side, -0.8f}, {0.1f * side, -0.55f}},
                    0.07f, kWhite);
    wing.Add(Fin({{0.55f * side, 0}, {0.72f * side, -0.22f}, {0.72f * side, -0.73f}, {0.55f * side, -0.68f}}, 0.09f,
                 kGold));
    // This outline is not mirrored by `side` as the others are; the turn does it instead. Angles
    // of 72 and 108 degrees lean the two fins 18 degrees outward from upright.
    wing.Add(Fin({{0, -0.3f}, {0.34f, -0.75f}, {0.34f, -0.95f}, {0, -0.8f}}, 0.05f, Hex(0xff8a3c))
                 .Turned(0, 0, 90 - 18 * side)
                 .Moved({0.88f * side, -0.03f, 0}));
    wing.Add(Cylinder(0.14f, 0.7f, 12, 0.04f).Painted(kCalm).Turned(90, 0, 0).Moved({0.34f * side, 0.02f, -0.55f}));
    hull.Add(wing);
  }
  return hull;
}

Mesh FlameMesh() {
  Mesh flames;
  // The offset of 0.34 matches the cylinders in `ShipMesh` and the glows in `AddShipModel`, so the
  // three have to change together.
  for (float x : {-0.34f, 0.34f})
    flames.Add(Cone(0.115f, 0.9f, 10).Painted(kWhite, kFlame).Turned(-90, 0, 0).Moved({x, 0.02f, -0.45f}));
  return flames;
}

Vec2 OnRing(float degrees, float radius) { return Direction(degrees - 90) * radius; }

// The outline between an outer arc and an inner edge, whose radii repeat.
std::vector<Vec2> Sector(float span, float outer, const std::vector<float>& edge, float inset = 0) {
  // Rounds the steps to whole repeats of the edge, so that both ends of the sector have the same
  // inner radius. A span of 60 gives 5 steps for one radius and 4 for a list of two or four. The
  // edge must not be empty, as its size is a divisor.
  int steps = int(edge.size()) * std::max(1, int(span / 12) / int(edge.size()));
  std::vector<Vec2> outline;
  auto add = [&](int step, float radius) {
    // Turns the inset from a length into an angle at this radius, which keeps the border equally
    // wide along the sides: 0.11 at radius 5 is about 1.26 degrees.
    float half = span / 2 - glm::degrees(inset / radius);
    outline.push_back(OnRing(Lerp(-half, half, float(step) / float(steps)), radius));
  };
  for (int step = 0; step <= steps; ++step) add(step, outer);
  // Walks back along the inner edge, so the outline closes without crossing itself. The inset is
  // added here but not to the outer arc, which keeps its radius.
  for (int step = steps; step >= 0; --step) add(step, edge[size_t(step) % edge.size()] + inset);
  return outline;
}

// Slanted bars across the ship's path.
Mesh WarningStripes(float span) {
  constexpr float kEvery = 15;
  Mesh stripes;
  // Keeps 8 degrees free of stripes: a span of 60 gets 3, centred at -15, 0 and 15 degrees, and a
  // span below 23 gets none.
  int count = int((span - 8) / kEvery);
  for (int stripe = 0; stripe < count; ++stripe) {
    float at = (float(stripe) - float(count - 1) / 2) * kEvery;
    stripes.Add(
        Extrusion({OnRing(at - 7, 3.6f), OnRing(at + 1, 3.6f), OnRing(at + 7, 4.4f), OnRing(at, 4.4f)}, 0.02f));
  }
  return stripes;
}

}  // namespace

Camera& AddView(Object& parent, Vec3 position, Color depths) {
  Camera& camera = kit::AddDeepCamera(parent, {depths, depths}, position, position + kForward, 66);
  camera.farClip = kSight;
  Atmosphere& air = Atmosphere::Get();
  // The light comes from behind the camera, so that it is the same at every roll.
  air.toLight = {0, 0.25f, -1};
  air.light = Hex(0x484848);
  air.skyLight = air.groundLight = Hex(0xc4c4d4);
  // The fog takes the background colour and is complete at the far clip distance, so things fade
  // in instead of popping up where the camera's sight ends.
  air.fog = true;
  air.fogColor = depths;
  air.fogStart = 35;
  air.fogEnd = kSight;
  return camera;
}

Object& AddTube(Object& parent, const StageDesign& design) {
  Object& tube = parent.AddChild("Tube");
  // The name includes the scene because the number of sides depends on the design; the ship's
  // meshes do not, and have fixed names.
  SharedMesh mesh(design.scene + "/tube", [&] { return TubeMesh(design.tubeSides); });
  // It is drawn last, so that nothing that is hidden behind a wall is shaded.
  tube.Add<MeshRenderer>(mesh, NewMaterial({.texture = design.texture, .tiling = {8, 0.8f}, .lit = false})).order =
      1;
  auto& colors = tube.Add<ZphAnimateColors>();
  colors.colorList = design.tubeColors;
  colors.changeTime = 4;
  colors.changeSpeed = 0.6f;
  return tube;
}

Object& AddShipModel(Object& ship) {
  Object& model = ship.AddChild("Model");
  model.Add<MeshRenderer>(SharedMesh("tube_runner/ship", ShipMesh));
  Object& flames = model.AddChild("Flames").At(0, 0, -0.9f);
  flames.Add<MeshRenderer>(SharedMesh("tube_runner/flames", FlameMesh), NewMaterial({.lit = false}));
  flames.Add<Animation>(
      Clip{"Flicker", {{"", Property::Scale, {{0, 1.f}, {0.05f, Vec3(1, 1, 1.4f)}, {0.12f, 1.f}}}}, true});
  for (float x : {-0.34f, 0.34f}) {
    Sprite& glow = model.AddChild("Glow").At(x, 0.02f, -1.1f).Add<Sprite>(SpotPicture(Spot::Glow), 1, kFlame);
    glow.size = Vec2(0.9f);
    glow.additive = glow.facesCamera = true;
  }
  return model;
}

Object& AddStreaks(Object& parent) {
  constexpr float kRepeat = 30;
  SharedMesh needles("tube_runner/streaks", [=] {
    Mesh mesh;
    // A fixed seed gives the same needles whenever the mesh is built.
    Dice dice(3);
    for (int needle = 0; needle < 14; ++needle) {
      // Steps of 137.5 degrees, the golden angle, spread the needles around the axis without
      // lining them up: 0, 137.5, 275, then 52.5.
      Vec3 at{Direction(float(needle) * 137.5f) * dice.Real(2.8f, 4.6f), dice.Real(0, kRepeat)};
      // The clip below moves the streaks back by exactly one `kRepeat`, from -8 to -38, so when it
      // loops each copy stands where the one ahead of it was. The even pace keeps that seam from
      // showing.
      for (float lap : {0.f, 1.f, 2.f}) mesh.Add(Box({0.025f, 0.025f, 5}).Moved(at + kForward * kRepeat * lap));
    }
    return mesh;
  });
  Object& streaks = parent.AddChild("Streaks");
  streaks.Add<MeshRenderer>(needles, NewMaterial({.color = WithAlpha(kWhite, 0.6f), .lit = false}));
  streaks.Add<Animation>(
      Clip{"Rush",
           {{"", Property::Position, {{0, kForward * -8.f}, {0.35f, kForward * (-8 - kRepeat)}}, ease::Linear}},
           true});
  return streaks;
}

Mesh WallMesh(const StageDesign& design, float span) {
  // Each layer lies a little further towards the viewer than the one beneath, at lifts of 0.02,
  // 0.06 and 0.1, so the faces do not flicker through each other. The bright layer has no inset
  // and the one above it has 0.11, which leaves a bright rim along the sides and the inner edge.
  auto layer = [&](float inset, Color color, float lift) {
    return Extrusion(Sector(span, kWallRadius, design.wallEdge, inset), 0.02f)
        .Painted(color)
        .Moved(kForward * -(kWallDepth / 2 + lift));
  };
  return Extrusion(Sector(span, kWallRadius, design.wallEdge), kWallDepth)
      .Painted(Shade(design.wallColor, -0.4f))
      .Add(layer(0, Shade(design.wallColor, 0.8f), 0.02f))
      .Add(layer(0.11f, design.wallColor, 0.06f))
      .Add(WarningStripes(span)
               .Painted(Lerp(design.wallColor, kInk, 0.75f))
               .Moved(kForward * -(kWallDepth / 2 + 0.1f)));
}

// Has the depth of `WallMesh` but one inner radius of 3, so its shape depends on the span and not
// on the design's edge.
Mesh WallSolid(float span) { return Extrusion(Sector(span, kTubeRadius, {3}), kWallDepth); }

}  // namespace tapyard::tube_runner
