/*
 * Rolls the cube from cell to cell, sets it down on a free cell for each new layout and plays out
 * a crash. Roll asks TurnToward for an edge and an angle, and Rotating carries out the turn over
 * several frames. isRotating keeps out a second roll, while stopRotate also breaks off the one
 * under way. A crash leaves the Playing state at once, but the blinking comes before the burst and
 * the clearing of tiles and coins.
 */
#include "games/wall/cube.h"

#include "games/wall/adverts.h"
#include "games/wall/services.h"
#include "games/wall/walls.h"
#include "kit/effects.h"
#include "kit/motion.h"

namespace tapyard::wall {
namespace {

constexpr float kOutermostCell = 2.5f, kBlink = 0.05f;

// A turn about one edge of the cube, which lies that way from its centre.
struct Turn {
  // Spans the whole cell, so Roll halves it to reach the pivot.
  Vec3 edge;
  float angle;
};

// Rays into the neighbouring cells pick the edge and the angle. Rolling right from (0, 0), a
// single block at (1, 0) means 180 degrees about (0.5, 0.5), which end at (1, 1). With another
// block on top of it, 90 degrees end at (0, 1), one cell up the face.
Turn TurnToward(Vec3 centre, Vec3 side) {
  // Onto a block, or up the face of a column.
  if (RayHit beside = BlockBeside(centre, side))
    return {side + kUp, BlockBeside(beside.Target().Position(), kUp) ? 90.f : 180.f};
  // Along the level, or down a step.
  if (RayHit below = BlockBeside(centre, -kUp))
    return {side - kUp, BlockBeside(below.Target().Position(), side) ? 90.f : 180.f};
  // Along the bare ground, or down the face of a column.
  return {(std::nearbyint(centre.y) < 1 ? side : -side) - kUp, 90};
}

// Keeps drift out of the edge test: 2.4999 becomes 2.5, so OnFrame allows no further roll to the
// right.
float ToOneDecimal(float value) { return std::nearbyint(value * 10) / 10; }

}  // namespace

void Brk_PlayerController::SetPlayerState(Brk_PlayerState state) {
  if (std::exchange(playerState, state) != state) PlayerStateChanged->Raise(state);
}

void Brk_PlayerController::OnGameState(Brk_GameState state) {
  if (state == Brk_GameState::Prepare) PlayerPrepare();
  if (state == Brk_GameState::Playing) PlayerLiving();
}

void Brk_PlayerController::PlayerPrepare() {
  SetPlayerState(Brk_PlayerState::Prepare);
  meshRender->SetEnabled(false);
}

void Brk_PlayerController::PlayerLiving() {
  SetPlayerState(Brk_PlayerState::Living);
  Start(WaitAndResetPosition(0));
  stopRotate = false;
}

void Brk_PlayerController::OnFrame() {
  if (!Finger().held || IsPressOnInterface() || !CanRoll()) return;
  bool toLeft = Camera::Main()->ScreenToView(Finger().position).x < 0.5f;
  float x = ToOneDecimal(Owner().Position().x);
  if (toLeft && x > -kOutermostCell) DoRotateLeft();
  if (!toLeft && x < kOutermostCell) DoRotateRight();
}

void Brk_PlayerController::Roll(Vec3 side, Vec3 axis) {
  Turn turn = TurnToward(Owner().Position(), side);
  Brk_SoundManager::Instance()->Source().PlayOneShot(rollSound);
  Start(Rotating(Owner().Position() + turn.edge / 2.f, axis, turn.angle, rotattingTime));
}

Routine Brk_PlayerController::Rotating(Vec3 pivotPoint, Vec3 axis, float angle, float rotateTime) {
  isRotating = true;
  // 0.5 seconds make 15 steps, so a quarter turn goes 6 degrees a frame and a half turn 12.
  float steps = std::ceil(rotateTime * 30), step = 0;
  for (; step < steps && !stopRotate; ++step) {
    Owner().RotateAround(pivotPoint, axis, angle / steps);
    co_yield NextFrame;
  }
  // A roll that was broken off is not snapped, as ResetWallHoles has the cube set down anew.
  if (step >= steps) SnapToGrid();
  isRotating = false;
}

void Brk_PlayerController::SnapToGrid() {
  Vec3 centre = Owner().Position();
  Owner().SetPosition({ToOneDecimal(centre.x), ToOneDecimal(centre.y), 0});
  Owner().SetAngles({0, 0, std::nearbyint(Owner().Angles().z)});
}

void Brk_PlayerController::ResetWallHoles() {
  stopRotate = true;
  boxCollider->SetEnabled(false);
  // The old tiles and coins go first, because both calls switch off whatever is on and would take
  // the new layout with them.
  Manager().HideCurrentTiles();
  Manager().HideAllActiveCoin();
  Manager().CreateWallHoleAndCoins();
  Start(WaitAndResetPosition(FrameTime()));
}

// Out of play until it is set down, so that it takes no coin from where it stood before.
Routine Brk_PlayerController::WaitAndResetPosition(float time) {
  meshRender->SetEnabled(false);
  boxCollider->SetEnabled(false);
  co_yield Seconds(time);
  Owner().SetRotation(kNoTurn);
  // GetFreePos looks for blocks, so it must come after the wait: PlayingGame raises its state,
  // which starts this routine, before it lays the tiles.
  Owner().SetPosition(Manager().GetFreePos());
  boxCollider->SetEnabled(true);
  meshRender->SetEnabled(true);
}

void Brk_PlayerController::OnTriggerEnter(Collider& other) {
  if (!IsGame(Brk_GameState::Playing) || !WallOf(other)) return;
  Brk_ShareManager::Instance()->CreateScreenshot();
  PlayerDie();
  // Leaves Playing, so that touching a second piece of the wall is ignored.
  SetGamestate();
  Manager().AdjustTimescale();
  kit::Shake(Camera::Main()->Owner(), 0.12f);
  Start(Flashing(other.Owner()));
}

void Brk_PlayerController::SetGamestate() {
  // IsRevived stays set for the rest of the run, so the next crash after a revive ends the game.
  if (Manager().IsRevived || !Brk_AdManager::Instance()->IsRewardedVideoAdReady()) Manager().GameOver();
  else Manager().Revive();
}

// The piece blinks for as long as the slow motion lasts.
Routine Brk_PlayerController::Flashing(Ref<Object> ob) {
  Ref<MeshRenderer> piece = ob->Get<MeshRenderer>();
  Picture texture = piece->OwnMaterial().texture;
  do {
    if (!ob->IsOn()) co_return;
    piece->material->texture = Manager().collisionTexture;
    co_yield RealSeconds(kBlink);
    piece->material->texture = texture;
    co_yield RealSeconds(kBlink);
  } while (TimeScale() != 1);
  PlayExplode();
  Manager().HideAllActiveCoin();
  Manager().HideCurrentTiles();
}

void Brk_PlayerController::PlayExplode() {
  Brk_SoundManager::Play(&Brk_SoundManager::gameOver);
  meshRender->SetEnabled(false);
  kit::Flash(WithAlpha(kWhite, 0.4f));
  Object& burst = Copy(playerExplore, Owner().Position());
  Destroy(burst, burst.Get<Particles>().Lifetime());
}

}  // namespace tapyard::wall
