#pragma once

#include "platform/platform.h"

namespace tapyard::sling_flight {

// Keeps its first distance to a target, in space or along one axis.
class Aerl_ObjectFollow : public Component {
 public:
  Ref<Object> target;
  float smoothing = 5;
  bool useSmoothing = false, axisOnlyFollowing = false, followX = false, followY = false, followZ = false;

 private:
  void OnStart() override { offset = Owner().Position() - target->Position(); }
  void OnLateFrame() override;
  void FollowOneAxis(Vec3 next);

  Vec3 offset{};
};

// Lets its camera stagger about, and then puts it back at `startPos`.
class Aerl_SimpleCameraShake : public Component {
 public:
  float shakeDuration = 0.5f, shakeMagnitude = 0.1f;
  Vec3 startPos{};

  void StartShake();

 private:
  void OnStart() override { startPos = Owner().Position(); }
  Routine Shake();
};

// Pulls the colours of its camera's picture apart, from `minTime` up to `duration` and back.
class Aerl_ChromaticAberration : public Component {
 public:
  float duration = 5, speedMulti = 1, minTime = 0;

  void StartAberration();

 private:
  void OnStart() override { maxTime = duration; }
  void OnFrame() override { Split(elapsed); }
  void OnDisable() override { Split(0); }
  void Split(float offset);
  Routine OverTime();
  Routine UnderTime();

  float maxTime = 0, elapsed = 0;
};

// Slides the texture of its mesh as it moves, so that the picture seems far away.
class Aerl_BackgroundScroller : public Component {
 public:
  float distanceFromCamera = 1;

 private:
  void OnLateFrame() override;
};

// Throws its children apart, and is gone after `delay` seconds.
class Aerl_Wreck : public Component {
 public:
  Sound destroySound, destroySoundTwo;
  float delay = 0, pushChildAmount = 0;
  // Without this the pieces stay behind in the scene.
  bool destroyChildren = false;

 private:
  void OnStart() override;
  void Push(Body& piece);
};

}  // namespace tapyard::sling_flight
