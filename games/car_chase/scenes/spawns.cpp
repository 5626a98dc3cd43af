// What the two spawners bring: chasers, obstacles and pickups.
#include "games/car_chase/pickups.h"
#include "games/car_chase/scenes/scenes.h"
#include "games/car_chase/spawners.h"
#include "games/car_chase/utilities.h"
#include "kit/effects.h"
#include "kit/motion.h"

namespace tapyard::car_chase {
namespace {

constexpr Color kHazard = Hex(0xff6a2a), kConcrete = Hex(0xe8e6f4);

// The clip scales the child called "Model", so whatever uses it needs a child of that name.
Clip Vanish() { return {"Vanish", {{"Model", Property::Scale, {{0, 1.f}, {0.35f, 0.f}}, ease::InBack}}}; }

// Starts an obstacle or a pickup: it pops in, lives for the given seconds and shrinks away. Both
// clips work on a "Model" child that isn't made here, so the caller must add one, as AddModel and
// MakePickup do.
Object& MakeThing(Object& scene, std::string name, int layer, float seconds) {
  Object& thing = scene.AddChild(std::move(name)).OnLayer(layer);
  thing.Add<RvkRemoveAfterTime>(seconds).removeAnimation = Vanish();
  thing.Add<Animation>(kit::PopIn(0.3f, "Model"));
  return thing;
}

// The shadow is the model's sibling, not its child, so the clips that scale "Model" leave the
// shadow's size alone. The mesh name is the key for sharing, so two shapes must not use the same
// one.
Object& AddModel(Object& thing, const std::string& mesh, const std::function<Mesh()>& build, Vec2 shadow) {
  Object& model = thing.AddChild("Model");
  model.Add<MeshRenderer>(SharedMesh("car_chase/" + mesh, build), NewMaterial({.shine = 0.45f}));
  thing.AddChild("Shadow").Add<BlobShadow>(shadow, 0.02f);
  return model;
}

Mesh BarrelMesh() {
  Mesh barrel = Cylinder(0.42f, 0.95f, 18, 0.06f).Painted(Shade(kDanger, -0.2f), kDanger).Moved({0, 0.48f, 0});
  // The bands have a radius of 0.44 against the body's 0.42, so they stand out by 0.02; with equal
  // radii the surfaces would coincide.
  for (float y : {0.3f, 0.66f}) barrel.Add(Cylinder(0.44f, 0.1f, 18).Painted(kGold).Moved({0, y, 0}));
  return barrel.Add(Cylinder(0.3f, 0.04f, 14).Painted(Hex(0x7a2030)).Moved({0, 0.96f, 0}));
}

Mesh BarrierMesh() {
  // Four segments make the turned shape square, and starting at 45 degrees sets its sides along
  // the axes. The stretch by 3.6 then makes it a long block: 0.36 at the corner is about 0.25 to
  // the side, so about 1.8 long and 0.5 deep at the foot.
  Mesh barrier = Lathe({{0, 0}, {0.36f, 0}, {0.3f, 0.18f}, {0.16f, 0.3f}, {0.13f, 0.75f}, {0, 0.75f}}, 4, 45, 405)
                     .Scaled({3.6f, 1, 1})
                     .Faceted()
                     .Painted(Shade(kConcrete, -0.25f), kConcrete);
  for (float x : {-0.65f, 0.f, 0.65f})
    barrier.Add(Box({0.26f, 0.22f, 0.5f}).Painted(kDanger).Turned(0, 0, 30).Moved({x, 0.52f, 0}));
  return barrier;
}

Mesh ConesMesh() {
  Mesh cones;
  for (Vec3 at : {Vec3(-0.45f, 0, 0.1f), Vec3(0.4f, 0, 0.25f), Vec3(0, 0, -0.4f)}) {
    // The base is 0.06 high and raised by half of that, so it rests on the ground. The white band
    // is wider than the cone at its height, or it would be hidden inside.
    cones.Add(Box({0.55f, 0.06f, 0.55f}).Painted(Shade(kHazard, -0.4f)).Moved(at + kUp * 0.03f));
    cones.Add(Cone(0.24f, 0.7f, 12).Painted(kHazard).Moved(at + kUp * 0.4f));
    cones.Add(Cylinder(0.17f, 0.1f, 12).Painted(kWhite).Moved(at + kUp * 0.42f));
  }
  return cones;
}

// The name serves twice, as the object's name and as the mesh's key under "car_chase/". The size
// sets both the collider and the shadow, apart from the mesh.
struct ObstacleKind {
  const char* name;
  std::function<Mesh()> mesh;
  Vec3 size;
  float damage;
  bool removeOnHit;
};

Template MakeObstacle(Object& scene, const ObstacleKind& kind, const Template& blast) {
  Object& thing = MakeThing(scene, kind.name, kObstacleLayer, 24);
  AddModel(thing, kind.name, kind.mesh, Vec2(kind.size.x, kind.size.z) * 1.4f);
  // Raising the box by half its height puts its underside on the ground: a barrel 1 high is
  // centred at 0.5.
  thing.Add<BoxCollider>(kind.size).AsTrigger().CentredAt(kUp * kind.size.y / 2.f);
  auto& obstacle = thing.Add<RvkObstacle>();
  obstacle.damage = kind.damage;
  obstacle.removeOnHit = kind.removeOnHit;
  // Only an obstacle that goes when hit gets the blast. The barrier stays in place and is given no
  // effect.
  if (kind.removeOnHit) obstacle.hitEffect = blast;
  return Template(thing);
}

Mesh CoinMesh() {
  Mesh star = Extrusion({{0, 0.34f},
                         {0.09f, 0.11f},
                         {0.33f, 0.1f},
                         {0.14f, -0.05f},
                         {0.2f, -0.28f},
                         {0, -0.14f},
                         {-0.2f, -0.28f},
                         {-0.14f, -0.05f},
                         {-0.33f, 0.1f},
                         {-0.09f, 0.11f}},
                        0.2f)
                  .Painted(kPaper);
  // The disc is turned to stand on its edge, facing the same way as the star. The star is 0.2
  // thick and the disc 0.14, so it shows by 0.03 on both faces.
  return Cylinder(0.5f, 0.14f, 24, 0.04f).Turned(90, 0, 0).Painted(Hex(0xf0a020), kGold).Add(star);
}

Mesh RepairMesh() {
  Mesh kit = RoundedBox({0.9f, 0.7f, 0.5f}, 0.12f, 2).Painted(Shade(kGo, -0.2f), kGo);
  // The bars of the cross are 0.54 deep in a box of 0.5, so they stand out by 0.02 front and back.
  kit.Add(Box({0.5f, 0.14f, 0.54f}).Painted(kWhite)).Add(Box({0.14f, 0.5f, 0.54f}).Painted(kWhite));
  return kit.Add(RoundedBox({0.4f, 0.12f, 0.16f}, 0.05f, 1).Painted(Shade(kGo, -0.4f)).Moved({0, 0.4f, 0}));
}

// The message and the value go to RvkItem as the function to call and its parameter, so the
// message must match a function's name exactly.
struct PickupKind {
  const char* name;
  std::function<Mesh()> mesh;
  std::string message;
  float value;
  Color color;
  Sound sound;
};

Template MakePickup(Object& scene, const PickupKind& kind) {
  Object& thing = MakeThing(scene, kind.name, kItemLayer, 14);
  // The mesh sits on a child of "Model", so that the spin turns one object while the pop-in and
  // the vanishing scale the other.
  Object& spin = thing.AddChild("Model").At(0, 0.8f, 0).AddChild("Spin");
  spin.Add<MeshRenderer>(SharedMesh(std::string("car_chase/") + kind.name, kind.mesh),
                         NewMaterial({.emission = Shade(kind.color, -0.75f), .shine = 0.7f}));
  spin.Add<Animation>(kit::Spin({0, 360, 0}, 2.2f));
  thing.AddChild("Shadow").Add<BlobShadow>(Vec2(1.1f), 0.02f);
  Sprite& glow =
      thing.AddChild("Glow").At(0, 0.8f, 0).Add<Sprite>(SpotPicture(Spot::Glow), 1, WithAlpha(kind.color, 0.5f));
  glow.size = Vec2(2.2f);
  glow.additive = glow.facesCamera = true;
  glow.Owner().Add<Animation>(kit::Pulse(1.2f, 0.8f));
  thing.Add<SphereCollider>(0.9f).AsTrigger().CentredAt(kUp * 0.7f);
  auto& item = thing.Add<RvkItem>();
  item.touchFunction = kind.message;
  item.functionParameter = kind.value;
  Emission sparkles = kit::Sparkles(kind.color, kEffectScale);
  sparkles.burst = 22;
  item.pickupEffect = MakeBurst(scene, std::string(kind.name) + "Effect", sparkles, kind.sound);
  // The marker is on the minimap's layer, and its material takes neither light nor fog, so the
  // disc keeps the pickup's plain colour.
  thing.AddChild("Marker")
      .OnLayer(kMapLayer)
      .At(0, 0.4f, 0)
      .Add<MeshRenderer>(SharedMesh("car_chase/mark_" + std::string(kind.name),
                                    [c = kind.color] { return Cylinder(1.1f, 0.1f, 10).Painted(c); }),
                         NewMaterial({.lit = false, .fogged = false}));
  return Template(thing);
}

}  // namespace

// Makes the templates first, then the two spawners on the controller's object. The groups below
// index chasers 0 to 2, so ChaserCars must give at least three designs.
void AddSpawners(Object& scene, RvkGameController& game, const CarEffects& effects) {
  std::vector<Template> chasers;
  for (const CarDesign& design : ChaserCars()) chasers.push_back(MakeCar(scene, design, true, effects));

  Emission burst = kit::Chips({kDanger, kGold, kInk}, kEffectScale);
  burst.burst = 20;
  // One blast template is made here and shared by the obstacles that break.
  Template blast = MakeBurst(scene, "ObstacleBlast", burst, BlastSound());
  std::vector<Template> obstacles{
      MakeObstacle(scene, {"Barrel", BarrelMesh, {0.9f, 1, 0.9f}, 2, true}, blast),
      MakeObstacle(scene, {"Barrier", BarrierMesh, {2.5f, 0.8f, 0.7f}, 0.08f, false}, blast),
      MakeObstacle(scene, {"Cones", ConesMesh, {1.4f, 0.7f, 1.2f}, 1, true}, blast),
  };

  auto& around = game.Owner().Add<RvkSpawnAroundObject>();
  // Chasers get distances of 20 to 27, beyond the obstacles' 9 to 20. The first chaser is in both
  // chaser groups, so it keeps coming once the others join.
  around.spawnGroups = {
      {.spawnObjects = {chasers[0]}, .spawnRate = 2.9f, .spawnRateCount = 2.5f, .spawnObjectDistance = {20, 27}},
      // The heavier chasers join after a while, so that the start is gentle.
      {.spawnObjects = {chasers[1], chasers[0], chasers[2]},
       .spawnRate = 7.5f,
       .spawnRateCount = 20,
       .spawnObjectDistance = {20, 27}},
      {.spawnObjects = obstacles, .spawnRate = 2.2f, .spawnObjectDistance = {9, 20}}};

  Template coin = MakePickup(scene, {"Coin", CoinMesh, "ChangeScore", 100, kGold, PickupSound()});
  Template repair = MakePickup(scene, {"Repair", RepairMesh, "ChangeHealth", 2, kGo, RepairSound()});
  auto& onPoints = game.Owner().Add<RvkSpawnOnPoints>();
  // As a child of the camera holder, the point moves with it and stays 11 ahead along the holder's
  // own z axis. The holder must therefore exist before this runs.
  onPoints.spawnPoints = {game.cameraHolder->AddChild("SpawnPoint").At(0, 0, 11)};
  // The coin is listed twice and the repair once, so an even pick from the list brings two coins
  // for each repair.
  onPoints.spawnGroups = {
      {.spawnObjects = {coin, coin, repair}, .spawnRate = 5.5f, .spawnObjectDistance = {0, 4.5f}}};
}

}  // namespace tapyard::car_chase
