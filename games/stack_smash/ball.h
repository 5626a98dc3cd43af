#pragma once

#include "games/stack_smash/bouncing.h"
#include "games/stack_smash/game_manager.h"

namespace tapyard::stack_smash {

inline namespace ZudereZeved {
enum class Tuml_PlayerState { Player_Prepare, Player_Living, Player_Died, Player_CompletedLevel };
}

// The ball. It bounces on the ring below it, or smashes that while the finger is down.
class Tuml_PlayerController : public kit::PerScene<Tuml_PlayerController> {
 public:
  Bouncing flight;
  // Each smashed ring adds its frame's time to the fever gauge, which is full at the first of these.
  float timeCountToEnableImmortalMode = 0.3f, immortalModeTime = 3;
  Ref<MeshRenderer> meshRender;
  SharedMaterial playerMaterial;
  Ref<Object> trailEffect;
  Ref<Particles> explodeEffect, fireEffect;

  Tuml_PlayerState PlayerState() const { return playerState; }
  // The top of the ring that it last landed on.
  float TargetY() const { return targetY_; }
  float FeverLeft() const { return feverLeft_; }
  bool IsImmortal() const { return feverLeft_ > 0; }
  void SetPlayerColor(Color color);

 private:
  void OnEnable() override;
  void OnStart() override { HideEffects(); }
  void OnFrame() override;
  void OnGameStateChanged(IngameState state);
  void Player_Living();
  void Player_Died();
  void Player_CompletedLevel();
  void Fall();
  void LandOnBottom();
  void Bounce();
  void Smash();
  void ChargeFever();
  void HideEffects();
  Routine Fever();
  Routine AfterDeath();

  Tuml_PlayerState playerState = Tuml_PlayerState::Player_Prepare;
  Ref<StackController> closestStackControl;
  // Empty until the next ring has been looked up.
  std::optional<float> closestYAxis;
  float currentTimeCount = 0, lastSavedYPos = 0, targetY_ = 0, feverLeft_ = 0;
  bool isTouchingScreen = false;
};

}  // namespace tapyard::stack_smash
