#pragma once

#include "kit/singleton.h"

namespace tapyard::runner {

inline constexpr int k_UILayer = 5, k_CoinsLayerIndex = 8, k_ObstacleLayerIndex = 9, k_PowerupLayerIndex = 10;
// The global value that makes the character's material flash.
inline constexpr const char* kBlinkingValue = "_BlinkingValue";
inline constexpr const char* kRewardedPlacement = "rewardedVideo";

// Runs routines that must outlive the object, or the scene, that asked for them.
class RoutineHandler : public Component {
 public:
  static RoutineHandler& instance();
  static RoutineHandle StartStaticRoutine(Routine routine) { return instance().Start(std::move(routine)); }

 private:
  void OnDisable() override { Destroy(Owner()); }

  static inline PerRun<Ref<RoutineHandler>> m_Instance;
};

// Bends the world down and away from the camera.
class WorldCurver : public Component {
 public:
  float curveStrength = 0.01f;

 private:
  void OnFrame() override;
};

// Plays its object's clip a moment after it comes on, and switches the object off after the clip's length.
class CountdownSound : public Component {
  static constexpr float k_StartDelay = 0.5f;

  void OnEnable() override;
  void OnFrame() override;
  Routine PlayDelayed();

  float m_TimeToDisable = 0;
};

struct Helpers {
  static void SetRendererLayerRecursive(Object& root, int layer);
};

// Shows the rewarded video if the placement is ready. `onFinished` is called only if it was watched to its end.
void ShowRewardedVideo(const std::string& placement, std::function<void()> onFinished);

}  // namespace tapyard::runner
