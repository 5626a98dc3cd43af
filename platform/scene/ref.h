#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace tapyard {

struct Handle {
  uint32_t slot = 0, generation = 0;

  auto operator<=>(const Handle&) const = default;
};

// What a Ref can point at: an object or a component.
class Entity {
 public:
  Entity();
  Entity(const Entity& original);
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity() { Retire(); }

  Handle Id() const { return handle_; }
  bool IsDestroyed() const { return !Resolve(handle_); }

  static Entity* Resolve(Handle handle) {
    bool current = handle.generation != 0 && slots_[handle.slot].generation == handle.generation;
    return current ? slots_[handle.slot].entity : nullptr;
  }

 protected:
  // Empties every reference to this entity.
  void Retire();

 private:
  friend class CopyInProgress;
  struct Slot {
    Entity* entity;
    uint32_t generation;
  };

  static Handle Reserve();

  static inline std::vector<Slot> slots_;
  static inline std::vector<uint32_t> freeSlots_;
  Handle handle_;
};

// While one exists, references copied from the announced entities turn to their copies.
class CopyInProgress {
 public:
  CopyInProgress() { current_ = this; }
  ~CopyInProgress() { current_ = nullptr; }

  void Announce(const Entity& original) { copies_[original.Id().slot] = {original.Id(), Entity::Reserve()}; }
  static Handle Redirect(Handle handle) { return current_ ? current_->CopyOf(handle) : handle; }

 private:
  Handle CopyOf(Handle original) const;

  static inline CopyInProgress* current_ = nullptr;
  std::unordered_map<uint32_t, std::pair<Handle, Handle>> copies_;
};

std::string TypeName(const std::type_info& type);
[[noreturn]] void FailOnEmpty(const std::type_info& type);

// A checked reference that turns empty when its target is destroyed. Using an empty one is a fault.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T& target) : handle_(target.Id()) {}
  Ref(T* target) : handle_(target ? target->Id() : Handle{}) {}
  Ref(const Ref& other) noexcept : handle_(CopyInProgress::Redirect(other.handle_)) {}
  template <class U>
  requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : handle_(other.Id()) {}
  Ref& operator=(const Ref&) = default;

  T* Get() const { return static_cast<T*>(Entity::Resolve(handle_)); }
  T& operator*() const {
    if (T* target = Get()) return *target;
    FailOnEmpty(typeid(T));
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return Entity::Resolve(handle_) != nullptr; }
  bool operator==(const Ref& other) const { return Entity::Resolve(handle_) == Entity::Resolve(other.handle_); }
  Handle Id() const { return handle_; }

 private:
  Handle handle_;
};

// A member that a copy of its component does not inherit: the copy starts with a fresh one.
template <class T>
struct Uncopied : T {
  Uncopied() = default;
  Uncopied(const Uncopied&) : T() {}
  using T::operator=;
};

}  // namespace tapyard
