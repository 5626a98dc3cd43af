#pragma once

#include "games/runner/support.h"

namespace tapyard::runner {

class CharacterInputController;

// The runner's body, which moves between the lanes. It decides what a touch of anything on the track does.
class CharacterCollider : public Component {
 public:
  static constexpr float k_DefaultInvinsibleTime = 2;

  Ref<CharacterInputController> controller;
  Ref<Object> koParticle;
  Ref<Particles> pickupSparkles;
  Sound coinSound, premiumSound;
  // The coins that the magnet has caught.
  std::vector<Ref<Object>> magnetCoins;

  BoxCollider& collider() const { return Owner().Get<BoxCollider>(); }
  AudioSource& audio() const { return Owner().Get<AudioSource>(); }

  void Init();
  void Slide(bool sliding);
  void SetInvincible(float timer = k_DefaultInvinsibleTime) { Start(InvincibleTimer(timer)); }
  void SetInvincibleExplicit(bool invincible) { m_Invincible = invincible; }

 private:
  static constexpr float k_MagnetSpeed = 10;
  static constexpr Vec3 k_SlidingColliderScale{1, 0.5f, 1}, k_NotSlidingColliderScale{1, 2, 1};

  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void Collect(Object& coin);
  void Hit(Collider& obstacle);
  Routine InvincibleTimer(float timer);

  bool m_Invincible = false;
};

}  // namespace tapyard::runner
