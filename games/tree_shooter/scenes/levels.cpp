#include "games/tree_shooter/scenes/scenes.h"
#include "games/tree_shooter/trees.h"
#include "kit/motion.h"

namespace tapyard::tree_shooter {
namespace {

constexpr float kGround = -kStumpHeight;
constexpr Color kGrass = Hex(0x5cc25a), kFarGrass = Hex(0x3d9a55), kSand = Hex(0xf3d79b), kDirt = Hex(0xc99a5b);

// The rings of the trees of a level, innermost first; the fourth serves only a tree of four rings.
constexpr std::array<std::array<int, 4>, 5> kTreeRings{{
    {6, 8, 10, 12},
    {5, 7, 9, 11},
    {6, 9, 10, 12},
    {7, 8, 9, 12},
    {6, 7, 11, 12},
}};

// Their places along a gently winding way.
constexpr std::array<Vec3, 5> kPlaces{{{0, 0, 0}, {8, 0, 32}, {-6, 0, 64}, {6, 0, 96}, {-4, 0, 128}}};

// The colour pairs of the woods. The wood colour is fired as the ring colour of a tree's first ring.
std::vector<Klv_LevelScript::TreeColorCombo> ColourPairs() {
  constexpr std::array<std::pair<uint32_t, uint32_t>, 16> kPairs{{
      {0xffc845, 0x6fd35b},
      {0xff9f43, 0x3fbf7f},
      {0xff7f7f, 0x9be15d},
      {0x56a8ff, 0x5ad1b4},
      {0xffd166, 0x06d6a0},
      {0xf78fb3, 0x7bd389},
      {0x8e7dff, 0x7ee081},
      {0x4dd0e1, 0x8bc34a},
      {0xffab91, 0x66bb6a},
      {0xffe066, 0x38b000},
      {0xc77dff, 0x80ed99},
      {0xff8fab, 0x57cc99},
      {0x72efdd, 0x2d6a4f},
      {0xf9c74f, 0x90be6d},
      {0xfb8500, 0x52b788},
      {0x48cae4, 0xb5e48c},
  }};
  std::vector<Klv_LevelScript::TreeColorCombo> pairs;
  for (auto [wood, leaves] : kPairs) pairs.push_back({Hex(wood), Hex(leaves)});
  return pairs;
}

Mesh Bush(Dice& dice, Vec3 at) {
  Color green = Lerp(Hex(0x3fae4f), Hex(0x7fd35a), dice.Real());
  Mesh bush;
  for (int blob = 0; blob < 3; ++blob) {
    float radius = dice.Real(0.55f, 0.95f);
    Vec3 offset(dice.Real(-0.7f, 0.7f), radius * 0.5f, dice.Real(-0.5f, 0.5f));
    bush.Add(Sphere(radius, 8).Painted(Shade(green, -0.3f), green).Moved(at + offset));
  }
  return bush;
}

Mesh Rock(Dice& dice, Vec3 at) {
  float size = dice.Real(0.4f, 1);
  return Sphere(size, 5).Scaled({1.3f, 0.7f, 1}).Painted(Hex(0x8d8fb0), Hex(0xc9cbe0)).Faceted().Moved(at);
}

Mesh Flowers(Dice& dice, Vec3 at) {
  constexpr std::array kPetals{Hex(0xffffff), Hex(0xffd166), Hex(0xff8fab), Hex(0xc77dff)};
  Mesh flowers;
  for (int flower = 0; flower < 5; ++flower) {
    Vec3 spot = at + Vec3(dice.Real(-1, 1), 0.12f, dice.Real(-1, 1));
    flowers.Add(Sphere(0.14f, 6).Painted(kPetals[size_t(dice.Int(0, 4))]).Moved(spot));
  }
  return flowers;
}

Mesh FarPine(Dice& dice, Vec3 at) {
  float height = dice.Real(4, 8);
  return Cone(height * 0.32f, height, 7).Painted(Hex(0x2b7a5a), Hex(0x4aa86a)).Moved(at + Vec3(0, height / 2, 0));
}

// Whether it would stand on a tree's ground, or between the tree and its shooter.
// A level disc that darkens toward its middle, where a stump casts its shadow.
Mesh Ground(float radius, Color color) {
  return Lathe({{radius, 0}, {radius * 0.82f, 0.01f}, {radius * 0.66f, 0.02f}, {0, 0.03f}}, 40)
      .Painted(color, Shade(color, -0.4f));
}

bool NearAPlace(Vec3 point, const std::vector<Vec3>& places) {
  for (Vec3 place : places) {
    Vec3 way = point - place;
    if (glm::length(Vec2(way.x, way.z)) < 6.2f || (std::abs(way.x) < 3 && way.z > -16 && way.z < 0)) return true;
  }
  return false;
}

Mesh Patch(Dice& dice, Vec3 at) {
  Color green = Lerp(Hex(0x4fb552), Hex(0x78d064), dice.Real());
  return Cylinder(dice.Real(1.5f, 3.5f), 0.02f, 16).Scaled({1, 1, dice.Real(0.6f, 1)}).Painted(green).Moved(at);
}

Mesh Pond(Vec3 at) {
  Mesh pond = Cylinder(4.2f, 0.03f, 28).Scaled({1, 1, 0.7f}).Painted(Hex(0xd9f2ff)).Moved(at);
  return pond.Add(Cylinder(3.7f, 0.04f, 28).Scaled({1, 1, 0.7f}).Painted(Hex(0x49b6e8), Hex(0x7fd3f5)).Moved(at));
}

Mesh LandMesh(const std::vector<Vec3>& places, int seed, bool shooters) {
  Mesh land;
  for (size_t place = 0; place < places.size(); ++place) {
    Vec3 at = places[place] + Vec3(0, kGround + 0.02f, 0);
    land.Add(Ground(5.6f, kDirt).Moved(at));
    if (place + 1 < places.size()) {
      Vec3 to = places[place + 1] + Vec3(0, kGround + 0.01f, 0), way = to - at;
      float yaw = glm::degrees(std::atan2(way.x, way.z));
      land.Add(Box({2.6f, 0.02f, glm::length(way)}).Painted(kSand).Turned(0, yaw, 0).Moved((at + to) / 2.f));
    }
  }
  Dice dice{uint64_t(seed)};
  for (int patch = 0; patch < 40; ++patch)
    land.Add(Patch(dice, {dice.Real(-30, 30), kGround + 0.01f, dice.Real(-20, places.back().z + 40)}));
  Vec3 pond = places[places.size() > 1 ? 1 : 0] + Vec3(-13, kGround + 0.02f, -8);
  land.Add(Pond(pond));
  // The shadows of the shooters.
  for (Vec3 place : places)
    if (shooters) land.Add(Ground(1.3f, kGrass).Moved(place + Vec3(0, kGround + 0.02f, -kShooterDistance - 0.2f)));
  // A garden round each tree, clear of the way in front of it.
  for (Vec3 place : places)
    for (int prop = 0; prop < 14; ++prop) {
      float yaw = dice.Real(-150, 150), reach = dice.Real(6.6f, 10);
      Vec3 at = place + Vec3(std::sin(glm::radians(yaw)) * reach, kGround, std::cos(glm::radians(yaw)) * reach);
      int kind = dice.Int(0, 10);
      land.Add(kind < 4 ? Bush(dice, at) : kind < 6 ? Rock(dice, at) : Flowers(dice, at));
    }
  for (int prop = 0; prop < 120; ++prop) {
    Vec3 at(dice.Real(-26, 26), kGround, dice.Real(-20, places.back().z + 30));
    if (NearAPlace(at, places) || glm::length(Vec2(at.x - pond.x, at.z - pond.z)) < 5) continue;
    int kind = dice.Int(0, 10);
    land.Add(kind < 5 ? Bush(dice, at) : kind < 7 ? Rock(dice, at) : Flowers(dice, at));
  }
  for (int pine = 0; pine < 60; ++pine) {
    float side = pine % 2 == 0 ? 1 : -1;
    land.Add(FarPine(dice, {side * dice.Real(30, 60), kGround, dice.Real(-10, places.back().z + 70)}));
  }
  // The cameras look down, so what lies in the ground, or on it facing down, is never seen.
  Mesh ground = Plane({200, 260}, 8).Painted(kFarGrass, kGrass).Moved({0, kGround, 70});
  return ground.Add(land.CutBelow(kGround + 0.001f));
}

// A land is built once under its name, and then shared.
std::string LandName(int seed, bool shooters) { return fmt::format("tree_shooter/land {} {}", seed, shooters); }

std::function<Mesh()> LandBuilder(const std::vector<Vec3>& places, int seed, bool shooters) {
  return [places, seed, shooters] { return LandMesh(places, seed, shooters); };
}

std::vector<Vec3> PlacesOf(int trees) { return {kPlaces.begin(), kPlaces.begin() + trees}; }

Object& MakeLevel(Object& scene, int trees, const Template& cube) {
  Object& level = scene.AddChild(fmt::format("Level of {}", trees));
  auto& script = level.Add<Klv_LevelScript>();
  script.ComboTree = ColourPairs();
  std::vector<Vec3> places = PlacesOf(trees);
  AddLandscape(level, places, trees);
  for (int tree = 0; tree < trees; ++tree) {
    const auto& rings = kTreeRings[size_t(tree)];
    script.TreeForLevel.push_back(MakeTree(level, places[size_t(tree)], {rings.begin(), rings.end()}, cube));
  }
  return level;
}

}  // namespace

void AddLandscape(Object& parent, const std::vector<Vec3>& places, int seed, bool shooters) {
  parent.AddChild("Land").Add<MeshRenderer>(
      SharedMesh(LandName(seed, shooters), LandBuilder(places, seed, shooters)));
}

// Soft clouds, low enough that the land hides them in play; they fill the sky while the camera sweeps on.
void AddClouds(Object& scenery) {
  constexpr std::array<Vec3, 5> kClouds{
      {{-220, 440, 300}, {200, 360, 240}, {-60, 250, 340}, {250, 170, 200}, {-250, 120, 260}}};
  for (Vec3 cloud : kClouds) {
    Vec2 at(cloud.x, cloud.y);
    Image& picture = AddPicture(scenery, "Cloud", "tree_shooter/cloud.svg", at, Vec2(cloud.z, cloud.z / 2));
    picture.color = WithAlpha(kWhite, 0.4f);
    picture.Owner().Add<Animation>(kit::Bob({at, 0}, kRight * (at.x > 0 ? -30.f : 30.f), cloud.z / 16));
  }
}

void AddSkyScenery(Object& scene, const Camera& camera) {
  Object& scenery = kit::AddSceneryCanvas(scene, camera);
  AddClouds(scenery);
  kit::AddHills(scenery, 40, Hex(0x6f6aa8, 0.55f), 5);
  kit::AddMotes(scenery);
  Atmosphere& air = Atmosphere::Get();
  air.fog = true;
  // The cameras look down on the land, so only the sky's deep top shows above it: far land fades to a blue haze.
  air.fogColor = Hex(0x6f84c6);
  air.fogStart = 35;
  air.fogEnd = 120;
  air.skyLight = Hex(0xb4bddc);
  air.groundLight = Hex(0x7e8a6a);
}

Camera& AddCameraHolder(Object& scene) {
  Object& holder = scene.AddChild("CameraHolder").Tagged("Cam");
  Camera& camera = kit::AddDeepCamera(holder, kSky, {0, 8.8f, -17}, {0, 0, -0.8f}, 60);
  camera.farClip = 260;
  return camera;
}

LevelTemplates MakeLevels(Object& scene) {
  // Each land is tens of thousands of triangles, so the three are built side by side.
  for (int trees : {3, 4, 5}) ForeseeMesh(LandName(trees, true), LandBuilder(PlacesOf(trees), trees, true));
  Template cube = MakeCube(scene);
  return {Template(MakeLevel(scene, 3, cube)), Template(MakeLevel(scene, 4, cube)),
          Template(MakeLevel(scene, 5, cube))};
}

}  // namespace tapyard::tree_shooter
