#pragma once

#include "games/runner/character/character.h"
#include "games/runner/character/collider.h"
#include "games/runner/character/consumables.h"

namespace tapyard::runner {

// Turns swipes into lane changes, jumps and slides, and holds the run's counters and power-ups. The track manager
// moves its object along the track; it moves the runner's body within that.
class CharacterInputController : public Component {
 public:
  Ref<TrackManager> trackManager;
  Ref<HplCharacter> character;
  Ref<CharacterCollider> characterCollider;
  Ref<Object> blobShadow;
  // The lengths are those at the lowest speed, and double toward the highest.
  float laneChangeSpeed = 1, jumpLength = 2, jumpHeight = 1.2f, slideLength = 2;
  int maxLife = 3;
  Sound slideSound, laneSound, powerUpUseSound;
  Ref<AudioSource> powerupSource;

  int coins = 0, premium = 0, currentLife = 0;
  // The power-up that was taken into the run, and those in effect.
  Ref<Consumable> inventory;
  std::vector<Ref<Consumable>> consumables;

  bool isJumping() const { return m_Jumping; }
  bool isSliding() const { return m_Sliding; }
  void CheatInvincible(bool invincible) { m_IsInvincible = invincible; }
  bool IsCheatInvincible() const { return m_IsInvincible; }

  // Init is for a fresh run; Begin follows it, and also a second wind.
  void Init();
  void Begin();
  void End() { CleanConsumable(); }
  void StartRunning();
  void StopMoving();

  void Jump();
  void Slide();
  void StopSliding();
  void ChangeLane(int direction);

  void UseInventory();
  void UseConsumable(Consumable& c);
  void CleanConsumable();

 private:
  static constexpr int k_StartingLane = 1;
  static constexpr Vec3 k_StartingPosition{0, 0, 2};
  static constexpr float k_ShadowRaycastDistance = 100, k_ShadowGroundOffset = 0.01f;
  static constexpr float k_TrackSpeedToJumpAnimSpeedRatio = 0.6f, k_TrackSpeedToSlideAnimSpeedRatio = 0.6f;

  void OnFrame() override;
  // A press that began on the interface (Pause, Home, a panel) is no swipe, however it drifts.
  void ReadSwipe();
  void Obey(Vec2 swipe);
  // Ends a jump that is over, and answers how high the body should be.
  float FollowJump();
  void StopJumping();
  void PlaceShadow();
  float Stretched(float length) const;
  void Animate(const std::string& parameter, float value);

  bool m_IsInvincible = false, m_Jumping = false, m_Sliding = false, m_IsSwiping = false;
  float m_JumpStart = 0, m_SlideStart = 0;
  int m_CurrentLane = k_StartingLane;
  Vec3 m_TargetPosition{};
  Vec2 m_StartingTouch{};
};

}  // namespace tapyard::runner
