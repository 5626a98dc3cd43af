#pragma once

#include "platform/platform.h"

namespace tapyard::runner {

// Something that a character can wear.
class CharacterAccessories : public Component {
 public:
  std::string accessoryName;
  int cost = 0, premiumCost = 0;
  Picture accessoryIcon;
};

// The root of a playable character's model.
class HplCharacter : public Component {
 public:
  std::string characterName;
  int cost = 0, premiumCost = 0;
  Picture icon;
  std::vector<Ref<CharacterAccessories>> accessories;
  Ref<Animator> animator;
  Sound jumpSound, hitSound, deathSound;

  // An index that is no accessory's hides them all.
  void SetupAccesory(int accessory) {
    for (int index = 0; const auto& worn : accessories) worn->Owner().SetActive(index++ == accessory);
  }

  // The name under which the profile owns an accessory.
  std::string CompoundName(const CharacterAccessories& accessory) const {
    return characterName + ":" + accessory.accessoryName;
  }
};

// For entering a state of an animator: chooses which of `count` variants follows.
struct RandomAnimation {
  std::string parameter;
  int count = 1;

  void operator()(Animator& animator) const { animator.Set(parameter, float(DecorDice().Int(0, count))); }
};

// For leaving the state of a hit: the run goes on, unless that was the last life.
struct RestartRunning {
  void operator()(Animator& animator) const;
};

}  // namespace tapyard::runner
