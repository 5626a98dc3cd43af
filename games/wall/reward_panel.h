#pragma once

#include "platform/platform.h"

namespace tapyard::wall {

// Counts a reward into the wallet coin by coin. What is left when the panel goes off is credited at once.
class Brk_RewardedCoinsController : public Component {
 public:
  Ref<Object> sunbrust;
  Ref<Text> coinTxt;

  void StartReward(int amount) { Start(Rewarding(amount)); }

 private:
  void OnDisable() override;
  Routine Rewarding(int amount);

  int uncounted_ = 0;
};

}  // namespace tapyard::wall
