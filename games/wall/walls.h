#pragma once

#include "games/wall/game_manager.h"

namespace tapyard::wall {

// The wall that the collider is a piece of, or none.
Object* WallOf(const Collider& collider);

// Once it is switched on, a wall grows to its size and comes at the cube, faster and faster.
class Brk_WallController : public StateListener {
 public:
  // On average, in units a second.
  float movingSpeed = 0;

 private:
  void OnEnable() override;
  void OnDisable() override { stopCoroutine = false; }
  void OnGameState(Brk_GameState state) override;
  Routine ScaleUp();
  Routine Move();
  Routine MoveAfterGameOver();

  bool stopCoroutine = false;
};

// The outline that widens and fades at each pass.
class Brk_BoxController : public Component {
 public:
  void ScaleUp();

 private:
  void OnStart() override;
  Routine ScalingUp();

  Ref<MeshRenderer> meshRender;
};

// The zone behind the cube. A wall that enters it has passed, and one that leaves it is done with.
class Brk_ObjectResetter : public kit::PerScene<Brk_ObjectResetter> {
 public:
  Ref<Brk_BoxController> boxControl;
  bool isCalledRevive = false;

  void EnableCalledReviveFunction() { isCalledRevive = true; }

 private:
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  // The wall that was counted last, for as long as it is on.
  Ref<Object> previousOb;
};

}  // namespace tapyard::wall
