#include "games/basket/camera_follow.h"

#include "games/basket/game_manager.h"

namespace tapyard::basket {

void HprCameraFollow::OnFrame() {
  if (Finger().released && *HprGameManager::isStart) Recycle();
  if (*cameraIsMove) Climb();
}

// The call left from an earlier release must not switch the area off before it has done its work.
void HprCameraFollow::Recycle() {
  destroyColl->SetActive(true);
  CancelScheduled();
  Schedule(0.2f, Bind(*this, &HprCameraFollow::DisableDestroyCollider));
}

void HprCameraFollow::Climb() {
  float ballHeight = target->Position().y;
  Owner().Translate(kUp * (ballHeight + 4 - Owner().Position().y) * 0.02f);
  if (Owner().Position().y >= ballHeight + 3.5f) *cameraIsMove = false;
}

}  // namespace tapyard::basket
