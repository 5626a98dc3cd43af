#pragma once

#include "games/runner/profile/player_data.h"

namespace tapyard::runner {

class CharacterInputController;

// A power-up: found on the track or bought, and then in effect for `duration` seconds.
class Consumable : public Component {
 public:
  float duration = 0;
  Picture icon;
  Sound activatedSound;
  Template activatedParticle;
  bool canBeSpawned = true;

  bool active() const { return m_Active; }
  float timeActive() const { return m_SinceStart; }
  void ResetTime() { m_SinceStart = 0; }

  virtual ConsumableType GetConsumableType() const = 0;
  virtual std::string GetConsumableName() const = 0;
  virtual int GetPrice() const = 0;
  virtual int GetPremiumCost() const = 0;
  virtual bool CanBeUsed(const CharacterInputController&) const { return true; }
  virtual void Started(CharacterInputController& c);
  virtual void Tick(CharacterInputController& c);
  virtual void Ended(CharacterInputController& c);

 private:
  void PlaySoundOn(AudioSource& source) const;

  bool m_Active = true;
  float m_SinceStart = 0;
  Ref<Object> m_ParticleSpawned;
};

// Pulls in the ordinary coins of every lane.
class CoinMagnet : public Consumable {
  static constexpr Vec3 k_HalfExtentsBox{20, 1, 1};

  ConsumableType GetConsumableType() const override { return ConsumableType::COIN_MAG; }
  std::string GetConsumableName() const override { return "Magnet"; }
  int GetPrice() const override { return 750; }
  int GetPremiumCost() const override { return 0; }
  void Tick(CharacterInputController& c) override;
};

// Doubles the score multiplier.
class Score2Multiplier : public Consumable {
  static int MultiplyModify(int multiplier) { return 2 * multiplier; }

  ConsumableType GetConsumableType() const override { return ConsumableType::SCORE_MULTIPLAYER; }
  std::string GetConsumableName() const override { return "x2"; }
  int GetPrice() const override { return 750; }
  int GetPremiumCost() const override { return 0; }
  void Started(CharacterInputController& c) override;
  void Ended(CharacterInputController& c) override;
};

// Lets the runner pass through obstacles.
class Invincibility : public Consumable {
  ConsumableType GetConsumableType() const override { return ConsumableType::INVINCIBILITY; }
  std::string GetConsumableName() const override { return "Invincible"; }
  int GetPrice() const override { return 1500; }
  int GetPremiumCost() const override { return 5; }
  void Started(CharacterInputController& c) override;
  void Tick(CharacterInputController& c) override;
  void Ended(CharacterInputController& c) override;
};

// One life more, or coins for a runner who has lost none.
class ExtraLife : public Consumable {
  static constexpr int k_MaxLives = 3, k_CoinValue = 10;

  ConsumableType GetConsumableType() const override { return ConsumableType::EXTRALIFE; }
  std::string GetConsumableName() const override { return "Life"; }
  int GetPrice() const override { return 2000; }
  int GetPremiumCost() const override { return 5; }
  bool CanBeUsed(const CharacterInputController& c) const override;
  void Started(CharacterInputController& c) override;
};

// The templates of the power-ups. The first one that is loaded serves for the whole run of the program.
class ConsumableDatabase {
 public:
  std::vector<Template> consumbales;

  void Load() const;
  // None for a type without a template.
  static const Consumable* GetConsumbale(ConsumableType type);

 private:
  static inline PerRun<std::map<ConsumableType, Template>> _consumablesDict;
};

// Shows a power-up that is in effect, and how much of its time is left.
class PowerupIcon : public Component {
 public:
  Ref<Consumable> linkedConsumable;
  Ref<Image> icon, slider;

 private:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace tapyard::runner
