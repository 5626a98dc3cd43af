/*
 * Assembles a playable tree: stump, slots, shooter, rings, centre, gems, the trees it may grow
 * into and the obstacles that guard it. MakeTree creates these as children and records them in the
 * tree's script, with nearly everything that appears later built in advance and switched off. The
 * shooter must exist before the rings, because each ring's colour lamp refers to it. Meshes are
 * shared by name, so a name has to tell apart whatever changes the shape. The shooter stands on
 * the -z side, so yaw 180 is the front of a tree.
 */
#include "games/tree_shooter/trees.h"

#include "games/tree_shooter/scenes/scenes.h"
#include "games/tree_shooter/shooter.h"
#include "kit/motion.h"

namespace tapyard::tree_shooter {
namespace {

constexpr Color kSteel = Hex(0x2b2752), kSteelLight = Hex(0x48437c);
// The arms are higher than the posts and far above the shot height of 0.27, so a shot passes under
// an arm and can be stopped only by a post.
constexpr float kPostDepth = 0.5f, kPostHeight = 1.2f, kArmHeight = 1.3f;
// Must equal the number of rows in kDesigns. Extra rows do not compile, and missing ones would be
// filled with zeros, which means obstacles without posts.
constexpr int kVariants = 20;

// One obstacle: posts spread evenly round the tree, turned by a rule. Each leaves the shot free for a good part of
// the time, however it is drawn.
struct ObstacleDesign {
  RotationType rule;
  int posts;
  // Across the shot's path.
  float width;
  // A range from low to high, and a negative one turns the other way. The Trignometric rows leave
  // it at zero and use the angle limit and frequency instead.
  Vec2 speeds;
  float startYaw = 45, angleLimit = 0, frequency = 0;
};

using enum RotationType;
// The start yaw turns the whole set of posts: the second row has two posts and starts at 20, so
// they stand at 20 and 200 degrees, to be compared with the shot's path at 180. Check that path
// again when changing posts, width or start yaw.
constexpr ObstacleDesign kDesigns[kVariants] = {
    {Normal, 1, 0.6f, {60, 90}, 0},
    {Normal, 2, 0.6f, {55, 80}, 20},
    {Normal, 3, 0.5f, {45, 65}, 45},
    {Normal, 1, 1.4f, {55, 75}, 15},
    {Normal, 2, 1.1f, {40, 60}, 45},
    {Normal, 4, 0.45f, {35, 50}, 75},
    {Normal, 2, 0.6f, {-85, -60}, 170},
    {Normal, 3, 0.5f, {-60, -45}, 65},
    {Normal, 1, 0.55f, {110, 140}, 275},
    {Trignometric, 1, 0.6f, {0, 0}, 200, 38, 1.8f},
    {Trignometric, 2, 0.6f, {0, 0}, 165, 55, 1.4f},
    {Trignometric, 1, 1.2f, {0, 0}, 215, 45, 1.9f},
    {Trignometric, 1, 0.6f, {0, 0}, 150, 65, 1.3f},
    {Trignometric, 3, 0.5f, {0, 0}, 145, 60, 1.15f},
    {Trignometric, 2, 0.8f, {0, 0}, 50, 80, 1.6f},
    {rotateAndStop, 1, 0.6f, {80, 110}, 160},
    {rotateAndStop, 2, 0.6f, {90, 120}, 160},
    {rotateAndStop, 3, 0.5f, {60, 80}, 40},
    {rotateAndStop, 1, 1.3f, {70, 90}, 150},
    {rotateAndStop, 2, 0.7f, {-110, -80}, 25},
};

// Used for both the visible posts and their colliders, so the two cannot drift apart. Three posts
// give 0, 120 and 240.
float PostYaw(const ObstacleDesign& design, int post) { return 360 * float(post) / float(design.posts); }

// Builds the posts, arms and middle pole as one mesh, so a single renderer draws the whole
// obstacle. Heights count from the stump's top.
Mesh SpinnerMesh(const ObstacleDesign& design, float radius) {
  Mesh spinner = Cylinder(0.2f, kArmHeight + 0.2f, 12).Painted(kSteel).Moved({0, (kArmHeight + 0.2f) / 2, 0});
  spinner.Add(Sphere(0.3f, 10).Painted(kDanger).Moved({0, kArmHeight + 0.25f, 0}));
  for (int post = 0; post < design.posts; ++post) {
    // Moved out by half its length, the arm reaches from the pole to the post.
    Mesh arm = RoundedBox({0.16f, 0.16f, radius}, 0.05f).Painted(kSteelLight).Moved({0, kArmHeight, radius / 2});
    arm.Add(RoundedBox({design.width, kPostHeight, kPostDepth}, 0.1f)
                .Painted(Shade(kSteel, -0.3f), kSteelLight)
                .Moved({0, kPostHeight / 2, radius}));
    // The bands are 0.04 wider and deeper than the post, so they stand out from its faces and do
    // not flicker against them.
    for (float y : {0.3f, 0.75f})
      arm.Add(Box({design.width + 0.04f, 0.16f, kPostDepth + 0.04f}).Painted(kDanger).Moved({0, y, radius}));
    arm.Add(Cone(0.17f, 0.4f, 6).Painted(kPaper).Moved({0, kPostHeight + 0.2f, radius}));
    // The arm is built pointing along z with its post in place, then turned as a whole.
    spinner.Add(arm.Turned(0, PostYaw(design, post), 0));
  }
  return spinner;
}

Object& MakeObstacle(Object& group, const ObstacleDesign& design, int ring, int variant) {
  float radius = ObstacleRadius(ring);
  Object& spinner = group.AddChild(fmt::format("Spinner {}", variant)).Turned(0, design.startYaw, 0).Off();
  // The ring sets the radius and the variant sets the design, so the name needs both.
  std::string name = fmt::format("tree_shooter/spinner {} {}", ring, variant);
  // The design is captured by reference, which relies on kDesigns lasting as long as the program.
  // A local design could be gone by the time the mesh is built.
  spinner.Add<MeshRenderer>(SharedMesh(name, [&design, radius] { return SpinnerMesh(design, radius); }));
  auto& turning = spinner.Add<Klv_RotateScript>();
  turning.rotType = design.rule;
  turning.Speedlimit = design.speeds;
  turning.AngleLimit = design.angleLimit;
  turning.RotationFrequency = design.frequency;
  for (int post = 0; post < design.posts; ++post) {
    float yaw = PostYaw(design, post);
    // Each box has the size and place of the post in the mesh. The colliders are children of the
    // spinner, so they turn with it.
    Object& collider = spinner.AddChild("Obstacle").At(Euler(0, yaw, 0) * Vec3(0, kPostHeight / 2, radius));
    collider.Turned(0, yaw, 0).Add<BoxCollider>(Vec3(design.width, kPostHeight, kPostDepth)).AsTrigger();
  }
  return spinner;
}

// Makes one ring, switched off, with its trigger, its glowing band and its still hidden segments.
// The shape must be the one its slot was made from, or the segments will not lie in the groove.
Object& MakeRing(Object& tree, const RingShape& shape, int index, Klv_Shooter& shooter) {
  Object& ring = tree.AddChild(fmt::format("Ring {}", index)).Off();
  // Centred at shot height so that a cube meets the sphere at its full radius, the ring's outer
  // edge.
  ring.Add<SphereCollider>(shape.outer).AsTrigger().CentredAt({0, kShotHeight, 0});
  ring.Add<Klv_Circle>();
  // A glowing band shows where the ring in play is still to be filled.
  ring.Add<MeshRenderer>(
      SharedMesh(fmt::format("tree_shooter/band {}", index),
                 [shape] {
                   // Only the radii matter here, so the name above can do without the segment
                   // count. The band spans heights 0.01 to 0.11, just clear of the wood.
                   return RingSector(shape.inner + 0.05f, shape.outer - 0.05f, 0.1f, 0, 360).Moved({0, 0.06f, 0});
                 }),
      NewMaterial({.lit = false}));
  ring.Add<ColourLamp>().shooter = shooter;
  // The tint's alpha goes from 0.2 to 0.6 and back within 1.2 seconds. The first and last keys are
  // alike, so a repeat shows no jump.
  ring.Add<Animation>(
      Clip{"Glow",
           {{"",
             Property::Tint,
             {{0, WithAlpha(kWhite, 0.2f)}, {0.6f, WithAlpha(kWhite, 0.6f)}, {1.2f, WithAlpha(kWhite, 0.2f)}}}},
           true});
  SharedMesh mesh(fmt::format("tree_shooter/segment {} {}", index, shape.segments),
                  [shape] { return SegmentMesh(shape); });
  // This is a division in whole degrees: 8 segments step by 45 and 7 step by 51.
  int step = 360 / shape.segments;
  for (int segment = 0; segment < shape.segments; ++segment) {
    // Segment i is coloured by the hit that turns it to the front, where the shot lands.
    float yaw = 180 - float((shape.segments - segment) * step);
    // With 8 segments, segment 0 gets yaw -180, right at the front, and segment 7 gets 135. Only
    // the renderers start disabled, so the segments are there but the ring looks empty.
    ring.AddChild("Segment").Turned(0, yaw, 0).Add<MeshRenderer>(mesh).SetEnabled(false);
  }
  return ring;
}

// The slots are added from the innermost ring outward, and MakeTree counts on that order to find
// the last one.
void AddSlots(Object& tree, const std::vector<int>& segments) {
  Object& slots = tree.AddChild("Slots");
  for (int ring = 0; ring < int(segments.size()); ++ring) {
    RingShape shape = RingOf(ring, segments[size_t(ring)]);
    Object& slot = slots.AddChild("Slot");
    slot.Add<MeshRenderer>(
        SharedMesh(fmt::format("tree_shooter/slot {}", ring), [shape] { return SlotMesh(shape); }));
  }
}

Klv_Shooter& MakeShooter(Object& tree, const Template& cube) {
  // The object's origin is the height and line of the shot; the visible model hangs below it as a
  // child, so it can be moved without shifting that origin.
  Object& object = tree.AddChild("Shooter").At(0, kShotHeight, -kShooterDistance);
  Object& model = object.AddChild("Model");
  model.Add<MeshRenderer>(SharedMesh("tree_shooter/shooter", ShooterMesh));
  auto& shooter = object.Add<Klv_Shooter>();
  shooter.Cubes = cube;
  shooter.currentColor = {Hex(0x3ec6ff), kGold, Hex(0xff8a3d), Hex(0xb06cff), kGo, Hex(0xff6fb5)};
  Object& lamp = model.AddChild("Lamp").At(0, 0.3f, -0.75f);
  lamp.Add<MeshRenderer>(
      SharedMesh("tree_shooter/lamp", [] { return Sphere(0.32f, 12).Painted(Hex(0xdcdcdc), kWhite); }),
      NewMaterial({.emission = Hex(0x202020), .shine = 0.6f}));
  lamp.Add<ColourLamp>().shooter = shooter;
  // A z scale of 0 gives the line no length until something stretches it. It starts at the mouth
  // of the barrel.
  Object& aim = object.AddChild("AimLine").At(0, 0, 0.75f).Scaled({1, 1, 0});
  Material look{.color = WithAlpha(kWhite, 0.6f), .lit = false};
  aim.Add<MeshRenderer>(SharedMesh("tree_shooter/aim",
                                   [] {
                                     // The box is one unit long with its near end at the origin,
                                     // so the z scale is the line's length and it grows forward
                                     // only.
                                     return Box({0.09f, 0.05f, 1}).Moved({0, 0, 0.5f});
                                   }),
                        NewMaterial(look));
  shooter.ShootCube = aim;
  return shooter;
}

// The seat holds the gem's height above the tree, and the gem starts 3.5 above its seat, so a seat
// at 1.9 puts it at 5.4. Its own position can then be animated down to 0 whatever the seat's
// height.
Object& AddGem(Object& tree, std::string name, float height) {
  // The name is read here before it is moved away on the next line, so these two steps cannot be
  // swapped.
  Object& seat = tree.AddChild(name + "Seat").At(0, height, 0);
  Object& gem = seat.AddChild(std::move(name)).At(0, 3.5f, 0).Off();
  gem.Add<MeshRenderer>(SharedMesh("tree_shooter/gem", GemMesh), NewMaterial({.emission = Hex(0x1b4a66)}));
  gem.Add<Animation>(kit::Spin({0, 360, 0}, 3));
  return gem;
}

std::vector<Ref<Object>> AddGrownTrees(Object& tree) {
  std::vector<Ref<Object>> grown;
  int index = 0;
  for (const auto& build : GrownTrees()) {
    // Each candidate is both off and scaled to 0, so it must be switched on and scaled up to be
    // seen.
    Object& candidate = tree.AddChild("Grown").Scaled(0).Off();
    candidate.Add<MeshRenderer>(SharedMesh(fmt::format("tree_shooter/grown {}", index++), build));
    grown.push_back(candidate);
  }
  return grown;
}

// Each guarded ring gets a group with all 20 designs. A tree of four rings has three groups and so
// 60 spinners. Group and spinner are both off, and both must be on for an obstacle to appear.
void AddObstacles(Object& tree, Klv_TreeScript& script, int rings) {
  Object& obstacles = *(script.ObstacleObject = tree.AddChild("Obstacles"));
  for (int ring = 0; ring < rings; ++ring) {
    Object& group = obstacles.AddChild(fmt::format("Group {}", ring)).Off();
    for (int variant = 0; variant < kVariants; ++variant) MakeObstacle(group, kDesigns[variant], ring, variant);
  }
}

}  // namespace

// Takes the segment count of each ring, innermost first. The list must not be empty, since the
// last slot is looked up by its size less one.
Object& MakeTree(Object& parent, Vec3 at, std::vector<int> segments, const Template& cube) {
  Object& tree = parent.AddChild("Tree").At(at).Off();
  auto& script = tree.Add<Klv_TreeScript>();
  Object& bark = *(script.Bark = tree.AddChild("Bark"));
  bark.Add<MeshRenderer>(SharedMesh("tree_shooter/stump", [] { return StumpMesh(Hex(0x8a5434)); }));
  AddSlots(tree, segments);
  Klv_Shooter& shooter = MakeShooter(tree, cube);
  for (int ring = 0; ring < int(segments.size()); ++ring)
    script.TreeLevel.push_back(MakeRing(tree, RingOf(ring, segments[size_t(ring)]), ring, shooter));
  // The outermost slot, found by its place among the children of "Slots", so nothing else may be
  // added under that object before this.
  script.LastRound = tree.FindChild("Slots")->Child(int(segments.size()) - 1);
  // The centre starts 0.6 below the stump's top, and the knot, 0.75 above it, is therefore seen at
  // 0.15. Its trigger radius of 0.9 keeps within the innermost ring, which begins at 1.
  Object& centre = *(script.CenterObject = tree.AddChild("Centre").At(0, -0.6f, 0));
  centre.Add<SphereCollider>(0.9f).AsTrigger().CentredAt({0, kShotHeight, 0});
  centre.Add<Klv_CenterObject>();
  Object& knot = *(script.SphereObj = centre.AddChild("Knot").At(0, 0.75f, 0));
  knot.Add<MeshRenderer>(SharedMesh("tree_shooter/knot", KnotMesh));
  script.thirdlineGem = AddGem(tree, "Gem", 1.9f);
  script.forthlineGem = AddGem(tree, "BigGem", 2.3f);
  script.treegroup = AddGrownTrees(tree);
  // The last ring has no obstacle, so the groups stop one short.
  AddObstacles(tree, script, int(segments.size()) - 1);
  script.objecttodeactivateAfterComplete = {shooter.Owner(), knot};
  return tree;
}

// Makes the one cube that MakeLevels passes to the trees of all three levels, where each shooter
// keeps it as its template.
Template MakeCube(Object& scene) {
  Object& cube = scene.AddChild("Cuber");
  cube.Add<MeshRenderer>(SharedMesh("tree_shooter/cube", CubeMesh), NewMaterial({.shine = 0.5f}));
  cube.Add<BoxCollider>(Vec3(kCubeSize)).AsTrigger().AsFast();
  cube.Add<Trail>(0.22f, WithAlpha(kWhite, 0.45f), 0.12f);
  cube.Add<Klv_Cuber>().speed = 22;
  return Template(cube);
}

}  // namespace tapyard::tree_shooter
