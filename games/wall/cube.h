#pragma once

#include "games/wall/game_manager.h"

namespace tapyard::wall {

enum class Brk_PlayerState { Prepare, Living, Die };

// The player's cube. It rolls toward the side that the finger is on, over whatever blocks are in its way.
class Brk_PlayerController : public kit::PerScene<Brk_PlayerController, StateListener> {
 public:
  static inline PerRun<Event<Brk_PlayerState>> PlayerStateChanged;

  // A roll takes thirty frames for each second of this.
  float rotattingTime = 0.5f;
  Template playerExplore;
  Ref<MeshRenderer> meshRender;
  Ref<BoxCollider> boxCollider;
  Sound rollSound;
  // Set from a pass until that wall is gone.
  bool stopRotate = false;

  Brk_PlayerState PlayerState() const { return playerState; }
  void SetPlayerState(Brk_PlayerState state);
  void PlayerDie() { SetPlayerState(Brk_PlayerState::Die); }
  bool CanRoll() const { return IsGame(Brk_GameState::Playing) && !isRotating && !stopRotate; }
  void ResetWallHoles();

 private:
  void OnGameState(Brk_GameState state) override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void PlayerPrepare();
  void PlayerLiving();
  void DoRotateLeft() { Roll(-kRight, kForward); }
  void DoRotateRight() { Roll(kRight, -kForward); }
  void Roll(Vec3 side, Vec3 axis);
  Routine Rotating(Vec3 pivotPoint, Vec3 axis, float angle, float rotateTime);
  void SnapToGrid();
  Routine WaitAndResetPosition(float time);
  void SetGamestate();
  Routine Flashing(Ref<Object> ob);
  void PlayExplode();

  Brk_PlayerState playerState = Brk_PlayerState::Die;
  bool isRotating = false;
};

}  // namespace tapyard::wall
