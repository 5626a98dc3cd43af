#pragma once

#include "games/stack_smash/level_table.h"
#include "kit/singleton.h"

namespace tapyard::stack_smash {

// The pillar that carries the rings. It turns in phases of random speed and length, each the other way.
class Tuml_CenterPillarController : public Component {
 public:
  void OnSetup(CenterPillarData centerPillarData);

 private:
  Routine Turning(CenterPillarData ranges);

  float turn = 1;
};

// Follows the ball down, ring by ring, and never up.
class Tuml_CameraController : public kit::PerScene<Tuml_CameraController> {
 public:
  float smoothTime = 0.2f;

 private:
  void OnStart() override;
  void OnFrame() override;

  Vec3 velocity{};
  float originalDistance = 0;
};

// Turns its object slowly about the vertical.
class Tuml_CameraRotator : public Component {
  void OnFrame() override;
};

// Turns an object about the vertical for one frame.
void Yaw(Object& object, float degreesPerSecond);
// A colour that stays bright on the shaded side.
SharedMaterial GlowingMaterial(Color color);
// Switches an effect on and plays it.
void PlayAnew(Particles& effect);

}  // namespace tapyard::stack_smash
