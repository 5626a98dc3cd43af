// The rings of walls, and the pickups that lie in their gaps and between them.
#include "games/tube_runner/scenes/scenes.h"
#include "games/tube_runner/utilities.h"
#include "kit/effects.h"
#include "kit/motion.h"
#include "kit/sounds.h"

namespace tapyard::tube_runner {
namespace {

constexpr Color kShieldColor = Hex(0x6cf0ff), kSlowColor = Hex(0xa8ff7a);

Mesh Gem(float radius) {
  return Lathe({{0, -1.25f * radius}, {radius, 0}, {0, 1.25f * radius}}, 6)
      .Faceted()
      .Painted(Hex(0xffa520), Hex(0xfff0a0))
      .Turned(90, 0, 0);
}

// Sparkles that keep up with the ship for a moment.
Object& MakePickupEffect(Object& scene, Color color, int sparkles) {
  Object& effect = scene.AddChild("PickupEffect");
  Emission emission = kit::Sparkles(color, 1.3f);
  emission.burst = sparkles;
  // The range takes in the stages' starting speeds of 20 to 28, so the sparkles neither drop
  // behind at once nor all race ahead.
  emission.speed = {20, 34};
  emission.direction = kForward;
  emission.spread = 12;
  emission.drag = 0.5f;
  effect.Add<Particles>(emission);
  effect.Add<ZphRemoveAfterTime>(1);
  return effect;
}

// Callers fill this by position, so the order of the fields matters. MakeGem also makes its mesh
// key from the name, so gems of different radius need different names.
struct Pickup {
  std::string name;
  std::vector<TouchFunction> functions;
  Color color;
  Sound sound;
  float reach = 1.3f;
  int sparkles = 16;
};

// It is taken a little past its middle, so that a ship which a wall stops does not get what lies behind that.
Object& MakePickup(Object& scene, const Pickup& pickup) {
  Object& object = scene.AddChild(pickup.name).OnLayer(kBlockLayer);
  // With a reach of 1.3 the sphere spans 0 to 2.6 beyond the item, so its near edge just touches
  // the item's own plane.
  object.Add<SphereCollider>(pickup.reach).AsTrigger().CentredAt(kForward * pickup.reach);
  auto& block = object.Add<ZphBlock>();
  block.touchFunctions = pickup.functions;
  block.pickupEffect = Template(MakePickupEffect(scene, pickup.color, pickup.sparkles));
  block.destroyOnTouch = true;
  block.soundPickup = pickup.sound;
  return object;
}

Template MakeGem(Object& scene, const Pickup& pickup, float radius) {
  Object& gem = MakePickup(scene, pickup);
  Object& model = gem.AddChild("Model");
  model.Add<MeshRenderer>(SharedMesh("tube_runner/" + pickup.name, [=] { return Gem(radius); }),
                          NewMaterial({.emission = Hex(0x201400), .shine = 0.5f}));
  // Only the child spins. On the root, the spin would swing the off-centre trigger round the gem.
  model.Add<Animation>(kit::Spin({360, 360, 0}, 3));
  return Template(gem);
}

Template MakePower(Object& scene, const Pickup& pickup, Picture picture) {
  Object& power = MakePickup(scene, pickup);
  Object& badge = power.AddChild("Badge");
  Sprite& sprite = badge.Add<Sprite>(std::move(picture));
  sprite.size = Vec2(1.9f);
  sprite.facesCamera = true;
  badge.Add<Animation>(kit::Pulse(1.12f, 0.6f));
  return Template(power);
}

// The message name and the tag keep their defaults, so the points go to the controller as
// "ChangeScore".
TouchFunction Points(float points) { return {.functionParameter = points}; }

// One in eight is a power, which is worth as much as a gem.
std::vector<Template> MakeGapItems(Object& scene) {
  // Fourteen entries for the gem and one for each of the two powers make 2 in 16. The entries
  // share one gem template.
  std::vector items(14, MakeGem(scene, {"Gem", {Points(100)}, kGold, kit::CoinSound()}, 0.62f));
  items.push_back(MakePower(
      scene, {"Shield", {Points(100), {"ActivateShield", "GameController", 6}}, kShieldColor, ShieldSound()},
      "tube_runner/shield.svg"));
  items.push_back(MakePower(
      scene, {"Slowmotion", {Points(100), {"ActivateSlowmotion", "GameController", 2.5f}}, kSlowColor, SlowSound()},
      "tube_runner/slow.svg"));
  return items;
}

Object& AddWall(Object& slot, const StageDesign& design, float span) {
  Object& wall = slot.AddChild("Wall");
  // The key holds stage and span because the mesh depends on both. Two rings of six walls in one
  // stage share a single 60 degree mesh.
  wall.Add<MeshRenderer>(
      SharedMesh(fmt::format("{}/wall{}", design.scene, span), [&] { return WallMesh(design, span); }),
      NewMaterial({.lit = false}));
  wall.Add<HullCollider>(WallSolid(span)).AsTrigger();
  // This replaces the message list, and "TouchTarget" sends "Die" straight to the ship that hit
  // the wall.
  wall.Add<ZphBlock>().touchFunctions = {{"Die", "TouchTarget"}};
  return wall;
}

void AddSpawner(Object& parent, float z, std::vector<Template> items) {
  // The height is -3.85, just inside the ship's orbit of 4. Under a turned slot, this offset
  // points at the middle of that slot's wall.
  parent.AddChild("Spawner").At(0, 0.15f - kOrbit, z).Add<ZphItemSpawner>().itemsToSpawn = std::move(items);
}

// An item lies behind every wall, and so shows in every gap. A row of sparks follows the ring.
Object& MakeSection(Object& scene, const StageDesign& design, SectionDesign ring,
                    const std::vector<Template>& items, const Template& spark) {
  Object& object = scene.AddChild("Section").OnLayer(kBlockLayer);
  auto& section = object.Add<ZphSection>();
  section.hiddenWalls = ring.gaps;
  float span = 360.f / float(ring.walls);
  for (int index = 0; index < ring.walls; ++index) {
    Object& slot = object.AddChild("Slot").Turned(0, 0, span * float(index));
    // The section gets the wall and not the slot, so that hiding a wall leaves the item behind it
    // in place.
    section.walls.push_back(AddWall(slot, design, span));
    AddSpawner(slot, 1.1f, items);
  }
  for (float z : {14.f, 17.f, 20.f}) AddSpawner(object, z, {spark});
  auto& remover = object.Add<ZphDestroyAfterDistance>();
  // The camera is 7.5 behind the ship, which is thus at least 23.5 past the ring when it goes. The
  // last spark lies at 20 and its trigger ends at 21.6, so none vanishes ahead of the ship.
  remover.destroyAfterDistance = 16;
  remover.checkTime = 0.25f;
  return object;
}

}  // namespace

std::vector<Spawn> MakeSections(Object& scene, const StageDesign& design) {
  SetLayersMeet(kBlockLayer, kBlockLayer, false);
  std::vector<Template> items = MakeGapItems(scene);
  Template spark = MakeGem(scene, {"Spark", {Points(20)}, kGold, SparkSound(), 0.8f, 5}, 0.3f);
  std::vector<Spawn> sections;
  for (SectionDesign ring : design.sections)
    sections.push_back({Template(MakeSection(scene, design, ring, items, spark)), ring.weight});
  return sections;
}

}  // namespace tapyard::tube_runner
