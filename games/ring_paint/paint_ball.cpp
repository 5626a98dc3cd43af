#include "games/ring_paint/paint_ball.h"

#include "games/ring_paint/game_manager.h"
#include "games/ring_paint/rings.h"
#include "games/ring_paint/services.h"

namespace tapyard::ring_paint {

namespace {

constexpr const char* kPaintedTag = "Finish";
constexpr float kAimLength = 100, kArrivalLength = 1, kBurstSetBack = 0.05f;

Qor_GameManager& Manager() { return *Qor_GameManager::Instance(); }

}  // namespace

// A shot that finds nothing leaves the ball where it is.
void Qor_PaintedBallController::Shoot(float speed) {
  hit = Raycast(Owner().Position(), kForward, kAimLength);
  if (hit) Start(MovingToPos(hit.point, speed));
}

Routine Qor_PaintedBallController::MovingToPos(Vec3 hitPos, float speed) {
  isFlying_ = true;
  Vec3 origin = Owner().Position();
  float flightTime = glm::distance(origin, hitPos) / speed;
  for (float elapsed = 0; elapsed < flightTime;) {
    elapsed += FrameTime();
    Owner().SetPosition(Lerp(origin, hitPos, elapsed / flightTime));
    co_yield NextFrame;
  }
  isFlying_ = false;
  Sounds().Play(&Qor_SoundManager::paintRingPiece);
  Strike();
}

// What lies under the ball now decides, whatever it was aimed at.
void Qor_PaintedBallController::Strike() {
  Vec3 start = Owner().Position() - kForward * (Owner().LocalScale().z / 2);
  hit = Raycast(start, kForward, kArrivalLength);
  if (!hit) return;
  Object& struck = hit.Target();
  hit = {};
  // The last ball of a ring changes the colour of the paint for the next.
  Color paint = Manager().paintedBallMaterial->color;
  if (struck.tag == kPaintedTag) {
    Manager().HandleHitPaintedRingPiece();
  } else {
    auto* ring = struck.Parent() ? struck.Parent()->TryGet<Qor_RingController>() : nullptr;
    if (Manager().IsOutOfPaintedBall && ring) {
      ring->PaintedAllPieces();
      Manager().CreateFadingRing(ring->Owner().Position());
    } else if (auto* piece = struck.TryGet<Qor_RingPieceController>()) {
      piece->ChangeColor();
    }
    Manager().HandleHitNormalRingPiece();
  }
  if (auto* pole = FindFirst<Qor_RotatorController>()) pole->ShakeRotator();
  Manager().PlayPaintedBallExplode(Owner().Position() - kForward * kBurstSetBack, paint);
  Destroy(Owner());
}

Routine Qor_PaintedBallController::MovingForward(float forwardDistance, float time) {
  Vec3 start = Owner().Position(), end = start + kForward * forwardDistance;
  for (float elapsed = 0; time > elapsed;) {
    elapsed += FrameTime();
    Owner().SetPosition(Lerp(start, end, elapsed / time));
    co_yield NextFrame;
  }
}

// A game that ends bursts every ball, in the queue or in flight.
void Qor_PaintedBallController::OnFrame() {
  if (!Qor_GameManager::IsIn(Qor_GameState::GameOver)) return;
  Manager().PlayPaintedBallExplode(Owner().Position());
  Destroy(Owner());
}

}  // namespace tapyard::ring_paint
