/*
 * Moves scenery by small steps each frame and picks a ground at random when the scene starts.
 */
#include "hub/decoration.h"

namespace tapyard::hub {

void Random_Ground::OnStart() {
  // The upper bound is left out, so this gives 1 or 2.
  GrounInt = RandomInt(1, 3);
  LogInfo(std::to_string(GrounInt));
}

void PropMovementScript::OnStart() {
  startPosition = Owner().Position();
  startRotation = Owner().LocalAngles();
  // UnlessArrived compares strictly, so with a threshold of 0 nothing would ever count as arrived.
  TrahsHold = std::max(TrahsHold, 0.15f);
}

// All three axes must be close: at 0.15, a distance of (0.1, 0.1, 0.2) is still under way.
Vec3 PropMovementScript::UnlessArrived(Vec3 next, Vec3 target, Vec3 start) const {
  return glm::all(glm::lessThan(glm::abs(next - target), Vec3(TrahsHold))) ? start : next;
}

void PropMovementScript::OnFrame() {
  if (isMoving) {
    Vec3 next = MoveTowards(Owner().Position(), targetPosition, speed * FrameTime());
    Owner().SetPosition(UnlessArrived(next, targetPosition, startPosition));
  }
  if (isRotating) {
    Vec3 next = RotateTowards(Owner().LocalAngles(), targetRotation, speedRotation * FrameTime(), 1);
    Owner().SetLocalAngles(UnlessArrived(next, targetRotation, startRotation));
  }
}

void WheelRotator::OnFrame() {
  for (const Ref<Object>& wheel : wheels) wheel->Rotate(Euler(direction * speed));
}

}  // namespace tapyard::hub
