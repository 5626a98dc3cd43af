/*
 * Turns a held finger into a stream of coloured cubes, and turns the obstacles those cubes must
 * miss. The shooter's frame step reads the finger and fires copies of a template, each painted in
 * the colour current at that moment; a cube then moves itself and fails the level when it meets an
 * obstacle. `allowShoot` is the gate between them: it starts closed, the tree code opens and
 * closes it, and an obstacle hit closes it here.
 */
#include "games/tree_shooter/shooter.h"

#include "games/tree_shooter/ad_manager.h"
#include "games/tree_shooter/level_flow.h"
#include "games/tree_shooter/menu.h"
#include "games/tree_shooter/trees.h"
#include "kit/effects.h"
#include "kit/motion.h"
#include "platform/ui/taps.h"

namespace tapyard::tree_shooter {
namespace {

constexpr float kAimLength = 9, kAimPace = 10, kShotGap = 0.1f;

// Covers a share of the remaining distance each frame, so the line starts fast and settles slowly.
// At 0.02 s a frame the share is 0.2, which takes a length of 0 to 1.8 and then to 3.24. The cap
// at 1 keeps a frame longer than 0.1 s from overshooting.
void EaseAimLine(Object& line, float length) {
  float fraction = std::min(1.f, kAimPace * FrameTime());
  line.SetLocalScale(Lerp(line.LocalScale(), Vec3(1, 1, length), fraction));
}

}  // namespace

void Klv_Shooter::OnStart() {
  Ref<Klv_InGameUi> hud = Klv_InGameUi::Instance();
  Ref<Klv_LevelScript> level = hud ? hud->Level() : Ref<Klv_LevelScript>();
  if (level && currentColor.size() > 1 && !level->ComboTree.empty()) {
    int drawn = RandomInt(0, 15);
    // The draw ignores the size of the list, so the modulo folds it into range: with 6 entries a
    // draw of 14 takes entry 2.
    currentColor[1] = level->ComboTree.at(size_t(drawn) % level->ComboTree.size()).WoodColor;
  }
}

void Klv_Shooter::changeColor() {
  Log("color changed");
  if (++colorno >= int(currentColor.size())) colorno = 0;
}

void Klv_Shooter::OnFrame() {
  if (SelectedObject() || IsPressOnInterface()) return;
  // A finger still down when the gate reopens fires again without a new touch, because `held` is
  // read anew each frame.
  if (!allowShoot) buttonpressed = false;
  else if (Finger().held) buttonpressed = true;
  if (Finger().released) buttonpressed = false;
  if (!buttonpressed) {
    if (ShootCube) EaseAimLine(*ShootCube, 0);
    return;
  }
  if (ShootCube) EaseAimLine(*ShootCube, kAimLength);
  if (LevelTime() - lasttime > kShotGap) Fire();
}

void Klv_Shooter::Fire() {
  Object& cube = Copy(*Cubes, Owner().Position());
  cube.Get<MeshRenderer>().OwnMaterial().color = CurrentColor();
  lasttime = LevelTime();
  PlaySound(&Klv_SoundController::ShotSound, RandomReal(0.95f, 1.05f));
  if (Object* barrel = Owner().FindChild("Model")) kit::Punch(*barrel, 1.08f);
}

void ColourLamp::OnFrame() {
  if (shooter && !shooter->currentColor.empty())
    Owner().Get<MeshRenderer>().OwnMaterial().color = shooter->CurrentColor();
}

void Klv_Cuber::OnFrame() { Owner().Translate(kForward * FrameTime() * speed); }

void Klv_Cuber::OnTriggerEnter(Collider& other) {
  if (other.Owner().name.find("Obstacle") == std::string::npos) return;
  Ref<Klv_InGameUi> hud = Klv_InGameUi::Instance();
  // The level fails once; a later cube on an obstacle only goes away.
  bool first = !hud || hud->Fail();
  if (Ref<Klv_Shooter> shooter = ActiveShooter()) shooter->allowShoot = false;
  Ref<Klv_SoundController> sounds = Klv_SoundController::_soundController();
  if (first) {
    kit::Burst(kit::Sparkles(kDanger, 1.4f), Owner().Position());
    kit::Flash(WithAlpha(kDanger, 0.35f));
    if (Ref<Camera> camera = Camera::Main()) kit::Shake(camera->Owner(), 0.25f);
  }
  if (sounds) {
    if (first) {
      PlaySound(&Klv_SoundController::FailSound);
      if (sounds->BGMusic) sounds->BGMusic->Stop();
    }
    Destroy(Owner());
  }
  if (!first) return;
  if (Ref<Klv_AdManager> adverts = Klv_AdManager::instance()) adverts->ShowAd("");
}

void Klv_RotateScript::OnStart() {
  speed = RandomReal(Speedlimit.x, Speedlimit.y);
  StartRotation = Owner().LocalAngles().y;
}

void Klv_RotateScript::OnFrame() {
  switch (rotType) {
    case RotationType::Normal: Turn(); break;
    case RotationType::Trignometric:
      // With the default limit and frequency the angle swings 40 degrees to either side of its
      // start, once in about 4.2 seconds. `speed` plays no part in this rule.
      FinalRotation = StartRotation + std::sin(LevelTime() * RotationFrequency) * AngleLimit;
      Owner().SetLocalAngles({0, FinalRotation, 0});
      break;
    case RotationType::rotateAndStop:
      if (LevelTime() - lasttime > 2) {
        change = !change;
        lasttime = LevelTime();
      }
      if (change) Turn();
      break;
  }
}

void Klv_RotateScript::Turn() { Owner().Rotate(Euler(0, speed * FrameTime(), 0)); }

}  // namespace tapyard::tree_shooter
