#pragma once

#include "platform/physics/collider.h"

// Physics in the plane of x and y.
namespace tapyard {

enum class BodyType { Dynamic, Kinematic, Static };

// A dynamic body is moved by forces, a kinematic one only by its velocity, a static one only by its transform.
class Body2D : public Component {
 public:
  explicit Body2D(BodyType type = BodyType::Dynamic) : type_(type) {}

  Vec2 velocity{};
  // Degrees a second, anticlockwise.
  float angularVelocity = 0;
  float mass = 1, gravityScale = 1, drag = 0, angularDrag = 0.05f;
  // How hard it is to turn; 0 takes it from the colliders.
  float inertia = 0;
  bool fixedRotation = false;

  BodyType Type() const { return type_; }
  // A body that is made static stops.
  void SetType(BodyType type);

  // An impulse changes the velocity at once; a force acts for one step. Only a dynamic body feels them.
  void AddImpulse(Vec2 impulse);
  void AddImpulseAt(Vec2 impulse, Vec2 worldPoint);
  void AddTurningImpulse(float impulse);
  void AddForce(Vec2 force);

 private:
  friend class World2D;
  struct Link {
    struct Simulated2D* simulated = nullptr;
    Vec2 force{};
  };

  void OnEnable() override { Relink(); }
  void OnDisable() override { Relink(); }
  void Relink();

  BodyType type_;
  Uncopied<Link> link_;
};

// A shape in its object's own space, for the physics world to build from.
struct Outline2D {
  enum class Kind { Circle, Polygon, Chain };

  Kind kind;
  std::vector<Vec2> points;
  float radius = 0;
};

class Collider2D : public Collider {
 public:
  Object& BodyObject() const override;
  virtual Outline2D Outline() const = 0;

 private:
  friend class World2D;
  struct Link {
    struct Placed2D* placed = nullptr;
    bool queued = false, reshaped = false;
  };

  void Notify(bool reshaped) override;

  Uncopied<Link> link_;
};

class CircleCollider : public ColliderOf<CircleCollider, Collider2D> {
 public:
  explicit CircleCollider(float radius) : radius(radius) {}
  Outline2D Outline() const override { return {Outline2D::Kind::Circle, {Vec2(0)}, radius}; }

  float radius;
};

class RectCollider : public ColliderOf<RectCollider, Collider2D> {
 public:
  explicit RectCollider(Vec2 size) : size(size) {}
  Outline2D Outline() const override {
    return {Outline2D::Kind::Polygon,
            {size * -0.5f, size * Vec2(0.5f, -0.5f), size * 0.5f, size * Vec2(-0.5f, 0.5f)}};
  }

  Vec2 size;
};

// Convex, with at most eight corners.
class PolygonCollider : public ColliderOf<PolygonCollider, Collider2D> {
 public:
  explicit PolygonCollider(std::vector<Vec2> points) : points(std::move(points)) {}
  Outline2D Outline() const override { return {Outline2D::Kind::Polygon, points}; }

  std::vector<Vec2> points;
};

// A line that is solid from both sides, `radius` thick on each, and snags nothing at its joints.
class EdgeCollider : public ColliderOf<EdgeCollider, Collider2D> {
 public:
  explicit EdgeCollider(std::vector<Vec2> points = {}, float radius = 0)
      : points(std::move(points)), radius(radius) {}
  Outline2D Outline() const override { return {Outline2D::Kind::Chain, points, radius}; }

  std::vector<Vec2> points;
  float radius;
};

// The nearest collider on those layers, triggers included. A ray hits a collider that it starts inside.
RayHit Raycast2D(Vec2 origin, Vec2 direction, float length, LayerMask layers = kAllLayers,
                 const Object* ignored = nullptr);
std::vector<Collider2D*> CollidersAt(Vec2 point, LayerMask layers = kAllLayers);

void StepPhysics2D();

}  // namespace tapyard
