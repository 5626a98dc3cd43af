/*
 * Drives the walls past the cube and turns each counted pass into a score. A wall grows and
 * travels in two routines started together, and game over ends the travel through a flag and
 * starts a steady drift instead. When a wall enters the zone, the resetter scores it, has the
 * outline pulse and remembers it. When it leaves, the resetter switches it off and forgets it.
 */
#include "games/wall/walls.h"

#include "games/wall/cube.h"
#include "games/wall/easing.h"
#include "games/wall/score_keeper.h"
#include "games/wall/services.h"
#include "kit/motion.h"

namespace tapyard::wall {

Object* WallOf(const Collider& collider) {
  Object* parent = collider.Owner().Parent();
  return parent && parent->tag == kWallTag ? parent : nullptr;
}

void Brk_WallController::OnEnable() {
  StateListener::OnEnable();
  Start(ScaleUp());
  Start(Move());
}

// Move tests the flag before every step, so once it is set no further step of Move competes with
// the new drift for the position. OnDisable clears it, or a wall switched on again would not
// travel.
void Brk_WallController::OnGameState(Brk_GameState state) {
  if (state != Brk_GameState::GameOver) return;
  stopCoroutine = true;
  Start(MoveAfterGameOver());
}

Routine Brk_WallController::ScaleUp() {
  return kit::Over(Manager().wallScaleUpTime, [this](float part) { Owner().SetLocalScale({part, part, 1}); });
}

Routine Brk_WallController::Move() {
  constexpr float kTravel = 60;
  Vec3 start = Owner().Position(), end = start - kForward * kTravel;
  // The speed is read once, so a later change does not reach a wall already under way. At 12 units
  // a second the 60 units take 5 seconds.
  for (float time = 0, travelTime = kTravel / movingSpeed; time < travelTime && !stopCoroutine;) {
    time += FrameTime();
    Owner().SetPosition(Lerp(start, end, Brk_EaseType::EaseInSine(time / travelTime)));
    co_yield NextFrame;
  }
}

Routine Brk_WallController::MoveAfterGameOver() {
  while (true) {
    Owner().Translate(-kForward * Manager().wallSpeedAfterSlowMotion * FrameTime());
    co_yield NextFrame;
  }
}

void Brk_BoxController::OnStart() {
  meshRender = Owner().Get<MeshRenderer>();
  meshRender->SetEnabled(false);
}

void Brk_BoxController::ScaleUp() {
  // The renderer doubles as the sign that a pulse is running. A second pulse started midway would
  // take the half-faded colour as its own and restore that at the end.
  if (meshRender->IsEnabled()) return;
  meshRender->SetEnabled(true);
  Start(ScalingUp());
}

Routine Brk_BoxController::ScalingUp() {
  Color color = meshRender->material->color;
  Vec3 scale = Owner().LocalScale();
  RoutineHandle widening = Start(kit::Over(Manager().boxScaleUpTime, [this, color, scale](float part) {
    Owner().SetLocalScale(Lerp(scale, Vec3(4, 4, 1), part));
    meshRender->material->color = Lerp(color, WithAlpha(color, 0), part);
  }));
  // The reset below has to wait for the widening, which would otherwise overwrite it on its next
  // step.
  co_yield widening;
  meshRender->SetEnabled(false);
  meshRender->material->color = color;
  Owner().SetLocalScale(Vec3(1));
}

void Brk_ObjectResetter::OnFrame() {
  if (isCalledRevive && !Manager().IsRevived) Manager().SetContinueGame();
}

void Brk_ObjectResetter::OnTriggerEnter(Collider& other) {
  Object* wall = WallOf(other);
  // A wall can have several colliders, and each may enter separately. Remembering the wall lets
  // only the first of them score.
  if (!IsGame(Brk_GameState::Playing) || !wall || wall == previousOb.Get()) return;
  previousOb = wall;
  Brk_PlayerController::Instance()->ResetWallHoles();
  boxControl->ScaleUp();
  Brk_ScoreManager::Instance()->AddScore(1);
  Brk_SoundManager::Play(&Brk_SoundManager::scored);
}

void Brk_ObjectResetter::OnTriggerExit(Collider& other) {
  Object* wall = other.Owner().Parent();
  if (!wall) return;
  wall->SetActive(false);
  // Once forgotten, the same object can count again if it is switched back on.
  if (wall == previousOb.Get()) previousOb = {};
  Brk_PlayerController::Instance()->stopRotate = false;
}

}  // namespace tapyard::wall
