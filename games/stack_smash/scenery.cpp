/*
 * Moves the pillar and the camera and offers small helpers to the rest of the game. Both turning
 * components go through Yaw, which scales by frame time, while the camera follows the ball's
 * target height at the distance measured at the start.
 */
#include "games/stack_smash/scenery.h"

#include "games/stack_smash/ball.h"

namespace tapyard::stack_smash {

void Tuml_CenterPillarController::OnSetup(CenterPillarData centerPillarData) {
  if (RandomReal() > 0.5f) turn = -turn;
  Start(Turning(centerPillarData));
}

Routine Tuml_CenterPillarController::Turning(CenterPillarData ranges) {
  while (true) {
    // Flipped before each phase, so the coin toss in OnSetup decides just the way of the first
    // one.
    turn = -turn;
    float time = RandomReal(ranges.MinRotatingTime(), ranges.MaxRotatingTime());
    float speed = RandomReal(ranges.MinRotatingSpeed(), ranges.MaxRotatingSpeed());
    do {
      co_yield NextFrame;
      Yaw(Owner(), turn * speed);
      time -= FrameTime();
    } while (time > 0);
  }
}

void Tuml_CameraController::OnStart() {
  originalDistance = Owner().Position().y - Tuml_PlayerController::Instance()->Owner().Position().y;
}

void Tuml_CameraController::OnFrame() {
  const Tuml_PlayerController& ball = *Tuml_PlayerController::Instance();
  Vec3 here = Owner().Position(), target(here.x, ball.TargetY() + originalDistance, here.z);
  // Outside Player_Living the camera stays where it is, even if the target lies lower.
  if (ball.PlayerState() == Tuml_PlayerState::Player_Living && here.y > target.y)
    Owner().SetPosition(SmoothDamp(here, target, velocity, smoothTime, FrameTime()));
}

void Tuml_CameraRotator::OnFrame() { Yaw(Owner(), -10); }

void Yaw(Object& object, float degreesPerSecond) {
  object.SetAngles(object.Angles() + kUp * degreesPerSecond * FrameTime());
}

SharedMaterial GlowingMaterial(Color color) {
  return NewMaterial({.color = color, .emission = Shade(color, -0.88f), .shine = 0.15f});
}

void PlayAnew(Particles& effect) {
  effect.Owner().SetActive(true);
  effect.Play();
}

}  // namespace tapyard::stack_smash
