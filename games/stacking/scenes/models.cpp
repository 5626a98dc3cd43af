// The three stages, and the models of their slabs and grounds.
#include "games/stacking/looks.h"
#include "games/stacking/scenes/scenes.h"

namespace tapyard::stacking {
namespace {

constexpr float kGroundRadius = 1.36f;
// The prop functions pick a kind by index % 3, so nine props go through that choice three full
// times.
constexpr int kProps = 9;
constexpr Color kCream = Hex(0xfff6e6), kLamp = Hex(0xfff0a8);

// The mesh on each of a slab's four sides.
Mesh AllRound(const Mesh& front) {
  Mesh mesh;
  for (float yaw : {0.f, 90.f, 180.f, 270.f}) mesh.Add(Mesh(front).Turned(0, yaw, 0));
  return mesh;
}

// A round of ground whose top is at height 0, on a rock that tapers away below.
Mesh FloatingRound(Color top, Color rock) {
  // The rock's widest rim, a radius of 1.3 at -0.1, lies within the disc, which has a radius of
  // 1.36 and reaches from 0 down to -0.16, so no gap shows between them.
  Mesh under = Lathe({{0, -1.5f}, {0.5f, -1.15f}, {0.8f, -0.7f}, {1.2f, -0.42f}, {1.3f, -0.1f}}, 9);
  return Cylinder(kGroundRadius, 0.16f, 36, 0.05f)
      .Painted(Shade(top, -0.2f), top)
      .Moved({0, -0.08f, 0})
      .Add(under.Faceted().Painted(Shade(rock, -0.3f), rock));
}

// An empty mesh has no indices, and AddSlabModel then adds no renderer for it.
Mesh NoTrim() { return {}; }
Mesh GardenGround() { return FloatingRound(Hex(0x74dc86), Hex(0xc08a62)); }

Mesh GardenProp(int index) {
  Mesh trunk = Cylinder(0.03f, 0.16f, 6).Painted(Hex(0x96603e)).Moved({0, 0.08f, 0});
  if (index % 3 == 0)
    return trunk.Add(Cone(0.17f, 0.28f, 7).Faceted().Painted(Hex(0x1fa574)).Moved({0, 0.26f, 0}))
        .Add(Cone(0.125f, 0.24f, 7).Faceted().Painted(Hex(0x2fcf8b)).Moved({0, 0.41f, 0}));
  if (index % 3 == 1)
    return trunk.Add(Sphere(0.15f, 10).Painted(Hex(0xff8fb4), Hex(0xffd3e2)).Moved({0, 0.27f, 0}))
        .Add(Sphere(0.09f, 8).Painted(Hex(0xffb0ca)).Moved({0.11f, 0.2f, 0}));
  return Sphere(0.09f, 8)
      .Painted(Hex(0x38b86e))
      .Moved({0, 0.04f, 0})
      .Add(Sphere(0.06f, 8).Painted(Hex(0xbfe860)).Moved({0.11f, 0.02f, 0}));
}

// A layer of cream, and sprinkles on top.
Mesh CakeTrim() {
  constexpr std::array kSprinkles{kWhite, kGold, kCalm, kDanger};
  // Trims are modelled on a cube of side 1 and squashed with the slab. This layer is a little
  // wider than the cube, so it shows outside the body instead of sharing its faces.
  Mesh mesh = Box({1.016f, 0.24f, 1.016f}).Painted(kCream).Moved({0, -0.14f, 0});
  for (size_t index = 0; index < 20; ++index) {
    // The golden angle, with a root for the distance, spreads the sprinkles evenly. The last one
    // lies 0.1 * sqrt(19.5), about 0.44, from the middle, still within the slab's half width of
    // 0.5.
    float turn = float(index) * 137.5f;
    Vec2 at = Direction(turn) * 0.1f * std::sqrt(float(index) + 0.5f);
    mesh.Add(Box({0.075f, 0.1f, 0.024f})
                 .Painted(kSprinkles[index % 4])
                 .Turned(0, 3 * turn, 0)
                 .Moved({at.x, 0.5f, at.y}));
  }
  return mesh;
}

Mesh CakeStand() {
  // The foot's top at -0.1 meets the underside of the plate, which is 0.1 thick with its top at 0.
  Mesh foot = Lathe({{0, -1.4f}, {0.75f, -1.4f}, {0.7f, -1.28f}, {0.22f, -1.05f}, {0.16f, -0.6f}, {0.5f, -0.1f}});
  return Cylinder(kGroundRadius, 0.1f, 36, 0.03f)
      .Painted(Hex(0xf4f0ff))
      .Moved({0, -0.05f, 0})
      .Add(Torus(kGroundRadius, 0.045f, 36, 6).Painted(kGold))
      .Add(foot.Painted(Hex(0xd8d0f5)));
}

Mesh CakeProp(int index) {
  Mesh cherry = Sphere(0.05f, 8).Painted(Hex(0xf0284c));
  if (index % 3 == 0)
    return Cone(0.1f, 0.15f, 10, 0.14f)
        .Faceted()
        .Painted(Hex(0x6cc8ff))
        .Moved({0, 0.075f, 0})
        .Add(Sphere(0.145f, 10).Scaled({1, 0.7f, 1}).Painted(Hex(0xffa6c9)).Moved({0, 0.18f, 0}))
        .Add(cherry.Moved({0, 0.31f, 0}));
  if (index % 3 == 1)
    return Torus(0.1f, 0.055f, 14, 6)
        .Painted(Hex(0xe8a860))
        .Add(Torus(0.1f, 0.048f, 14, 6).Painted(Hex(0x7a4530)).Moved({0, 0.02f, 0}))
        .Moved({0, 0.05f, 0});
  return Cone(0.11f, 0.17f, 10, 0.03f)
      .Painted(Hex(0xffe08a), kCream)
      .Moved({0, 0.085f, 0})
      .Add(cherry.Moved({0, 0.2f, 0}));
}

// Lit windows under a cornice, and a roof.
Mesh FloorTrim() {
  // The cornice stands out to 0.515 and is 1.03 wide, so its ends reach exactly as far as the
  // cornices of the neighbouring sides and the corners close.
  Mesh side = Box({1.03f, 0.12f, 0.03f}).Painted(Hex(0xeef0ff)).Moved({0, 0.45f, -0.5f});
  for (int window = -2; window <= 2; ++window)
    side.Add(Box({0.11f, 0.46f, 0.02f}).Painted(kLamp).Moved({float(window) * 0.185f, -0.06f, -0.5f}));
  return AllRound(side);
}

Mesh CityGround() {
  Mesh mesh = FloatingRound(Hex(0xc4c8e0), Hex(0x7d7aa8));
  mesh.Add(RingSector(0.74f, 0.98f, 0.01f, 0, 360).Painted(Hex(0x4a4a72)));
  // Dashes of 9 degrees every 20 make 18 of them. They lie at 0.02, above the road at 0.01, so
  // that the two don't flicker through each other.
  for (float yaw = 0; yaw < 360; yaw += 20) mesh.Add(RingSector(0.85f, 0.87f, 0.02f, yaw, yaw + 9).Painted(kGold));
  return mesh;
}

Mesh CityProp(int index) {
  constexpr std::array kWalls{Hex(0xff8f7a), Hex(0x7fd4e8), Hex(0xffd27a), Hex(0xb39cff)};
  if (index % 3 == 2) return GardenProp(0).Scaled(Vec3(0.7f));
  // Gives 2 to 4 floors: index 0 has 2, index 1 has 3, and index 3 has 2 + 1 + 1 = 4.
  int floors = 2 + index % 4 / 2 + index % 2;
  // The extra 0.06 leaves some wall above the top windows: with 2 floors they end at 0.205 and the
  // wall at 0.26.
  float height = 0.1f * float(floors) + 0.06f;
  Mesh windows;
  for (int floor = 0; floor < floors; ++floor)
    for (float x : {-0.05f, 0.05f})
      windows.Add(Box({0.05f, 0.05f, 0.01f}).Moved({x, 0.08f + 0.1f * float(floor), -0.11f}));
  return Box({0.22f, height, 0.22f})
      .Painted(kWalls[size_t(index) % kWalls.size()])
      .Moved({0, height / 2, 0})
      .Add(Box({0.25f, 0.03f, 0.25f}).Moved({0, height, 0}))
      .Add(AllRound(windows).Painted(kWhite));
}

}  // namespace

// Built on the first call and kept, so references to a design stay valid after the builders
// return. The scene name also begins the keys of the stage's shared meshes, so it must differ
// between stages.
const std::vector<StageDesign>& StageDesigns() {
  static const std::vector<StageDesign> designs{
      {.scene = "PlbGarden",
       .title = "Sky Garden",
       .starsToUnlock = 0,
       .moveSpeed = 1.3f,
       .palette = {Hex(0xff4f86), Hex(0xff7a45), Hex(0xffd23f), Hex(0x5fe08a), Hex(0x35c8f0), Hex(0x9b7bff)},
       .trim = NoTrim,
       .ground = GardenGround,
       .prop = GardenProp,
       .horizon = "stacking/peaks.svg"},
      {.scene = "PlbBakery",
       .title = "Cake Shop",
       .starsToUnlock = 2,
       .moveSpeed = 1.5f,
       .palette = {Hex(0xa8623f), Hex(0xff8fb8), Hex(0xffd76a), Hex(0x8fe6b4), Hex(0xc59bff), Hex(0xff7d7d)},
       .trim = CakeTrim,
       .ground = CakeStand,
       .prop = CakeProp,
       .horizon = "stacking/sweets.svg"},
      {.scene = "PlbSkyline",
       .title = "Skyline",
       .starsToUnlock = 4,
       .moveSpeed = 1.7f,
       .palette = {Hex(0x5a63e0), Hex(0x2fa8d8), Hex(0x22b89a), Hex(0xd8b040), Hex(0xe8685a), Hex(0xb058c8)},
       .trim = FloorTrim,
       .ground = CityGround,
       .prop = CityProp,
       .horizon = "stacking/city.svg"},
  };
  return designs;
}

// The body is a cube of side 1 that takes its size from the slab's scale, and the stages share it.
// It is returned for the caller to colour, which leaves the trim in its own colours.
MeshRenderer& AddSlabModel(Object& slab, const StageDesign& design) {
  Object& model = slab.AddChild("Model");
  auto& body = model.Add<MeshRenderer>(
      SharedMesh("stacking/slab", [] { return RoundedBox(Vec3(1), 0.02f, 1).Painted(Hex(0xdcdce6), kWhite); }));
  SharedMesh trim(design.scene + "/trim", design.trim);
  // Added after the body, as SlabLook colours the first renderer below the slab.
  if (trim->indexCount > 0) model.Add<MeshRenderer>(trim);
  return body;
}

Object& AddIsland(Object& parent, const StageDesign& design) {
  Object& island = parent.AddChild("Island").At(0, kGroundY);
  island.Add<MeshRenderer>(SharedMesh(design.scene + "/ground", design.ground));
  island.AddChild("Shade").At(0.1f, 0.02f, -0.04f).Add<BlobShadow>(Vec2(2.3f), kGroundY + 0.02f);
  for (int floor = 0; floor < 5; ++floor) {
    // The half lifts each centre so that the lowest slab rests on the ground instead of sinking
    // into it.
    Object& slab =
        island.AddChild("Foundation").At(0, kSlabHeight * (float(floor) + 0.5f)).Scaled({1, kSlabHeight, 1});
    AddSlabModel(slab, design).color = SlabLook::ColorOfFloor(design.palette, float(floor));
  }
  for (int index = 0; index < kProps; ++index) {
    // The props stand 40 degrees apart, at 5, 45, 85 and so on, and 1.14 out keeps them inside the
    // ground's radius of 1.36.
    Vec2 at = Direction(360.f * float(index) / kProps + 5) * 1.14f;
    Object& prop = island.AddChild("Prop").At(at.x, 0, at.y);
    prop.Add<MeshRenderer>(
        SharedMesh(fmt::format("{}/prop{}", design.scene, index), [&] { return design.prop(index); }));
    prop.Add<PlbRandomizeTransform>();
  }
  return island;
}

}  // namespace tapyard::stacking
