/*
 * Gives the rings, blocks and spawners their behaviour. A ring hides some walls and rolls as it
 * starts, spawners fill their places, and a touched block sends its messages by name to the ship
 * or to a tagged object. Those names are plain strings, so sender and receiver must agree on them.
 */
#include "games/tube_runner/sections.h"

#include "kit/sound_utilities.h"

namespace tapyard::tube_runner {

float NumberOf(const Message& message) {
  const float* number = std::get_if<float>(&message.value);
  return number ? *number : 0;
}

void SendToTagged(const std::string& tag, const Message& message) {
  if (Ref<Object> target = kit::TaggedOrNone(tag)) target->Send(message);
}

std::vector<Ref<Object>>& ZphSection::Shuffle(std::vector<Ref<Object>>& objects) {
  // Each place swaps with itself or a later one, so no object is lost or doubled. The caller's own
  // list is reordered.
  for (size_t index = 0; index < objects.size(); ++index)
    std::swap(objects[index], objects[size_t(RandomInt(int(index), int(objects.size())))]);
  return objects;
}

void ZphSection::OnStart() {
  // A ring of six with the default of 7 hides six, so the loop below stays within the list.
  hiddenWalls = std::min(hiddenWalls, int(walls.size()));
  Shuffle(walls);
  for (int index = 0; index < hiddenWalls; ++index) walls[size_t(index)]->SetActive(false);
  Owner().SetAngles({0, 0, std::round(RandomReal(randomRotation.x, randomRotation.y))});
}

void ZphBlock::OnTriggerEnter(Collider& other) {
  // The tag is tested first, so that a touch by something else does not use up the block's single
  // touch.
  if (other.Owner().tag != touchTargetTag || std::exchange(isTouched, true)) return;
  for (const TouchFunction& function : touchFunctions) {
    if (function.functionName.empty()) continue;
    // The toucher gets the block itself as the value, and the number is not sent.
    if (function.targetTag == "TouchTarget") other.Owner().Send({function.functionName, Ref<Object>(Owner())});
    else SendToTagged(function.targetTag, {function.functionName, function.functionParameter});
  }
  if (pickupEffect) Copy(pickupEffect, Owner().Position());
  if (destroyOnTouch) Destroy(Owner());
  // The sound plays from the tagged object, so it carries on after the pickup is gone.
  kit::PlayOn(kit::TaggedOrNone(soundSourceTag), soundPickup);
}

void ZphItemSpawner::OnStart() {
  if (itemsToSpawn.empty()) return;
  currentItem = Copy(RandomOf(itemsToSpawn), Owner().Position());
  // As a child, the item moves and is destroyed with its ring.
  currentItem->SetParent(Owner());
}

void ZphButtonFunction::OnStart() {
  if (!targetObject) targetObject = kit::TaggedOrNone(targetTag);
}

void ZphButtonFunction::ExecuteMouseDown() {
  if (!mouseDownFunction.empty() && targetObject) targetObject->Send({mouseDownFunction, float(parameter)});
}

void ZphDestroyAfterDistance::OnStart() {
  Schedule(checkTime, Bind(*this, &ZphDestroyAfterDistance::CheckDistance), checkTime);
}

void ZphDestroyAfterDistance::CheckDistance() {
  // At a speed of 20, checks 0.25 seconds apart can let an object fall up to 5 units further
  // behind than its distance.
  if (Camera::Main()->Owner().Position().z > Owner().Position().z + destroyAfterDistance) Destroy(Owner());
}

}  // namespace tapyard::tube_runner
