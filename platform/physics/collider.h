#pragma once

#include "platform/scene/object.h"

namespace tapyard {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

// What colliders in two and in three dimensions share. A collider follows its object's transform, and belongs
// to the nearest body at or above its object. Its shape is read when it is enabled or moved, and at Changed.
class Collider : public Component {
 public:
  Vec3 centre{};
  // A trigger stops nothing. It reports what overlaps it, whether or not either has a body.
  bool isTrigger = false;
  // Swept from step to step, so that it slips through no trigger and, as a trigger, past nothing.
  bool fast = false;
  float friction = 0.4f, bounce = 0;

  // To be called after the fields of a live collider were changed.
  void Changed();
  // The object whose body it belongs to, or its own.
  virtual Object& BodyObject() const = 0;

 protected:
  virtual void Notify(bool reshaped) = 0;

 private:
  void OnCreate() override { WatchMoves(); }
  void OnEnable() override { Notify(true); }
  void OnDisable() override { Notify(true); }
  void OnMoved() override { Notify(false); }
};

// Lets a collider be set up in one line: Add<CircleCollider>(0.25f).AsTrigger().
template <class Self, class Base>
class ColliderOf : public Base {
 public:
  Self& AsTrigger() { return With(this->isTrigger, true); }
  Self& AsFast() { return With(this->fast, true); }
  Self& CentredAt(Vec3 centre) { return With(this->centre, centre); }
  Self& WithFriction(float friction) { return With(this->friction, friction); }
  Self& WithBounce(float bounce) { return With(this->bounce, bounce); }

 private:
  template <class T>
  Self& With(T& field, T value) {
    field = value;
    this->Changed();
    return static_cast<Self&>(*this);
  }
};

struct Contact {
  Collider& other;
  // The normal points from the other collider to this one; `speed` is how fast they met along it.
  Vec3 point, normal;
  float speed;
};

struct RayHit {
  Collider* collider = nullptr;
  Vec3 point{}, normal{};
  float distance = 0;

  explicit operator bool() const { return collider != nullptr; }
  Object& Target() const { return Ref<Collider>(collider)->Owner(); }
};

// Says whether colliders on those two layers meet. All do, again, whenever a scene is loaded singly.
void SetLayersMeet(int layer, int otherLayer, bool meet);
bool LayersMeet(int layer, int otherLayer);
void ResetLayers();

}  // namespace tapyard
