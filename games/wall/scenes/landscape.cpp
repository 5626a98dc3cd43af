/*
 * Builds the backdrop of the play scene: camera, light, fog, clouds, road, towers and sea. Plain
 * functions make the static meshes, and AddLandscape places them and sets the shared atmosphere.
 * The material it returns is never drawn here but carries the sky's colour: TintedSky copies that
 * colour to the camera, so whoever holds the material can change the sky.
 */
#include "games/wall/scenes/layouts.h"
#include "games/wall/scenes/scenes.h"
#include "kit/backdrop.h"
#include "kit/motion.h"

namespace tapyard::wall {
namespace {

constexpr float kNear = -10, kFar = 125, kRoadTop = -0.08f, kSeaLevel = -7;

// Keeps the sky in its material's colour.
class TintedSky : public Component {
 public:
  explicit TintedSky(SharedMaterial skybox) : skybox_(std::move(skybox)) {}

 private:
  // Works late in the frame, so that a colour set earlier in the same frame already shows.
  void OnLateFrame() override {
    Camera& camera = Owner().Get<Camera>();
    camera.skyTop = camera.skyBottom = skybox_->color;
  }

  SharedMaterial skybox_;
};

// Level, and as long as the causeway.
Mesh Strip(float x, float y, float width, Color color) {
  // From -10 to 125 makes a length of 135 with its middle at z = 57.5.
  return Plane({width, kFar - kNear}).Painted(color).Moved({x, y, (kNear + kFar) / 2});
}

// Each lane has its own shade, which leads the eye from the hole to the cell.
Mesh Causeway() {
  Mesh road;
  // The lanes cover x from -3 to 3, the pale edge runs from 3 to 3.1 and the outer strip from 3.1
  // to 4.1. The strips share one height, so they must meet without overlapping. A change to kLanes
  // would need new figures for the sides.
  for (int lane = 0; lane < kLanes; ++lane)
    road.Add(Strip(CellPlace(lane, 0).x, kRoadTop, 1, lane % 2 ? Hex(0x37347c) : Hex(0x46439a)));
  for (float side : {-1.f, 1.f}) {
    road.Add(Strip(side * 3.05f, kRoadTop, 0.1f, kMist)).Add(Strip(side * 3.6f, kRoadTop, 1, Hex(0x6763c4)));
    // Puts eleven posts on a side, at z = 4, 12 and so on up to 84. A post's top is at -3.3 + 3.65
    // = 0.35, and the ball's underside at 0.32 sinks slightly into it.
    for (float z = 4; z < 90; z += 8) {
      road.Add(Box({0.5f, 7.3f, 0.5f}).Painted(Hex(0x4a46a0), kMist).Moved({side * 4.4f, -3.3f, z}));
      road.Add(Sphere(0.24f, 8).Painted(kGold).Moved({side * 4.4f, 0.56f, z}));
    }
  }
  return road;
}

Mesh Towers() {
  constexpr Color kCaps[] = {Hex(0xffd3e2), Hex(0xc9f7e6), Hex(0xffe9b0), Hex(0xd9dcff)};
  // The seed is fixed, so the skyline does not vary from run to run. One more draw in the loop
  // would change the towers after it.
  Dice dice(7);
  Mesh towers;
  for (int count = 0; count < 30; ++count) {
    // The rows run from z = 16 to 103, short of the road's end at 125.
    float z = 16 + 3 * float(count), width = dice.Real(1.8f, 3.2f),
          height = dice.Real(4, 8) + z * dice.Real(0.03f, 0.13f);
    // Towers alternate between left and right. The closest case is z = 16 with a centre at 6.76:
    // the widest cap reaches 1.8 inwards to 4.96, which clears the posts' outer side at 4.65.
    Vec3 foot((count % 2 ? 1.f : -1.f) * (6.6f + z * dice.Real(0.01f, 0.13f)), kSeaLevel, z);
    // A box is centred on its origin, so half its height lifts its base to the sea. The cap goes
    // at the full height.
    towers.Add(Box({width, height, width}).Painted(Hex(0x4a46a0), Hex(0xa9a2f2)).Moved(foot + kUp * height / 2.f));
    towers.Add(RoundedBox({width + 0.4f, 0.6f, width + 0.4f}, 0.15f, 1)
                   .Painted(kCaps[dice.Int(0, 4)])
                   .Moved(foot + kUp * height));
  }
  return towers;
}

void AddHeavens(Object& scene, const Camera& camera) {
  Object& scenery = kit::AddSceneryCanvas(scene, camera);
  AddBox(scenery, "Zenith", {0, 492}, {724, 300}, Hex(0x35307f, 0.8f)).bottomTint = WithAlpha(kWhite, 0);
  // The third number is not a depth. It is the cloud's size, and a twelfth of it sets the drift:
  // 210 gives 17.5 and 160 about 13.3, so the two clouds do not move in step.
  for (Vec3 cloud : {Vec3(-215, 455, 210), Vec3(230, 420, 160)})
    AddPicture(scenery, "Cloud", "wall/cloud.svg", {}, Vec2(cloud.z))
        .Owner()
        .Add<Animation>(kit::Bob({cloud.x, cloud.y, 0}, kRight * 26.f, cloud.z / 12));
}

}  // namespace

// The long lens keeps a far wall large enough to read.
SharedMaterial AddLandscape(Object& scene, Color tint) {
  SharedMaterial skybox = NewMaterial({.color = tint}), matte = NewMaterial({.shine = 0});
  Camera& camera = kit::AddDeepCamera(scene, {tint, tint}, {0, 6.6f, -20}, {0, 3.5f, 0}, 35);
  camera.Owner().Add<TintedSky>(skybox);
  Atmosphere& air = Atmosphere::Get();
  air.toLight = Normalized(Vec3(-0.35f, 0.62f, -0.75f));
  air.light = Hex(0x8a867c);
  air.fog = true;
  // The camera stands at z = -20, so the road's far end is at least 145 away. That is past the
  // fog's end at 140, and the edge of the world stays hidden.
  air.fogStart = 32;
  air.fogEnd = 140;
  AddHeavens(scene, camera);
  scene.AddChild("Causeway").Add<MeshRenderer>(SharedMesh("wall/causeway", Causeway), matte).order = 1;
  scene.AddChild("Towers").Add<MeshRenderer>(SharedMesh("wall/towers", Towers), matte).order = 2;
  scene.AddChild("Sea").Add<MeshRenderer>(Strip(0, kSeaLevel, 70, Hex(0x2f2c72)), matte).order = 3;
  return skybox;
}

}  // namespace tapyard::wall
