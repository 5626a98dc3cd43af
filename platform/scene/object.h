#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace tapyard {

enum class Space { Own, World };

// A thing in a scene: a name, a transform, ordered children and the components that give it behaviour.
class Object final : public Entity {
 public:
  explicit Object(std::string name) : name(std::move(name)) {}
  Object(const Object&) = delete;

  std::string name, tag;

  // Building. Each of these returns the object, so that they chain. A child starts on its parent's layer.
  Object& AddChild(std::string childName);
  Object& Tagged(std::string newTag);
  Object& OnLayer(int layer);
  Object& At(Vec3 localPosition);
  Object& At(float x, float y, float z = 0) { return At(Vec3(x, y, z)); }
  Object& Turned(float x, float y, float z);
  Object& Scaled(Vec3 scale);
  Object& Scaled(float scale) { return Scaled(Vec3(scale)); }
  Object& Off();

  // The new component wakes when the scene's function, or the call that added it, has returned.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto clone = [](const Component& original) -> std::unique_ptr<Component> {
      if constexpr (std::is_copy_constructible_v<T>) return std::make_unique<T>(static_cast<const T&>(original));
      throw Fault(TypeName(typeid(T)) + " cannot be copied");
    };
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    static_cast<Component&>(*component).clone_ = clone;
    return static_cast<T&>(Attach(std::move(component)));
  }

  // Components.
  template <class T>
  T* TryGet() const {
    for (const auto& component : components_)
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    return nullptr;
  }
  template <class T>
  T& Get() const {
    if (T* found = TryGet<T>()) return *found;
    FailOnMissing(TypeName(typeid(T)));
  }
  // Of this object and those below it, in tree order.
  template <class T>
  std::vector<T*> AllBelow(bool alsoOff = false) const {
    std::vector<T*> found;
    ForEachComponent(alsoOff, [&](Component& component) {
      if (T* match = dynamic_cast<T*>(&component)) found.push_back(match);
    });
    return found;
  }
  template <class T>
  T* FirstBelow(bool alsoOff = false) const {
    auto found = AllBelow<T>(alsoOff);
    return found.empty() ? nullptr : found.front();
  }
  // Of this object or the nearest above it.
  template <class T>
  T* FirstAbove() const {
    for (const Object* object = this; object; object = object->parent_)
      if (T* found = object->TryGet<T>()) return found;
    return nullptr;
  }
  Component* WithRole(Component::Role role) const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // Calls every woken component of this object, guarded.
  void Tell(const std::function<void(Component&)>& call);
  // A message that no component knows is logged.
  void Send(const Message& message);

  // On and off. An object is on when it and everything above it is active.
  bool IsActive() const { return active_; }
  bool IsOn() const { return on_; }
  void SetActive(bool active);
  // Counts how often it has come on.
  uint32_t OnPeriod() const { return onPeriod_; }
  int Layer() const { return layer_; }

  // The tree. A path such as "Base/Stats/Speed" also finds objects that are off.
  Object* Parent() const { return parent_ && !parent_->isScene_ ? parent_ : nullptr; }
  Object& Root();
  // No parent means the top of its scene.
  void SetParent(Ref<Object> parent, bool keepWorldPose = true);
  void Detach() { SetParent({}); }
  bool IsWithin(const Object& ancestor) const;
  int ChildCount() const { return int(children_.size()); }
  Object& Child(int index) const;
  Object& Child(std::string_view path) const;
  Object* FindChild(std::string_view path) const;
  std::vector<Object*> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  // The transform.
  Vec3 LocalPosition() const { return position_; }
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalAngles() const { return ToEuler(rotation_); }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalScale(Vec3 scale);

  const Mat4& Matrix() const;
  Vec3 Position() const { return Vec3(Matrix()[3]); }
  Quat Rotation() const;
  Vec3 Angles() const { return ToEuler(Rotation()); }
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 ToWorld(Vec3 localPoint) const { return Vec3(Matrix() * Vec4(localPoint, 1)); }
  Vec3 ToLocal(Vec3 worldPoint) const;

  void Translate(Vec3 offset, Space space = Space::World);
  void Rotate(Quat turn, Space space = Space::Own);
  void RotateAround(Vec3 point, Vec3 axis, float degrees);
  void LookAt(Vec3 point, Vec3 up = kUp);

 private:
  friend class Component;
  friend class World;

  struct Alone {};

  // A copy without the children and the components.
  Object(const Object& original, Alone);

  Component& Attach(std::unique_ptr<Component> component);
  Object& Adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> LeaveParent();
  void ForEachComponent(bool alsoOff, const std::function<void(Component&)>& visit) const;
  void UpdateOn();
  void SpreadOn(std::vector<Component*>& affected);
  void MarkMoved();
  [[noreturn]] void FailOnMissing(std::string_view what) const;

  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 position_{0}, scale_{1};
  Quat rotation_ = kNoTurn;
  mutable Mat4 matrix_{1};
  mutable Quat worldRotation_ = kNoTurn;
  mutable bool moved_ = true;
  uint32_t onPeriod_ = 0;
  int layer_ = 0;
  bool active_ = true, on_ = false, isScene_ = false, watched_ = false, dying_ = false;
};

// An object tree outside every scene: never called, drawn or found, and alive for as long as it is held.
class Template {
 public:
  Template() = default;
  explicit Template(std::string name);
  // Takes an object that was just built, and has not woken, out of its scene.
  explicit Template(Object& built);
  // The roots of the templates that are still held, for what is prepared before a copy shows.
  static std::vector<Object*> Held();

  Object& operator*() const { return *Ref<Object>(root_.get()); }
  Object* operator->() const { return &**this; }
  operator Object&() const { return **this; }
  explicit operator bool() const { return root_ != nullptr; }

 private:
  void Hold();

  std::shared_ptr<Object> root_;
};

// A set of layers, for cameras and physics queries.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
constexpr LayerMask LayerBit(int layer) { return 1u << layer; }

}  // namespace tapyard
