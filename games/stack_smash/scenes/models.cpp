/*
 * Builds the meshes of the tower and joins them to objects and components. RimOf gives the edge of
 * a part, PartMesh and SpikesMesh shape it, MakePart places it with its body, and MakeRing sets
 * the parts round a circle. The ball, pillar, finial and podium go through MakeModel. Meshes are
 * shared by name, so each name has to stand for one shape.
 */
#include "games/stack_smash/rings.h"
#include "games/stack_smash/scenery.h"
#include "games/stack_smash/scenes/scenes.h"

namespace tapyard::stack_smash {

namespace {

constexpr float kRingRadius = 4.3f;
// A part turns about its own middle, which lies this far from the ring's.
constexpr float kPartMiddle = 2.7f;

// The rim of one part, as pairs of a place across it, from -1 to 1, and a share of the ring's radius.
std::vector<Vec2> RimOf(StackType type) {
  switch (type) {
    case StackType::STACK_6_PARTS: return {{-1, 1.06f}, {1, 1.06f}};
    case StackType::STACK_8_PARTS:
      return {{-1, 0.78f}, {-0.8f, 0.92f}, {-0.45f, 1.01f}, {0, 1.04f}, {0.45f, 1.01f}, {0.8f, 0.92f}, {1, 0.78f}};
    case StackType::STACK_10_PARTS: return {{-1, 0.78f}, {0, 1.1f}, {1, 0.78f}};
    case StackType::STACK_12_PARTS: return {{-1, 1}, {-0.33f, 1}, {0.33f, 1}, {1, 1}};
    default: return {{-1, 0.86f}, {-0.55f, 0.86f}, {-0.38f, 1.04f}, {0.38f, 1.04f}, {0.55f, 0.86f}, {1, 0.86f}};
  }
}

// It points along +z. A narrow seam parts it from its neighbours.
Mesh PartMesh(StackType type) {
  // Half a degree is cut from each side: a ring of eight gives 22.5 - 0.5 = 22, and so a seam of
  // one degree between two parts.
  float halfAngle = 180.f / float(PartCount(type)) - 0.5f;
  auto corner = [&](float across, float radius) {
    return Direction(90 + across * halfAngle) * radius - Vec2(0, kPartMiddle);
  };
  // The inner corners lie at 1.25 * 0.9 = 1.125, inside the pillar, so no gap shows there. They
  // run from 1 to -1 and the rim from -1 to 1, which closes the outline without crossing itself.
  std::vector<Vec2> outline{corner(1, kPillarRadius * 0.9f), corner(-1, kPillarRadius * 0.9f)};
  for (Vec2 point : RimOf(type)) outline.push_back(corner(point.x, point.y * kRingRadius));
  return Extrusion(outline, kRingHeight).Turned(90, 0, 0).Painted(Hex(0xc4b0c8), kWhite);
}

Mesh SpikesMesh(StackType type) {
  std::vector<Vec2> rim = RimOf(type);
  // A rim of two points is a straight edge, nearer to the axis in its middle than at its ends:
  // 1.06 * cos(29.5) is about 0.92. The others take a point from the middle of the list, which
  // gives 1.04 * 0.97, about 1.01, for eight parts.
  float tip = rim.size() == 2 ? 0.92f : rim[rim.size() / 2].y * 0.97f;
  Mesh spikes = Cone(0.3f, 0.7f, 5).Turned(90, 0, 0).Moved({0, 0, tip * kRingRadius - kPartMiddle + 0.22f});
  for (float along : {-0.45f, 0.6f}) spikes.Add(Cone(0.27f, 0.46f, 5).Moved({0, kRingHeight / 2 + 0.23f, along}));
  return spikes;
}

StackPartController& MakePart(Object& ring, StackType type, float yaw) {
  // Moves the part out by the same kPartMiddle that PartMesh took off, so the two cancel and the
  // ring closes round its axis.
  Object& object = ring.AddChild("Part").At(Euler(0, yaw, 0) * kForward * kPartMiddle).Turned(0, yaw, 0);
  std::string name = fmt::format("stack_smash/part of {}", PartCount(type));
  auto& part = object.Add<StackPartController>();
  part.meshRenderer = object.Add<MeshRenderer>(SharedMesh(name, [type] { return PartMesh(type); }));
  part.spikes = object.Add<MeshRenderer>(SharedMesh(name + " spikes", [type] { return SpikesMesh(type); }),
                                         GlowingMaterial(Hex(0xff3355)));
  // Spikes and body both start off; SetDeadlyPart shows the one and Shatter wakes the other.
  part.spikes->SetEnabled(false);
  part.rigid = object.Add<Body>(true);
  // Light, so that a throw carries the pieces out of view at once and the wreckage never hides the ball.
  part.rigid->mass = 0.7f;
  part.rigid->gravityScale = 10;
  part.rigid->SetEnabled(false);
  return part;
}

Mesh PodiumMesh() {
  Mesh podium = Cylinder(5.6f, 1, 40, 0.2f).Painted(Hex(0xe08a2b), kGold).Moved({0, -0.56f, 0});
  podium.Add(Cone(3.4f, 2.2f, 32, 5).Painted(Hex(0x8f86d8), kPaper).Moved({0, -2.1f, 0}));
  podium.Add(Cylinder(3.4f, 30, 32).Painted(Hex(0xb9b2ee)).Moved({0, -18, 0}));
  for (int band = 0; band < 3; ++band)
    for (int tile = 0; tile < 20; ++tile) {
      // The tiles run from radius 1.2, just within the pillar's 1.25, out to 5.1. Twenty tiles of
      // 18 degrees make a full turn, and as twenty is even the two colours still alternate where
      // it closes.
      float inner = 1.2f + 1.3f * float(band), yaw = 18 * float(tile);
      podium.Add(RingSector(inner, inner + 1.3f, 0.1f, yaw, yaw + 18)
                     .Painted((band + tile) % 2 == 0 ? kWhite : kCalm)
                     .Moved({0, -0.05f, 0}));
    }
  return podium;
}

Object& MakeModel(Object& parent, const std::string& name, Vec3 at, const std::function<Mesh()>& build) {
  Object& model = parent.AddChild(name).At(at);
  model.Add<MeshRenderer>(SharedMesh("stack_smash/" + name, build), GlowingMaterial(kWhite));
  return model;
}

}  // namespace

Object& MakeRing(Object& parent, StackType type) {
  Object& object = parent.AddChild("Ring");
  auto& ring = object.Add<StackController>();
  ring.stackType = type;
  // The order of the parts is the numbering that InitValues uses: with eight of them, part 4
  // stands at 180 degrees.
  for (int index = 0; index < PartCount(type); ++index)
    ring.stackPartControls.push_back(MakePart(object, type, 360 * float(index) / float(PartCount(type))));
  ring.stackPartMeshRender = ring.stackPartControls.front()->meshRenderer;
  return object;
}

MeshRenderer& MakeBall(Object& parent, Vec3 at) {
  return MakeModel(parent, "Ball", at, [] { return Sphere(0.78f, 24); }).Get<MeshRenderer>();
}

Object& MakePillar(Object& parent, Vec3 top) {
  return MakeModel(parent, "Pillar", top, [] {
    // The top is at the object's origin, so a greater y scale lengthens the pillar downwards only.
    return Cylinder(kPillarRadius, 1, 24).Painted(Hex(0xece8f6)).Moved({0, -0.5f, 0});
  });
}

Object& MakeFinial(Object& parent, Vec3 at) {
  return MakeModel(parent, "Finial", at, [] {
    return Cylinder(1.55f, 0.5f, 24, 0.15f).Add(Sphere(1.2f, 20).Moved({0, 0.2f, 0})).Painted(Hex(0xf0a92e), kGold);
  });
}

Object& MakePodium(Object& parent, Vec3 at) { return MakeModel(parent, "Podium", at, PodiumMesh); }

}  // namespace tapyard::stack_smash
