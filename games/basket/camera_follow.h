#pragma once

#include "platform/platform.h"

namespace tapyard::basket {

// Climbs after each basket, and switches the recycling area on for a moment after each release.
class HprCameraFollow : public Component {
 public:
  static inline PerRun<bool> cameraIsMove{false};

  Ref<Object> target, destroyColl;

  void DisableDestroyCollider() { destroyColl->SetActive(false); }

 private:
  void OnFrame() override;
  void Recycle();
  void Climb();
};

}  // namespace tapyard::basket
