// The ground, the camera, the minimap, the showroom, and what the spawners bring.
#include "games/car_chase/pickups.h"
#include "games/car_chase/scenes/scenes.h"
#include "games/car_chase/spawners.h"
#include "games/car_chase/utilities.h"
#include "kit/backdrop.h"
#include "kit/effects.h"
#include "kit/motion.h"
#include "kit/theme.h"

namespace tapyard::car_chase {
namespace {

constexpr kit::Sky kSky{Hex(0x3b2f86), Hex(0x8a4fa8)};
// The ground is a square this wide, over which its picture repeats so often.
constexpr float kGroundSize = 150, kGroundTiles = 10;

// The texture runs along x and z, so one factor keeps it still in the world.
Mesh GroundMesh() {
  Mesh mesh = Plane(Vec2(kGroundSize), 20);
  for (Mesh::Vertex& vertex : mesh.vertices) vertex.uv.y = 1 - vertex.uv.y;
  return mesh;
}

void AddGround(Object& scene, RvkGameController& game) {
  Object& ground = scene.AddChild("Ground").OnLayer(kGroundLayer);
  ground.Add<MeshRenderer>(
      SharedMesh("car_chase/ground", GroundMesh),
      NewMaterial({.texture = "car_chase/ground.svg", .tiling = Vec2(kGroundTiles), .shine = 0}));
  // The box is 0.2 thick and centred 0.1 down, so its upper face lies at height 0, level with the
  // visible plane.
  ground.Add<BoxCollider>(Vec3(kGroundSize, 0.2f, kGroundSize)).CentredAt(kUp * -0.1f);
  game.groundObject = ground;
  // Narrows the controller's default of all layers to the ground alone.
  game.groundLayer = LayerBit(kGroundLayer);
  // Tiles per unit of distance, 10 / 150, so 15 units of driving move the picture by one whole
  // tile. Derived from the same constants as the tiling, it stays right when either changes.
  game.groundTextureSpeed = kGroundTiles / kGroundSize;
}

// The holder follows the car; a shake moves the child between them.
void AddCameraRig(Object& scene, RvkGameController& game) {
  Object& holder = scene.AddChild("CameraHolder");
  Object& shaker = holder.AddChild("Shaker");
  Camera& camera = kit::AddDeepCamera(shaker, kSky, {0, 14, -9.3f}, {0, 0, -2.2f}, 60);
  // Fog is complete at 62, so the far plane at 80 cuts off nothing that could still be seen.
  camera.farClip = 80;
  // Minimap marks and the showroom share the scene with the run, and leaving out their layers
  // keeps them from this view.
  camera.layers = kAllLayers & ~LayerBit(kMapLayer) & ~LayerBit(kShowLayer);
  // A hit also washes the screen red for a moment.
  Object& wash = AddCanvas(holder, "HurtFlash", kit::kPlayOrder - 1);
  auto& fade = wash.Add<Group>();
  // The wash is present all the time but transparent until the animation raises its alpha. It
  // covers the whole screen, so it must also let taps through to what lies beneath.
  fade.alpha = 0;
  fade.takesTaps = false;
  AddBox(wash, "Wash", {}, kScreenSize + 4.f, WithAlpha(kDanger, 0.32f));
  Vec3 nudge{0.22f, 0, 0.16f};
  // The tracks name children of the holder, so those names must match. The shake moves Shaker, not
  // the holder, because Follow sets the holder's position and would wipe the movement out. It ends
  // at zero, leaving the camera where it began.
  Track shake{"Shaker", Property::Position, {{0, Vec3(0)}, {0.04f, nudge}, {0.09f, -nudge}, {0.22f, Vec3(0)}}};
  Track flash{"HurtFlash", Property::Alpha, {{0, 0.f}, {0.04f, 1.f}, {0.3f, 0.f}}};
  // Without this the scene would open with a shake and a red flash.
  holder.Add<Animation>(Clip{"Shake", {shake, flash}}).playOnEnable = false;
  game.cameraHolder = holder;
  Atmosphere& air = Atmosphere::Get();
  air.toLight = {-0.35f, 0.85f, -0.3f};
  air.fog = true;
  // The same colour as the lower sky, so the distant ground fades into it without an edge.
  air.fogColor = kSky.bottom;
  // The camera stands about 17 from the car, so the car itself stays clear of the fog.
  air.fogStart = 30;
  air.fogEnd = 62;
}

}  // namespace

void AddField(Object& scene, RvkGameController& game) {
  AddGround(scene, game);
  AddCameraRig(scene, game);
  // Follow moves this holder but does not turn it, so the map keeps its orientation while the
  // marks turn with their cars.
  Object& map = scene.AddChild("MiniMap");
  Camera& top = map.AddChild("MapCamera").At(0, 60, 0).Turned(90, 0, 0).Add<Camera>();
  top.orthographic = true;
  top.orthographicSize = 24;
  top.layers = LayerBit(kMapLayer);
  top.skyTop = top.skyBottom = Hex(0x1c1a44);
  // Position and size are divided by the screen's size, which makes them fractions of it.
  top.viewport = Area::Around(Vec2(612, 1000) / kScreenSize, Vec2(176) / kScreenSize);
  top.depth = 2;
  game.miniMap = map;
}

void AddShowroom(Object& scene, RvkShop& shop) {
  // The room has its own place and layer, away from the run that is set up in the same scene.
  Object& room = scene.AddChild("Showroom").OnLayer(kShowLayer).At(kShowroom);
  Camera& camera = room.AddChild("ShopCamera").At(0, 3.4f, -9.6f).Add<Camera>();
  // Aims a little below the showroom's origin, which puts the displayed car slightly above the
  // middle of the picture.
  camera.Owner().LookAt(kShowroom + Vec3(0, -0.55f, 0));
  camera.fieldOfView = 40;
  camera.skyTop = Hex(0x2a2470);
  camera.skyBottom = Hex(0x9c5ab8);
  // Cars keep their own layer, so the shop's camera needs it as well as the room's.
  camera.layers = LayerBit(kShowLayer) | LayerBit(kCarLayer);
  camera.depth = 1;
  // Off until the shop, which gets the reference below, turns it on.
  camera.Owner().SetActive(false);
  shop.shopCamera = camera.Owner();
  room.AddChild("Podium")
      .At(0, -0.2f, 0)
      .Add<MeshRenderer>(
          SharedMesh("car_chase/podium",
                     [] {
                       return Cylinder(2.4f, 0.4f, 40, 0.08f)
                           .Painted(Hex(0x4a3e9a), Hex(0x8c7cf0))
                           .Add(Cylinder(2.55f, 0.16f, 40).Painted(kGold).Moved({0, -0.16f, 0}))
                           .Add(Cylinder(6, 0.05f, 40).Painted(Hex(0x3a2f7c), Hex(0x4a3e96)).Moved({0, -0.3f, 0}));
                     }),
          NewMaterial({.shine = 0.5f}));
  room.AddChild("Shade").At(0, 0.05f, 0).Add<BlobShadow>(Vec2(3.2f), 0.02f);
  // The podium is 0.4 high and centred at -0.2, so its top is at 0; the car stands just above it.
  shop.itemIconPosition = kShowroom + kUp * 0.02f;
  // The first car shows its front.
  shop.itemRotation = 215;
}

void AddSkidSmoke(Object& car, const CarDesign& design) {
  // Starts switched off, because the car's Skid and Move states turn it on and off. The name must
  // stay the one their clips use.
  Object& smoke = car.AddChild("Smoke").At(0, 0.15f, -design.size.z * 0.4f).Off();
  smoke.Add<Particles>(Emission{.rate = 16,
                                .loops = true,
                                .lifetime = {0.5f, 0.9f},
                                .speed = {0.3f, 1.2f},
                                .size = {0.3f, 0.55f},
                                .direction = kUp,
                                .spread = 60,
                                .area = {design.size.x, 0.1f, 0.2f},
                                .drag = 1,
                                .endSize = 2.2f,
                                .fadeIn = 0.1f,
                                .fadeOut = 0.6f,
                                .colors = {WithAlpha(kMist, 0.35f), WithAlpha(kWhite, 0.25f)}});
}

// Particles and sound live on one object with one lifetime, so the removal time must outlast the
// longest of them.
Template MakeBurst(Object& scene, const std::string& name, Emission emission, Sound sound) {
  Object& effect = scene.AddChild(name);
  effect.Add<Particles>(std::move(emission));
  effect.Add<RvkPlaySound>().sound = std::move(sound);
  effect.Add<RvkRemoveAfterTime>(1.6f);
  return Template(effect);
}

CarEffects MakeCarEffects(Object& scene) {
  Emission sparks = kit::Sparkles(kGold, kEffectScale);
  sparks.burst = 18;
  Template hit = MakeBurst(scene, "HitEffect", sparks, CrashSound());
  // The arrow reaches the object behind the template, so what is added here is part of the copies
  // made later.
  hit->AddChild("Ring").At(0, 0.6f, 0).Add<Particles>(kit::Shockwave(WithAlpha(kWhite, 0.7f), kEffectScale));

  Emission fire{.burst = 26,
                .lifetime = {0.4f, 0.9f},
                .speed = {1.5f, 5},
                .size = {0.6f, 1.3f},
                .drag = 2.5f,
                .endSize = 0.2f,
                .colors = {kGold, Hex(0xff8a3c), kDanger, kPaper},
                .picture = SpotPicture(Spot::Glow)};
  Template death = MakeBurst(scene, "DeathEffect", fire, BlastSound());
  // The smoke below lasts up to 2 seconds, so the usual 1.6 would cut it off.
  death->Get<RvkRemoveAfterTime>().removeAfterTime = 2.4f;
  Object& blast = death->AddChild("Blast").At(0, 0.5f, 0);
  blast.Add<Particles>(kit::Chips({kInk, Hex(0x5a5870), kGold}, kEffectScale));
  blast.Add<Particles>(kit::Shockwave(kGold, 2.2f * kEffectScale));
  blast.AddChild("Smoke").Add<Particles>(Emission{.burst = 14,
                                                  .lifetime = {1.2f, 2},
                                                  .speed = {0.5f, 1.6f},
                                                  .size = {0.9f, 1.6f},
                                                  .direction = kUp,
                                                  .spread = 50,
                                                  .drag = 1,
                                                  .endSize = 2.5f,
                                                  .fadeOut = 0.7f,
                                                  .colors = {WithAlpha(Hex(0x4a4868), 0.7f)}});
  return {hit, death};
}

}  // namespace tapyard::car_chase
