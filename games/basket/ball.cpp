/*
 * Turns a drag into a shot and a caught ball into the next target. While no shot is in flight,
 * OnFrame aims and draws the dotted path; letting go runs Shoot, which sets isShot and so stops
 * the aiming. Reaching a net clears isShot, scores, starts the camera's climb and takes another
 * basket from the pool, while touching the floor ends the game.
 */
#include "games/basket/ball.h"

#include "games/basket/baskets.h"
#include "games/basket/camera_follow.h"
#include "kit/effects.h"

namespace tapyard::basket {
namespace {

constexpr float kDotsASecond = 30;
constexpr int kFirstThinningDot = 11;
// Degrees a second of backspin for each unit of force across.
constexpr float kBackspin = 1.4f;
// The part of its motion that a net leaves to the ball.
constexpr float kNetGive = 0.3f;

HprAudioController& Audio() { return *HprAudioController::Instance(); }

}  // namespace

void HprBallController::OnStart() {
  Body().SetType(BodyType::Kinematic);
  Owner().Get<Collider2D>().SetEnabled(false);
  // Shoot moves the recycling area to lastNet_, so the first shot needs the starting place here.
  startPos = lastNet_ = Owner().Position();
  CreateDots();
  HidePath();
  *HprGameManager::isStart = true;
}

void HprBallController::CreateDots() {
  for (int index = 0; index < dotsValut; ++index) {
    Object& dot = *dotsObjects.emplace_back(Copy(dotTemplate, *dotsTransform));
    // Dot 11 keeps scale 1, dot 12 gets 0.95 and dot 27 gets 0.2. Dot 31 would get 0.
    float scale = 1 - 0.05f * float(index - kFirstThinningDot);
    if (index >= kFirstThinningDot) dot.SetLocalScale({scale, scale, 0});
  }
}

void HprBallController::OnFrame() {
  if (!isShot) Aim();
}

void HprBallController::Aim() {
  if (Finger().held && !IsPressOnInterface()) {
    // Only the first frame of a drag sets the start; later frames would otherwise move it along
    // with the finger and leave no force.
    if (!std::exchange(aiming, true)) startPos = {Finger().position, 0};
    CalculatePath();
  } else if (aiming) {
    Shoot();
  }
}

void HprBallController::CalculatePath() {
  ShowPath();
  // The force acts for one fixed step, so it adds force * step / mass to the velocity. This must
  // match what Shoot does, or the ball leaves the dots.
  Vec2 velocity = GetForce(Finger().position) * tapyard::kFixedStep / Body().mass;
  for (float index = 0; const Ref<Object>& dot : dotsObjects)
    dot->SetPosition({PathPoint(Vec2(Owner().Position()), velocity, index++ / kDotsASecond), -1});
}

void HprBallController::Shoot() {
  Audio().PlayAudio(Audio().shotSound);
  Vec2 force = GetForce(Finger().position);
  // A kinematic body ignores forces, so the type has to change before AddForce. Until the first
  // shot it also keeps gravity from pulling the ball down.
  Body().SetType(BodyType::Dynamic);
  // Stepped physics falls half a step ahead of the true curve. Starting with this keeps the ball on the dots.
  Body().velocity = -Gravity() * tapyard::kFixedStep / 2.f;
  // A force of 400 to the right gives 560 degrees a second.
  Body().angularVelocity = force.x * kBackspin;
  Body().AddForce(force);
  leftBehind->SetPosition(lastNet_);
  Start(SlipOutOfNet());
  aiming = false;
  isShot = true;
  HidePath();
}

// The basket is recycled only after the shot's first step, and must not turn the ball aside before that.
Routine HprBallController::SlipOutOfNet() {
  Owner().Get<Collider2D>().SetEnabled(false);
  co_yield NextFixedStep;
  Owner().Get<Collider2D>().SetEnabled(true);
}

void HprBallController::OnCollisionEnter(const Contact& contact) {
  std::string& tag = contact.other.Owner().tag;
  if (tag == kFloorTag) {
    // The tag is a reference, so this renames the floor itself: a second bounce cannot end the
    // game again, and the first already gets the sound and shockwave of a wall below.
    tag = kWallTag;
    isShot = true;
    HidePath();
    gameManager->GameOver();
  }
  if (tag == kRimTag) Audio().PlayAudio(Audio().rimSound);
  if (tag == kWallTag) Audio().PlayAudio(Audio().bounseSound);
  if (tag == kRimTag || tag == kWallTag) kit::Burst(kit::Shockwave(WithAlpha(kWhite, 0.7f), 0.5f), contact.point);
}

void HprBallController::OnTriggerEnter(Collider& other) {
  if (other.Owner().tag != kNetTag || gameManager->IsOver()) return;
  SinkInto(other);
  ++*HprScoreManager::scoreValue;
  *HprCameraFollow::cameraIsMove = true;
  Audio().PlayAudio(Audio().netSound);
  PlaceNextBasket();
}

void HprBallController::SinkInto(Collider& net) {
  isShot = false;
  lastNet_ = net.Owner().Position();
  Body().velocity *= kNetGive;
  Body().angularVelocity *= kNetGive;
  net.Owner().Get<Animator>().SetTrigger("IsGoal");
  // With its trigger off, a net cannot score again while the ball lies in it. HprBasketController
  // switches it back on when the basket is recycled.
  net.SetEnabled(false);
  kit::Burst(kit::Sparkles(kGold, 1.3f), lastNet_);
  kit::FloatText("+1", ScreenPoint(Owner(), lastNet_ + kUp));
}

void HprBallController::PlaceNextBasket() {
  Ref<Object> basket = (*HprBasketPoolManager::Instace)->GetPooledObject();
  // With no free basket nothing is placed, and the side is kept for the next attempt.
  if (!basket) return;
  float side = basketCounter == 0 ? -1 : 1;
  // The first target stands on the right, so the first basket placed here goes left: x -2.5,
  // turned by -30 degrees.
  basket->At(side * kBasketX, Owner().Position().y + RandomReal(4, 6)).Turned(0, 0, side * kBasketTilt);
  basket->SetActive(true);
  basketCounter = 1 - basketCounter;
}

}  // namespace tapyard::basket
