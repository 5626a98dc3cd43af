#pragma once

#include "platform/platform.h"

namespace tapyard::basket {

inline constexpr const char* kRecyclingTag = "DestroyPool";
// Baskets hang this far from the middle, and lean toward it.
inline constexpr float kBasketX = 2.5f, kBasketTilt = 30;

// Keeps the baskets. One that is off is free.
class HprBasketPoolManager : public Component {
 public:
  static inline PerRun<Ref<HprBasketPoolManager>> Instace;

  std::vector<Ref<Object>> pooledObjects;
  Template objectToPool;
  int amountToPool = 0;

  Ref<Object> GetPooledObject() const;

 private:
  void OnCreate() override { *Instace = this; }
  void OnStart() override;
};

// A basket, which goes back to the pool when the recycling area reaches it.
class HprBasketController : public Component {
 public:
  // The net's trigger.
  Ref<Collider2D> coll;
  // Its likeness, which is left in its place to shrink away.
  Template ghost;

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace tapyard::basket
