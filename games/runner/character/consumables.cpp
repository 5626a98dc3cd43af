/*
 * Runs a power-up from start to end: Started resets its clock, plays its sound and spawns its
 * effect, Tick counts the time and clears the active flag, and Ended undoes what remains.
 * Subclasses call the base version first and then add their own effect on the controller, the
 * collider or the track manager. They share one powerupSource, so the newest sound replaces the
 * one before.
 */
#include "games/runner/character/consumables.h"

#include "games/runner/character/controller.h"
#include "games/runner/track/coins.h"
#include "games/runner/track/track_manager.h"

namespace tapyard::runner {

void Consumable::PlaySoundOn(AudioSource& source) const {
  if (!activatedSound) return;
  source.clip = activatedSound;
  source.Play();
}

void Consumable::Started(CharacterInputController& c) {
  m_SinceStart = 0;
  PlaySoundOn(*c.powerupSource);
  if (!activatedParticle) return;
  m_ParticleSpawned = Copy(activatedParticle, c.characterCollider->Owner());
  const Emission& effect = m_ParticleSpawned->Get<Particles>().emission;
  // A one-shot effect is destroyed after its own duration; a looping one stays until Ended.
  if (!effect.loops) Destroy(m_ParticleSpawned, effect.duration);
}

void Consumable::Tick(CharacterInputController&) {
  m_SinceStart += FrameTime();
  if (m_SinceStart >= duration) m_Active = false;
}

void Consumable::Ended(CharacterInputController& c) {
  if (m_ParticleSpawned && m_ParticleSpawned->Get<Particles>().emission.loops) Destroy(m_ParticleSpawned);
  // The source may already carry another power-up's clip, which must not be cut off.
  if (activatedSound && c.powerupSource->clip == activatedSound) c.powerupSource->Stop();
  for (const Ref<Consumable>& other : c.consumables)
    if (other->active()) other->PlaySoundOn(*c.powerupSource);
}

void CoinMagnet::Tick(CharacterInputController& c) {
  constexpr size_t kMostInAFrame = 20;
  Consumable::Tick(c);
  const Object& body = c.characterCollider->Owner();
  std::vector<Ref<Object>>& caught = c.characterCollider->magnetCoins;
  auto near = OverlapBox(body.Position(), k_HalfExtentsBox * 2.f, body.Rotation(), LayerBit(k_CoinsLayerIndex));
  // The min matters: resize would pad a shorter result with null pointers.
  near.resize(std::min(near.size(), kMostInAFrame));
  for (Collider3D* collider : near) {
    Object& object = collider->Owner();
    auto* coin = object.TryGet<Coin>();
    if (!coin || coin->isPremium || Contains(caught, Ref(object))) continue;
    // Under the controller's object the coin travels with the runner, so the pull in
    // CharacterCollider::OnFrame only has to close the gap.
    object.SetParent(c.Owner());
    caught.push_back(object);
  }
}

void Score2Multiplier::Started(CharacterInputController& c) {
  Consumable::Started(c);
  c.trackManager->modifyMultiply.push_back({this, MultiplyModify});
}

void Score2Multiplier::Ended(CharacterInputController& c) {
  Consumable::Ended(c);
  std::erase_if(c.trackManager->modifyMultiply,
                [this](const MultiplierModifier& modifier) { return modifier.owner.Get() == this; });
}

void Invincibility::Started(CharacterInputController& c) {
  Consumable::Started(c);
  c.characterCollider->SetInvincible(duration);
}

void Invincibility::Tick(CharacterInputController& c) {
  Consumable::Tick(c);
  // Set anew on each tick, since the timer of an earlier hit clears the flag when it ends. It also
  // covers a power-up refreshed by ResetTime, for which Started does not run again.
  c.characterCollider->SetInvincibleExplicit(true);
}

void Invincibility::Ended(CharacterInputController& c) {
  Consumable::Ended(c);
  c.characterCollider->SetInvincibleExplicit(false);
}

bool ExtraLife::CanBeUsed(const CharacterInputController& c) const { return c.currentLife != c.maxLife; }

void ExtraLife::Started(CharacterInputController& c) {
  Consumable::Started(c);
  // A pickup on the track gets here even with full lives, since only UseInventory asks CanBeUsed:
  // 2 lives become 3, while 3 lives stay and give 10 coins.
  if (c.currentLife < k_MaxLives) ++c.currentLife;
  else c.coins += k_CoinValue;
}

void ConsumableDatabase::Load() const {
  if (!_consumablesDict->empty()) return;
  for (const Template& powerup : consumbales)
    _consumablesDict->emplace(powerup->Get<Consumable>().GetConsumableType(), powerup);
}

const Consumable* ConsumableDatabase::GetConsumbale(ConsumableType type) {
  return _consumablesDict->contains(type) ? &_consumablesDict->at(type)->Get<Consumable>() : nullptr;
}

void PowerupIcon::OnStart() {
  if (linkedConsumable) icon->picture = linkedConsumable->icon;
}

// At the runner's death the icon outlives its power-up for a moment.
void PowerupIcon::OnFrame() {
  // After 4 of 10 seconds the bar is 0.6 full.
  slider->fillAmount =
      linkedConsumable ? Clamp01(1 - linkedConsumable->timeActive() / linkedConsumable->duration) : 0;
}

}  // namespace tapyard::runner
