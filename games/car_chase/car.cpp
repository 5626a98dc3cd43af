/*
 * Drives both the player's car and those that chase it, telling them apart by the controller's
 * playerObject. Each frame a car moves forward, turns toward targetPosition, settles on the ground
 * and updates its hurt flash; chasers also feel for obstacles. Touching another car takes health
 * from it through ChangeHealth, which draws the bars and begins the car's death once. The player's
 * death also ends the game, while a chaser usually spins out first.
 */
#include "games/car_chase/car.h"

#include "games/car_chase/game_controller.h"
#include "games/car_chase/pickups.h"
#include "kit/scene_utilities.h"

namespace tapyard::car_chase {
namespace {

constexpr float kBodyEase = 5, kWheelEase = 10;

}  // namespace

bool RvkCar::IsPlayer() const {
  Ref<RvkGameController> game = *gameController;
  // Ref takes a pointer that is not const, hence the cast; the car is only compared.
  return game && game->playerObject == Ref<RvkCar>(const_cast<RvkCar*>(this));
}

void RvkCar::FindController() {
  if (!*gameController) *gameController = FindFirst<RvkGameController>();
}

LayerMask RvkCar::GroundLayers() const { return *gameController ? (*gameController)->groundLayer : kAllLayers; }

void RvkCar::OnStart() {
  FindController();
  Ref<RvkGameController> game = *gameController;
  bool running = game && game->gameStarted && game->playerObject;
  // Only a car without a target that does not hunt other cars takes the player, and only once the
  // game runs.
  if (!chaseOtherCars && !chaseTarget && running) chaseTarget = game->playerObject->Owner();
  if (chaseOtherCars) ChooseTarget();
  LookAtGround(Owner().Position());
  if (!IsPlayer()) {
    chaseAngle = RandomReal(chaseAngleRange.x, chaseAngleRange.y);
    // Each chaser gets its own speed and turning threshold, so that a group does not move as one.
    speed += RandomReal(0, speedVariation);
  }
  if (Object* bar = Owner().FindChild("HealthBar")) {
    healthBar = bar;
    healthBarFill = bar->Child("Empty/Full").Get<Image>();
  }
  // The starting health becomes the full mark and must be set before ChangeHealth, which caps and
  // divides by it. A change of 0 just draws the bars.
  healthMax = health;
  ChangeHealth(0);
}

void RvkCar::ChooseTarget() {
  std::vector<RvkCar*> cars = FindAll<RvkCar>();
  if (!cars.empty()) chaseTarget = RandomOf(cars)->Owner();
}

// The body looks at the ground just ahead.
void RvkCar::LookAtGround(Vec3 from) {
  // The ray starts 5 above the car and one unit ahead. If it finds nothing, the last point is
  // kept.
  if (RayHit hit = Raycast(from + kUp * 5.f + Owner().Forward(), -kUp, 100, GroundLayers()))
    forwardPoint = hit.point;
  // Looking at its own position would give the body no direction.
  if (Object* base = Owner().FindChild("Base"); base && forwardPoint != base->Position())
    base->LookAt(forwardPoint, Owner().Up());
}

void RvkCar::OnFrame() {
  Ref<RvkGameController> game = *gameController;
  Vec3 toTarget = targetPosition - Owner().Position();
  if (IsPlayer() && AngleBetween(Owner().Forward(), toTarget) > 0)
    Rotate(float(ChaseAngle(Owner().Forward(), toTarget, Owner().Up())));
  // Until the game starts, only the player's steering above has any effect.
  if (!game || !game->gameStarted) return;
  // The chance is taken every frame: 0.01 at 60 frames a second means a new target about every 1.7
  // seconds.
  if (chaseOtherCars && RandomReal() < changeTargetChance) ChooseTarget();
  Owner().Translate(Owner().Forward() * speed * speedMultiplier * FrameTime());
  // A dying car no longer follows its target, so the position that DelayedDie sets stays in force.
  if (health <= 0) {
    kit::SetActiveIfSet(healthBar, false);
  } else {
    if (chaseTarget) targetPosition = chaseTarget->Position();
    if (healthBar && Camera::Main()) healthBar->SetRotation(Camera::Main()->Owner().Rotation());
  }
  if (!IsPlayer()) Feel();
  // A ground object that is on makes the ray for each frame unnecessary.
  if (!game->groundObject || !game->groundObject->IsOn()) DetectGround();
  Flash();
}

// Two feelers ahead, one to each side, make a chaser swerve from obstacles and cars. Otherwise it turns toward its
// target once that lies far enough off its heading.
void RvkCar::Feel() {
  auto meets = [&](float side) {
    if (!avoidObstacles) return false;
    // Despite its name, detectAngle is a width: at 2 the feelers start 1 to each side of the car
    // and run parallel to its heading.
    Vec3 from = Owner().Position() + kUp * 0.2f + Owner().Right() * side * detectAngle / 2.f;
    // What is hit may be a part of a car or obstacle, so the search goes up through its parents.
    RayHit hit = Raycast(from, Owner().Forward(), detectDistance);
    Object* thing = hit ? &hit.Target() : nullptr;
    return thing && (thing->FirstAbove<RvkCar>() || thing->FirstAbove<RvkObstacle>());
  };
  Vec3 toTarget = targetPosition - Owner().Position();
  // When both feelers meet something, the first one decides.
  if (meets(1)) Rotate(-1);
  else if (meets(-1)) Rotate(1);
  else if (AngleBetween(Owner().Forward(), toTarget) > chaseAngle)
    Rotate(float(ChaseAngle(Owner().Forward(), toTarget, Owner().Up())));
  else Rotate(0);
}

int RvkCar::ChaseAngle(Vec3 forward, Vec3 targetDirection, Vec3 up) {
  // The cross product points along up when the target lies on the side that a positive Rotate
  // turns to. Dead ahead and straight behind both give 0.
  float side = glm::dot(up, glm::cross(forward, targetDirection));
  return side > 0 ? 1 : side < 0 ? -1 : 0;
}

void RvkCar::Rotate(float rotateDirection) {
  float dt = FrameTime();
  if (rotateDirection == 0) {
    // Without steering, the drift and the lean ease back to 0.
    TurnBody(0, 0, dt * kBodyEase, 0, dt * leanReturnSpeed);
    PlayState("Move");
    TurnWheels(0, dt * kBodyEase, speed * 30 * dt);
    return;
  }
  Owner().SetLocalRotation(AngleAxis(rotateDirection * rotateSpeed * dt, kUp) * Owner().LocalRotation());
  // The shake fades with the hurt delay: 0.5 seconds left allows up to 25 degrees to each side,
  // 0.1 only 5.
  float shake = std::sin(GameTime() * 50) * hurtDelayCount * 50;
  TurnBody(rightAngle, driftAngle * rotateDirection + shake, dt, leanAngle * rotateDirection, dt);
  PlayState("Skid");
  TurnWheels(driftAngle * rotateDirection, dt * kWheelEase, speed * 20 * dt);
}

void RvkCar::TurnBody(float pitch, float yaw, float yawFraction, float roll, float rollFraction) {
  if (Object* base = Owner().FindChild("Base"))
    base->SetLocalRotation(Euler(pitch, LerpAngle(base->LocalAngles().y, yaw, yawFraction), 0));
  // Lean goes to the chassis and drift to the base, so each eases at its own rate.
  if (chassis) chassis->SetLocalRotation(Euler(0, 0, LerpAngle(chassis->LocalAngles().z, roll, rollFraction)));
}

void RvkCar::TurnWheels(float yaw, float fraction, float spin) {
  // Holds the count within the list. The steering wheels must come first in it.
  int steering = std::clamp(frontWheels, 0, int(wheels.size()));
  for (int index = 0; index < int(wheels.size()); ++index) {
    Object* wheel = wheels[size_t(index)].Get();
    if (!wheel) continue;
    if (index < steering) wheel->SetLocalRotation(Euler(0, LerpAngle(wheel->LocalAngles().y, yaw, fraction), 0));
    // The tyre spins on a child object, which leaves the wheel's own rotation to the steering.
    if (Object* tyre = wheel->FindChild("WheelObject")) tyre->Rotate(AngleAxis(spin, kRight));
  }
}

void RvkCar::PlayState(const char* state) {
  if (auto* animator = Owner().TryGet<Animator>()) animator->Play(state);
}

void RvkCar::DetectGround() {
  Vec3 at = Owner().Position();
  groundHitInfo = Raycast(at + kUp * 10.f, -kUp, 20, GroundLayers());
  // With no ground below, the car is put at height 0.1.
  Owner().SetPosition({at.x, (groundHitInfo ? groundHitInfo.point.y : 0) + 0.1f, at.z});
  LookAtGround(Owner().Position());
}

// Even tenths of the delay are dark, odd ones lit; a half goes to the even one.
void RvkCar::Flash() {
  // The count stops once health has run out, so the glow stays as it was.
  if (hurtDelayCount > 0 && health > 0) hurtDelayCount -= FrameTime();
  auto* renderer = Owner().FirstBelow<MeshRenderer>();
  if (!renderer) return;
  bool lit = std::lrint(hurtDelayCount * 10) % 2 != 0;
  Color glow = lit ? hurtFlashColor : kBlack;
  // Asks for the car's own material only when the glow has to change.
  if (renderer->material->emission != glow) renderer->OwnMaterial().emission = glow;
}

void RvkCar::OnTriggerStay(Collider& other) {
  RvkCar* hit = other.Owner().FirstAbove<RvkCar>();
  // The delay belongs to the car that hits, so a contact lasting many frames costs the other car
  // one hit per hurtDelay.
  if (hurtDelayCount > 0 || !hit || hit == this) return;
  hurtDelayCount = hurtDelay;
  hit->ChangeHealth(-float(damage));
  if (health - float(damage) > 0 && hitEffect) Copy(hitEffect, Owner().Position(), Owner().Rotation());
}

void RvkCar::ChangeHealth(float changeValue) {
  // Healing stops at the full mark, but health may fall below 0; the displays hold it at 0.
  health = std::min(health + changeValue, healthMax);
  if (healthBarFill) healthBarFill->fillAmount = Clamp01(health / healthMax);
  bool isPlayer = IsPlayer();
  if (changeValue < 0 && isPlayer && Camera::Main()) kit::PlayAnimationOf(Camera::Main()->Owner().Root());
  // More hits can land while DelayedDie waits, and dying_ keeps them from starting a second death.
  if (health <= 0 && !std::exchange(dying_, true)) {
    Ref<RvkGameController> game = *gameController;
    // Only a chaser with the player still there spins out. Any other car blows up at once.
    if (!isPlayer && game && game->playerObject) {
      DelayedDie();
    } else {
      Die();
      if (isPlayer && game) {
        game->Owner().Send({"GameOver", 1.2f});
        SetTimeScale(0.5f);
      }
    }
  }
  if (isPlayer) ShowPlayerHealth();
}

void RvkCar::ShowPlayerHealth() {
  // The caller has checked IsPlayer, which is true only when there is a controller.
  Ref<Object> canvas = (*gameController)->healthCanvas;
  if (!canvas) return;
  if (Object* full = canvas->FindChild("Full")) full->Get<Image>().fillAmount = Clamp01(health / healthMax);
  if (Object* text = canvas->FindChild("Text")) text->Get<Text>().text = fmt::format("{:g}", std::max(0.f, health));
  kit::PlayAnimationOf(canvas);
}

// A chaser spins out, rolling wildly, and blows up a moment later.
void RvkCar::DelayedDie() {
  // TurnBody rolls the chassis, so the wheels must hang from it to roll along.
  for (const Ref<Object>& wheel : wheels)
    if (wheel && chassis) wheel->SetParent(chassis);
  targetPosition = Owner().Forward() * -10.f;
  // Rotate uses both angles as the targets of its lean and drift, so the next turns throw the car
  // about.
  leanAngle = float(RandomInt(100, 300));
  driftAngle = float(RandomInt(100, 150));
  Schedule(RandomReal(0, 0.8f), Bind(*this, &RvkCar::Die));
}

void RvkCar::Die() {
  if (deathEffect) Copy(deathEffect, Owner().Position(), Owner().Rotation());
  Destroy(Owner());
}

}  // namespace tapyard::car_chase
