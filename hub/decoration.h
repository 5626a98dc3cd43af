#pragma once

#include "platform/platform.h"

// Small components that move or choose scenery.
namespace tapyard::hub {

// Turns its object by so many degrees each frame, about an axis of its own.
class RotatingScript : public Component {
 public:
  float xRotation = 0, yRotation = 0, zRotation = 0, SpeedRotation = 5;

 private:
  void OnFrame() override { Owner().Rotate(AngleAxis(SpeedRotation, {xRotation, yRotation, zRotation})); }
};

// Shows either the flat or the slanted ground.
class Random_Ground : public Component {
 public:
  Ref<Object> Ground_Duz, Ground_Egik;

 private:
  void OnStart() override;
  void OnFrame() override { (GrounInt == 1 ? Ground_Duz : Ground_Egik)->SetActive(true); }

  int GrounInt = 0;
};

// Moves or turns its object toward a target, and on arriving puts it back, over and over.
class PropMovementScript : public Component {
 public:
  float TrahsHold = 0;
  bool isMoving = false, isRotating = false;
  Vec3 targetPosition{}, targetRotation{};
  float speed = 0, speedRotation = 0;

 private:
  void OnStart() override;
  void OnFrame() override;
  Vec3 UnlessArrived(Vec3 next, Vec3 target, Vec3 start) const;

  Vec3 startPosition{}, startRotation{};
};

// Turns wheels by so many degrees each frame.
class WheelRotator : public Component {
 public:
  std::vector<Ref<Object>> wheels;
  float speed = 0;
  Vec3 direction{};

 private:
  void OnFrame() override;
};

}  // namespace tapyard::hub
