#pragma once

#include "platform/platform.h"

// The shooter below each tree, the cubes it fires while the finger is held, and the obstacles that turn in
// their way.
namespace tapyard::tree_shooter {

class Klv_Shooter : public Component {
 public:
  // The aim line; its length is eased towards 9 while firing.
  Ref<Object> ShootCube;
  bool allowShoot = false, buttonpressed = false;
  Template Cubes;
  float lasttime = 0;
  std::vector<Color> currentColor;
  int colorno = 0;

  void changeColor();
  Color CurrentColor() const { return currentColor.at(size_t(colorno)); }

 private:
  void OnStart() override;
  void OnFrame() override;
  void Fire();
};

// Shows on its own renderer the colour that the shooter fires now.
class ColourLamp : public Component {
 public:
  Ref<Klv_Shooter> shooter;

 private:
  void OnFrame() override;
};

// A fired cube: flies straight ahead, and fails the level if it touches an obstacle.
class Klv_Cuber : public Component {
 public:
  float speed = 22;

  void OnTriggerEnter(Collider& other) override;

 private:
  void OnFrame() override;
};

enum class RotationType { Normal = 0, Trignometric = 1, rotateAndStop = 2 };

// Turns an obstacle about its own y axis by one of three rules, which swing and stop by the level's time.
class Klv_RotateScript : public Component {
 public:
  float speed = 0;
  Vec2 Speedlimit{60, 90};
  RotationType rotType = RotationType::Normal;
  bool change = false;
  float lasttime = 0;
  float AngleLimit = 40, RotationFrequency = 1.5f;
  float FinalRotation = 0, StartRotation = 0;

 private:
  void OnStart() override;
  void OnFrame() override;
  void Turn();
};

}  // namespace tapyard::tree_shooter
