#pragma once

#include "platform/physics/collider.h"
#include "platform/render/mesh.h"

namespace tapyard {

// Moved by forces, unless it is kinematic: then only its transform moves it.
class Body : public Component {
 public:
  explicit Body(bool kinematic = false) : kinematic_(kinematic) {}

  Vec3 velocity{};
  // Radians a second, about the world's axes.
  Vec3 angularVelocity{};
  float mass = 1, gravityScale = 1, drag = 0, angularDrag = 0.05f;
  // In radians a second.
  float fastestTurn = 7;
  // 0 on an axis freezes the motion along it, or the turning about it.
  Vec3 freeToMove{1}, freeToTurn{1};

  bool IsKinematic() const { return kinematic_; }
  // A body that is made kinematic stops.
  void SetKinematic(bool kinematic);

  // An impulse changes the velocity at once; a force or a torque acts for one step.
  void AddImpulse(Vec3 impulse);
  void AddImpulseAt(Vec3 impulse, Vec3 worldPoint);
  void AddTurningImpulse(Vec3 impulse);
  void AddForce(Vec3 force);
  void AddForceAt(Vec3 force, Vec3 worldPoint);
  void AddTorque(Vec3 torque);
  // A force away from the centre, which weakens to nothing at the radius.
  void AddExplosionForce(float force, Vec3 centre, float radius);

 private:
  friend class World3D;
  struct Link {
    struct Simulated3D* simulated = nullptr;
    Vec3 force{}, torque{};
  };

  void OnEnable() override { Relink(); }
  void OnDisable() override { Relink(); }
  void Relink();

  bool kinematic_;
  Uncopied<Link> link_;
};

// A convex shape in its object's own space, for the physics world to build from.
struct Solid {
  enum class Kind { Box, Sphere, Capsule, Hull };

  Kind kind;
  Vec3 size{};
  const std::vector<Vec3>* points = nullptr;
};

class Collider3D : public Collider {
 public:
  Object& BodyObject() const override;
  virtual Solid GetSolid() const = 0;
  Bounds WorldBounds() const;

 private:
  friend class World3D;
  struct Link {
    struct Placed3D* placed = nullptr;
    bool queued = false, reshaped = false;
  };

  void Notify(bool reshaped) override;

  Uncopied<Link> link_;
};

class BoxCollider : public ColliderOf<BoxCollider, Collider3D> {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1)) : size(size) {}
  Solid GetSolid() const override { return {Solid::Kind::Box, size}; }

  Vec3 size;
};

class SphereCollider : public ColliderOf<SphereCollider, Collider3D> {
 public:
  explicit SphereCollider(float radius = 0.5f) : radius(radius) {}
  Solid GetSolid() const override { return {Solid::Kind::Sphere, Vec3(2 * radius)}; }

  float radius;
};

// Stands along y.
class CapsuleCollider : public ColliderOf<CapsuleCollider, Collider3D> {
 public:
  CapsuleCollider(float radius, float height) : radius(radius), height(height) {}
  Solid GetSolid() const override { return {Solid::Kind::Capsule, {2 * radius, height, 2 * radius}}; }

  float radius, height;
};

// The convex wrapping of a mesh; keep the mesh coarse. A hollow shape takes several on one object.
class HullCollider : public ColliderOf<HullCollider, Collider3D> {
 public:
  explicit HullCollider(const Mesh& mesh);
  Solid GetSolid() const override { return {Solid::Kind::Hull, size_, points_.get()}; }

 private:
  std::shared_ptr<std::vector<Vec3>> points_;
  Vec3 size_;
};

// Queries see triggers too. A ray does not hit a collider that it starts inside.
RayHit Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers = kAllLayers);
// Nearest first.
std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float length, LayerMask layers = kAllLayers);
std::vector<Collider3D*> OverlapSphere(Vec3 centre, float radius, LayerMask layers = kAllLayers);
std::vector<Collider3D*> OverlapBox(Vec3 centre, Vec3 size, Quat rotation = kNoTurn, LayerMask layers = kAllLayers);

void StepPhysics3D();

}  // namespace tapyard
