/*
 * Resolves what the runner's body touches by layer: coins are counted and removed, obstacles cost
 * a life, and power-ups go to the controller. A hit stops the track, and a survivor is covered by
 * a timer that blinks while m_Invincible is set. That flag is shared with the controller's Begin
 * and with the Invincibility power-up, and either can end the timer early by clearing it.
 */
#include "games/runner/character/controller.h"
#include "games/runner/track/coins.h"
#include "games/runner/track/track_manager.h"
#include "kit/effects.h"

namespace tapyard::runner {

void RestartRunning::operator()(Animator& animator) const {
  if (!animator.IsSet("Dead")) TrackManager::Instance()->StartMove();
}

void CharacterCollider::Init() {
  koParticle->SetActive(false);
  m_Invincible = false;
}

// Each call scales the current size, so calls must alternate: true, then false. The bottom edge
// stays put: height 2 centred at 1 becomes height 1 centred at 0.5, and back.
void CharacterCollider::Slide(bool sliding) {
  BoxCollider& box = collider();
  float floor = box.centre.y - box.size.y / 2;
  box.size *= sliding ? k_SlidingColliderScale : k_NotSlidingColliderScale;
  box.centre.y = floor + box.size.y / 2;
  box.Changed();
}

void CharacterCollider::OnFrame() {
  std::erase(magnetCoins, Ref<Object>());
  for (const Ref<Object>& coin : magnetCoins)
    coin->SetPosition(MoveTowards(coin->Position(), Owner().Position(), k_MagnetSpeed * FrameTime()));
}

void CharacterCollider::OnTriggerEnter(Collider& other) {
  Object& thing = other.Owner();
  if (thing.Layer() == k_CoinsLayerIndex) Collect(thing);
  if (thing.Layer() == k_ObstacleLayerIndex) Hit(other);
  if (auto* powerup = thing.TryGet<Consumable>(); powerup && thing.Layer() == k_PowerupLayerIndex)
    controller->UseConsumable(*powerup);
}

void CharacterCollider::Collect(Object& coin) {
  // A pooled coin still exists, so if it stayed in the list OnFrame would go on pulling it.
  std::erase(magnetCoins, Ref(coin));
  bool isPremium = coin.Get<Coin>().isPremium;
  isPremium ? Destroy(coin) : Coin::coinPool->Free(coin);
  ++(isPremium ? controller->premium : controller->coins);
  audio().PlayOneShot(isPremium ? premiumSound : coinSound);
  pickupSparkles->Emit(isPremium ? 24 : 3);
}

// A runner who stands still is not hurt, so a patrol cannot walk into one who lies dead or waits for the countdown.
void CharacterCollider::Hit(Collider& obstacle) {
  if (m_Invincible || controller->IsCheatInvincible() || !controller->trackManager->isMoving()) return;
  controller->StopMoving();
  obstacle.SetEnabled(false);
  if (auto* known = obstacle.Owner().TryGet<HplObstacle>()) known->Impacted();
  else Destroy(obstacle.Owner());
  HplCharacter& character = *controller->character;
  bool survives = --controller->currentLife > 0;
  character.animator->SetTrigger("Hit");
  audio().PlayOneShot(survives ? character.hitSound : character.deathSound);
  kit::Flash(WithAlpha(kDanger, 0.3f));
  if (survives) SetInvincible();
}

Routine CharacterCollider::InvincibleTimer(float timer) {
  constexpr float kBlinkPeriod = 0.1f;
  m_Invincible = true;
  // Clearing m_Invincible elsewhere ends the loop early. With frames of 0.04 s, blink flips on
  // every third one, at 0.12 s.
  for (float elapsed = 0, blink = 1, sinceChange = 0; elapsed < timer && m_Invincible;) {
    SetGlobalValue(kBlinkingValue, blink);
    co_yield NextFrame;
    elapsed += FrameTime();
    sinceChange += FrameTime();
    if (sinceChange <= kBlinkPeriod) continue;
    sinceChange = 0;
    blink = 1 - blink;
  }
  SetGlobalValue(kBlinkingValue, 0);
  m_Invincible = false;
}

}  // namespace tapyard::runner
