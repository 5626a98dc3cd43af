/*
 * Keeps a fixed set of baskets in circulation: the pool hands out one that is switched off, and
 * its user must switch it on. The recycling area switches baskets off again, which is all that
 * returning them takes.
 */
#include "games/basket/baskets.h"

namespace tapyard::basket {

void HprBasketPoolManager::OnStart() {
  for (int made = 0; made < amountToPool; ++made) pooledObjects.push_back(Copy(objectToPool).Off());
  if (Ref<Object> first = GetPooledObject()) first->SetActive(true);
}

Ref<Object> HprBasketPoolManager::GetPooledObject() const {
  auto free = std::find_if(pooledObjects.begin(), pooledObjects.end(),
                           [](const Ref<Object>& basket) { return !basket->IsOn(); });
  return free != pooledObjects.end() ? *free : nullptr;
}

void HprBasketController::OnTriggerEnter(Collider& other) {
  constexpr float kShrinkTime = 0.28f;
  if (other.Owner().tag != kRecyclingTag || !Owner().IsOn()) return;
  // The basket goes off at once, so a separate copy of its look has to play the shrinking.
  Object& likeness = Copy(ghost, Owner().Position(), Owner().Rotation());
  ScaleTo(likeness, Vec3(0), kShrinkTime).Eased(ease::InBack);
  Destroy(likeness, kShrinkTime);
  Owner().SetActive(false);
  // Scoring switched this trigger off; left so, the basket could not score when used again.
  coll->SetEnabled(true);
}

}  // namespace tapyard::basket
