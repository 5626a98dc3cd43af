/*
 * Pays out a coin that the cube touches during play, then switches it off, which hands it back to
 * the manager's pool.
 */
#include "games/wall/coin.h"

#include "games/wall/game_manager.h"
#include "games/wall/services.h"

namespace tapyard::wall {

void Brk_CoinController::OnTriggerEnter(Collider& other) {
  if (!IsGame(Brk_GameState::Playing) || other.Owner().tag != kCubeTag) return;
  Manager().CreateCoinExplore(Owner().Position());
  Brk_CoinManager::Instance()->AddCoins(1);
  Brk_SoundManager::Play(&Brk_SoundManager::coin);
  Owner().SetActive(false);
}

}  // namespace tapyard::wall
