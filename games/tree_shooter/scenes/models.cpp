/*
 * Makes the meshes of the game out of simple painted solids, and holds the ring measurements that
 * the other scene code builds on. RingOf turns a ring's index into its radii, and the segments,
 * slots and obstacle distance follow from these. Tree parts are modelled with the stump's top at
 * height 0, while the shooter is modelled round the point its shots leave from. The kinds of grown
 * tree are reached through GrownTrees, which returns builders and makes no mesh itself.
 */
#include "games/tree_shooter/scenes/scenes.h"

namespace tapyard::tree_shooter {
namespace {

constexpr Color kBark = Hex(0x8a5434), kBarkDark = Hex(0x5e3522), kWood = Hex(0xf1cf9b), kGroove = Hex(0xcf9f68);

// A trunk that leans a little, from the ground to `height`.
Mesh Trunk(float radius, float height, Color color, float lean = 0) {
  // The cone is raised by half its height before it leans, so it tilts about its foot at the
  // origin and not about its middle.
  return Cone(radius, height, 10, radius * 0.6f)
      .Painted(Shade(color, -0.25f), color)
      .Moved({0, height / 2, 0})
      .Turned(0, 0, lean);
}

Mesh Blob(float radius, Vec3 at, Color color, int sides = 12) {
  return Sphere(radius, sides).Painted(Shade(color, -0.3f), Lerp(color, kWhite, 0.18f)).Moved(at);
}

Mesh Oak() {
  Color leaves = Hex(0x4cc35a);
  Mesh tree = Trunk(0.42f, 3.4f, kBark);
  tree.Add(Blob(1.7f, {0, 4, 0}, leaves)).Add(Blob(1.25f, {1.2f, 3.3f, 0.2f}, leaves));
  tree.Add(Blob(1.2f, {-1.15f, 3.4f, -0.3f}, leaves)).Add(Blob(1.1f, {0.1f, 3.2f, -1.1f}, leaves));
  return tree;
}

Mesh Pine() {
  Color needles = Hex(0x2fa36b);
  Mesh tree = Trunk(0.35f, 1.8f, kBarkDark);
  for (int tier = 0; tier < 4; ++tier) {
    // The tiers shrink as they rise: radii 2.1, 1.68, 1.26 and 0.84 at heights 1.6 to 5.05. Each
    // is 1.9 tall but only 1.15 above the last, so they overlap and leave no gap.
    float radius = 2.1f - 0.42f * float(tier), y = 1.6f + 1.15f * float(tier);
    tree.Add(Cone(radius, 1.9f, 12).Painted(Shade(needles, -0.35f), Lerp(needles, kWhite, 0.15f)).Moved({0, y, 0}));
  }
  return tree;
}

Mesh Blossom() {
  Color petals = Hex(0xff9ccf);
  Mesh tree = Trunk(0.38f, 3, Hex(0x6b3b3b), 6);
  // The topmost blob, at 4.6, is the one above 4 and so gets the smaller radius of 0.9.
  for (Vec3 at : {Vec3(0, 3.9f, 0), Vec3(1.3f, 3.4f, 0.3f), Vec3(-1.2f, 3.5f, -0.2f), Vec3(0.2f, 3.3f, 1.2f),
                  Vec3(-0.2f, 3.5f, -1.2f), Vec3(0.6f, 4.6f, -0.3f)})
    tree.Add(Blob(at.y > 4 ? 0.9f : 1.1f, at, petals, 10));
  return tree;
}

Mesh Birch() {
  Mesh tree = Trunk(0.3f, 4.4f, Hex(0xf4f1ea));
  // The dark marks lie on the -z side, which is where the shooter and the play camera stand.
  for (float y : {0.8f, 1.7f, 2.5f, 3.4f})
    tree.Add(Box({0.25f, 0.1f, 0.04f}).Painted(kInk).Moved({0.08f, y, -0.28f}));
  tree.Add(Capsule(1.35f, 3.6f, 12).Painted(Hex(0xd9a21e), Hex(0xffd75a)).Moved({0, 5, 0}));
  return tree;
}

Mesh Apple() {
  Mesh tree = Oak();
  // A fixed seed puts the apples in the same spots on each build.
  Dice dice(3);
  for (int apple = 0; apple < 9; ++apple) {
    Vec3 on = dice.OnSphere();
    // Dropping the sign keeps the apples on the upper half of the crown, between heights 3.7 and
    // 4.75.
    on.y = std::abs(on.y) * 0.6f;
    tree.Add(Sphere(0.22f, 8).Painted(Hex(0xff4d4d)).Moved(Vec3(0, 3.7f, 0) + on * 1.75f));
  }
  return tree;
}

Mesh Maple() {
  Color leaves = Hex(0xff7a35);
  Mesh tree = Trunk(0.4f, 3.2f, kBark, -4);
  tree.Add(Blob(1.5f, {0, 4.1f, 0}, leaves, 10).Faceted()).Add(Blob(1.2f, {1.1f, 3.4f, -0.3f}, Hex(0xffa640), 10));
  tree.Add(Blob(1.15f, {-1.1f, 3.3f, 0.4f}, Hex(0xe8473a), 10).Faceted());
  return tree;
}

}  // namespace

RingShape RingOf(int ring, int segments) {
  // Rings are 0.72 wide and start 0.9 apart, which leaves 0.18 between them: ring 0 spans 1 to
  // 1.72 and ring 1 spans 1.9 to 2.62.
  float inner = 1 + 0.9f * float(ring);
  return {inner, inner + 0.72f, segments};
}

// The segment count does not affect the radii, so any count would do here. Ring 0 gives 1.72 +
// 0.55 = 2.27.
float ObstacleRadius(int ring) { return RingOf(ring, 1).outer + 0.55f; }

Mesh StumpMesh(Color bark) {
  Mesh stump = Cylinder(kStumpRadius, kStumpHeight, 40, 0.2f).Painted(Shade(bark, -0.35f), bark);
  // The bark ends at -0.04 and the wood disc added next spans -0.06 to 0, so the finished top lies
  // at height 0. The move comes first so that it does not carry the disc along.
  stump.Moved({0, -kStumpHeight / 2 - 0.04f, 0});
  stump.Add(Cylinder(kStumpRadius - 0.14f, 0.06f, 40).Painted(kWood).Moved({0, -0.03f, 0}));
  // Each root is pushed out along z and then swung round the axis, to 30, 90, 150 degrees and so
  // on. None points straight at the shooter, which is at 180.
  for (int root = 0; root < 6; ++root)
    stump.Add(Sphere(0.8f, 10)
                  .Scaled({0.9f, 0.55f, 1.6f})
                  .Painted(Shade(bark, -0.4f), bark)
                  .Moved({0, -kStumpHeight + 0.1f, kStumpRadius - 0.2f})
                  .Turned(0, 30 + 60 * float(root), 0));
  return stump;
}

Mesh SegmentMesh(const RingShape& ring) {
  // Taking 1.5 degrees off each side leaves 3 between neighbours: 6 segments are 57 degrees wide
  // in steps of 60. The count must stay below 120, or nothing is left.
  float half = 180.f / float(ring.segments) - 1.5f;
  return RingSector(ring.inner + 0.03f, ring.outer - 0.03f, kRingHeight, -half, half, 0.07f)
      .Painted(Hex(0xd6d6d6), kWhite)
      .Moved({0, kRingHeight / 2, 0});
}

Mesh SlotMesh(const RingShape& ring) {
  // The groove is a full circle whatever the segment count, which is why its shared name needs
  // only the ring.
  return RingSector(ring.inner, ring.outer, 0.04f, 0, 360).Painted(kGroove).Moved({0, 0.005f, 0});
}

Mesh ShooterMesh() {
  // Height 0 here is the shot height, so the ground is at -1.3 - 0.27 = -1.57. The post reaches
  // from there up to -0.3.
  constexpr float kGround = -kStumpHeight - kShotHeight;
  Mesh shooter = Cylinder(0.42f, -kGround - 0.3f, 16).Painted(Shade(kCalm, -0.3f), Shade(kCalm, -0.1f));
  shooter.Moved({0, (kGround - 0.3f) / 2, -0.2f});
  shooter.Add(Cylinder(0.85f, 0.22f, 20, 0.06f).Painted(Shade(kCalm, -0.35f)).Moved({0, kGround + 0.11f, -0.2f}));
  shooter.Add(RoundedBox({1.25f, 0.55f, 1.4f}, 0.22f)
                  .Painted(Shade(kCalm, -0.15f), Shade(kCalm, 0.1f))
                  .Moved({0, -0.28f, -0.3f}));
  // Turned to lie along z, the barrel ends at 0.1 + 0.65 = 0.75, where the aim line begins.
  shooter.Add(Cylinder(0.3f, 1.3f, 16, 0.05f).Painted(kPaper).Turned(90, 0, 0).Moved({0, 0, 0.1f}));
  shooter.Add(Torus(0.3f, 0.09f, 16, 6).Turned(90, 0, 0).Painted(kGold).Moved({0, 0, 0.72f}));
  shooter.Add(Cylinder(0.36f, 0.16f, 16).Painted(kPaper).Moved({0, 0.06f, -0.75f}));
  return shooter;
}

Mesh CubeMesh() { return RoundedBox(Vec3(kCubeSize), 0.08f).Painted(Hex(0xdedede), kWhite); }

Mesh GemMesh() {
  // Two cones meet at their widest, radius 0.62, at height 0; the lower one is flipped to point
  // down.
  Mesh gem = Cone(0.62f, 0.42f, 8, 0.36f).Moved({0, 0.21f, 0});
  gem.Add(Cone(0.62f, 0.9f, 8).Turned(180, 0, 0).Moved({0, -0.45f, 0}));
  return gem.Painted(Hex(0x3fb6ff), Hex(0xc9f1ff)).Faceted();
}

Mesh KnotMesh() { return Sphere(0.55f, 6).Painted(Hex(0xf0b030), Hex(0xfff1c2)).Faceted(); }

// Grown trees stand well above their stump, so that they are seen from afar.
std::vector<std::function<Mesh()>> GrownTrees() {
  // The order matters: a builder's index becomes part of its shared mesh name, and the menu takes
  // the first one.
  std::vector<std::function<Mesh()>> trees;
  for (Mesh (*build)() : {Oak, Pine, Blossom, Birch, Apple, Maple})
    trees.push_back([build] { return build().Scaled(Vec3(1.45f)); });
  return trees;
}

}  // namespace tapyard::tree_shooter
