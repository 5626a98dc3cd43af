/*
 * Takes a ring from the pool through its one smash and back. The pool hands out a ring that is
 * switched off, InitValues dresses it, and ShatterAllParts cuts it loose and throws its parts. A
 * second later the ring switches itself off, which both marks it as free for the pool and puts its
 * parts back in shape.
 */
#include "games/stack_smash/rings.h"

#include "games/stack_smash/ball.h"
#include "games/stack_smash/game_manager.h"

namespace tapyard::stack_smash {

void StackPartController::OnEnable() {
  if (!meshRenderer) meshRenderer = Owner().Get<MeshRenderer>();
  if (!rigid) rigid = Owner().Get<Body>();
  if (!StackControllerParent) StackControllerParent = Owner().FirstAbove<StackController>();
  originalLocalPos = Owner().LocalPosition();
  originalLocalAngles = Owner().LocalAngles();
}

// Switching the ring off lands here, so a part that flew away is back in its slot before the ring
// is used again. The pose was read in OnEnable, so the part has to be at rest in its slot at that
// time.
void StackPartController::OnDisable() {
  rigid->SetKinematic(true);
  rigid->SetEnabled(false);
  Owner().At(originalLocalPos).SetLocalAngles(originalLocalAngles);
}

void StackPartController::SetDeadlyPart(bool isDeadlyPart) {
  isDeadly_ = isDeadlyPart;
  spikes->SetEnabled(isDeadlyPart);
}

void StackPartController::RemoveAllChilds() {
  for (Object* child : Owner().Children()) child->Detach();
}

void StackPartController::Shatter() {
  rigid->SetKinematic(false);
  rigid->SetEnabled(true);
  Start(Flying());
}

// The downward speed is set first, or it would wipe out the throw.
Routine StackPartController::Flying() {
  Vec3 hub = Owner().Parent()->Position();
  // A part to the left of the ring's middle flies up and left, one to the right up and right, so
  // the ring bursts outwards.
  Vec3 direction = Normalized((hub.x >= GetCenterMeshPosition().x ? -kRight : kRight) + 1.5f * kUp);
  co_yield NextFixedStep;
  rigid->velocity = -15.f * kUp;
  rigid->AddImpulseAt(direction * RandomReal(30, 45), hub);
  rigid->AddTorque(-kRight * RandomReal(110, 180));
}

void StackController::InitValues(float yAngle, const std::vector<int>& listDeadlyPartIndex,
                                 const SharedMaterial& normalPart, const SharedMaterial& deadlyPart) {
  // Parts are numbered by their order in the list: with {0, 4} on a ring of eight, two opposite
  // parts turn deadly. The flag is set first, for the material is picked by it.
  for (int index = 0; const Ref<StackPartController>& part : stackPartControls) {
    part->SetDeadlyPart(Contains(listDeadlyPartIndex, index++));
    part->SetMaterial(part->IsDeadlyPart() ? deadlyPart : normalPart);
  }
  Owner().SetAngles({0, yAngle, 0});
}

void StackController::ShatterAllParts() {
  isShattered_ = true;
  Owner().Detach();
  Tuml_IngameManager::Instance()->UpdateCurrentBrokenStack();
  for (const Ref<StackPartController>& part : stackPartControls) part->Shatter();
  Start(ReturningToPool());
}

Routine StackController::ReturningToPool() {
  co_yield Seconds(1);
  for (const Ref<StackPartController>& part : stackPartControls) part->RemoveAllChilds();
  isShattered_ = false;
  Owner().SetActive(false);
}

Ref<StackPartController> StackController::GetClosestStackPartController() const {
  return PartNearest(Tuml_PlayerController::Instance()->Owner().Position());
}

Ref<StackPartController> StackController::PartNearest(Vec3 point) const {
  Ref<StackPartController> nearest;
  // A part 1000 units away or more is never picked, so the result can be empty.
  float least = 1000;
  for (const Ref<StackPartController>& part : stackPartControls) {
    float distance = glm::distance(part->GetCenterMeshPosition(), point);
    if (distance >= least) continue;
    least = distance;
    nearest = part;
  }
  return nearest;
}

StackController& Tuml_PoolManager::GetStackController(StackType stackType) {
  // A ring still flying apart is on, so it is passed over. Until the caller switches a ring on, a
  // second call for the same type can return it again.
  for (const Ref<StackController>& ring : listStackControl)
    if (!ring->Owner().IsOn() && ring->stackType == stackType) return *ring;
  for (const Template& ring : stackTemplates)
    if (ring->Get<StackController>().stackType == stackType)
      return *listStackControl.emplace_back(Copy(ring, Vec3(0)).Off().Get<StackController>());
  throw Fault(fmt::format("there is no ring of {} parts", PartCount(stackType)));
}

}  // namespace tapyard::stack_smash
