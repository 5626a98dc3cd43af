#include "games/ring_paint/rings.h"

#include "games/ring_paint/game_manager.h"

namespace tapyard::ring_paint {

namespace {

Qor_GameManager& Manager() { return *Qor_GameManager::Instance(); }

// Fast at first and slowing down; the fraction itself is not held to 0..1.
float Slowing(float fraction) { return fraction * (2 - fraction); }

}  // namespace

void Qor_RingPieceController::ChangeColor() {
  if (IsPainted()) return;
  if (!render) render = Owner().Get<MeshRenderer>();
  render->material = Manager().CurrentRingMaterial;
  if (paintedMesh) render->mesh = paintedMesh;
  Owner().Tagged("Finish");
}

void Qor_RingController::MoveToRotatorPosition(float movingTime, int paintedPieceNumber) {
  Start(EnablePaintedPiece(paintedPieceNumber));
  Start(Moving(movingTime));
}

// One piece at once, then one more every frame; none is drawn twice.
Routine Qor_RingController::EnablePaintedPiece(int paintedPieceNumber) {
  std::vector<Ref<Qor_RingPieceController>> left = ringPieceControls;
  for (int painted = 0; painted < paintedPieceNumber && !left.empty(); ++painted) {
    if (painted > 0) co_yield NextFrame;
    auto drawn = left.begin() + RandomInt(0, int(left.size()));
    (*drawn)->ChangeColor();
    left.erase(drawn);
  }
}

void Qor_RingController::PaintedAllPieces() {
  for (const Ref<Qor_RingPieceController>& piece : ringPieceControls) piece->ChangeColor();
}

// It lands right on top of the rings already on the pole, and from then on turns with it.
Routine Qor_RingController::Moving(float time) {
  auto* found = FindFirst<Qor_RotatorController>();
  if (!found) co_return;
  Ref<Qor_RotatorController> pole = *found;
  float height = Manager().RingPieceHeight;
  Vec3 target = pole->Owner().Position() + kUp * (height * float(pole->Owner().ChildCount()));
  Vec3 origin = Owner().Position();
  for (float elapsed = 0; elapsed < time;) {
    elapsed += FrameTime();
    Owner().SetPosition(Lerp(origin, target, elapsed / time));
    co_yield NextFrame;
  }
  Manager().CreateFadingCircle(Owner().Position() - kUp * (height * 0.5f), Owner());
  Owner().SetParent(pole->Owner());
  Owner().SetLocalPosition({0, Owner().LocalPosition().y, 0});
  Owner().SetLocalAngles({0, 0, 0});
  pole->MoveDownAndBounce(time * 0.5f);
}

// The first ring of a level starts the turning; every later one bounces the pole down by a ring.
void Qor_RotatorController::MoveDownAndBounce(float bounceTime) {
  if (Owner().ChildCount() > 1) Start(Bouncing(bounceTime));
  else if (!std::exchange(isRotated, true)) Start(Rotating());
}

Routine Qor_RotatorController::Bouncing(float bounceTime) {
  stopRotate = true;
  float phase = bounceTime * 0.5f, height = Manager().RingPieceHeight;
  for (Vec3 move : {-kUp * (height + 0.5f), kUp * 0.5f}) {
    Vec3 start = Owner().Position(), end = start + move;
    for (float elapsed = 0; elapsed < phase;) {
      elapsed += FrameTime();
      Owner().SetPosition(Lerp(start, end, Slowing(elapsed / phase)));
      co_yield NextFrame;
    }
  }
  stopRotate = false;
}

Routine Qor_RotatorController::Shaking() {
  constexpr float kPhase = 0.05f, kReach = 0.2f;
  Vec3 rest = Owner().Position(), away = rest + kForward * kReach;
  for (auto [from, to] : {std::pair{rest, away}, {away, rest}})
    for (float elapsed = 0; elapsed < kPhase;) {
      elapsed += FrameTime();
      Owner().SetPosition(Lerp(from, to, elapsed / kPhase));
      co_yield NextFrame;
    }
}

Qor_RotatorController::Segment Qor_RotatorController::DrawSegment() const {
  const Qor_LevelData& band = Manager().CurrentLevelData;
  float degrees = RandomReal(band.MinRotatingDegrees, band.MaxRotatingDegrees);
  float speed = RandomReal(band.MinRotatingSpeed, band.MaxRotatingSpeed);
  Qor_LerpType kind = band.RotatingTypes.empty() ? Qor_LerpType::Liner : RandomOf(band.RotatingTypes);
  Vec3 from = Owner().Angles(), to = from;
  to.y += RandomReal() <= 0.5f ? degrees : -degrees;
  // A speed of 0 is taken as a crawl rather than a division by nothing.
  return {from, to, degrees / std::max(speed, 1e-3f), kind};
}

// A segment waits while the pole bounces and whenever the game is not in play.
Routine Qor_RotatorController::Rotating() {
  Segment segment = DrawSegment();
  float elapsed = 0;
  for (bool stepped = false;;) {
    if (stepped && elapsed >= segment.duration) {
      segment = DrawSegment();
      elapsed = 0;
    }
    stepped = !stopRotate && Qor_GameManager::IsIn(Qor_GameState::Playing);
    if (stepped) {
      elapsed += FrameTime();
      float eased = Qor_EasyType::MatchedLerpType(segment.kind, elapsed / segment.duration);
      Owner().SetAngles(Lerp(segment.from, segment.to, eased));
    }
    co_yield NextFrame;
  }
}

}  // namespace tapyard::ring_paint
