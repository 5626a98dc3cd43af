#pragma once

#include <map>

#include "platform/physics/collider.h"

namespace tapyard {

// A longer move in one step is a jump, and is not swept.
inline constexpr float kLongestSweep = 5;

// Hears from both physics worlds which colliders touch in a step, and afterwards tells their objects.
class Contacts {
 public:
  static Contacts& Get();

  // The normal points from `other` to `one`.
  void Report(Collider& one, Collider& other, Vec3 point = {}, Vec3 normal = {}, float speed = 0);
  void Deliver();

 private:
  enum class Change { Enter, Stay, Exit };
  struct Side {
    Ref<Collider> collider;
    uint32_t period;

    bool IsUnbroken() const { return collider && collider->IsLive() && collider->LivePeriod() == period; }
  };
  struct Touch {
    Side one, other;
    Vec3 point, normal;
    float speed;
    bool isTrigger;

    bool IsUnbroken() const { return one.IsUnbroken() && other.IsUnbroken(); }
  };
  using Key = std::pair<Handle, Handle>;

  static void Tell(const Touch& touch, Change change);
  static void TellSide(Collider& collider, const Contact& contact, bool isTrigger, Change change);

  std::map<Key, Touch> before_, now_;
  std::vector<Key> order_;
};

}  // namespace tapyard
