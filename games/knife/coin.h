#pragma once

#include "games/knife/flying_off.h"
#include "games/knife/game_manager.h"

namespace tapyard::knife {

// A coin on the rim, which a knife collects, or a reward coin, which flies up and bursts.
class CoinController : public StateListener {
 public:
  std::vector<Ref<Object>> coinPieces;

  void PlayRewardCoinsEffect();

 private:
  void GameManager_GameStateChanged(GameState state) override;
  void OnTriggerEnter(Collider& other) override;
  Routine RewardingCoinsEffect();
  Body2D& SetFree();
  void Burst(Fling fling);
};

}  // namespace tapyard::knife
