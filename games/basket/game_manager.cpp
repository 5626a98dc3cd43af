/*
 * Switches the menu, the court and the game-over panel on and off as play begins and ends, and
 * keeps the score text up to date.
 */
#include "games/basket/game_manager.h"

#include "kit/effects.h"
#include "kit/motion.h"
#include "kit/sounds.h"

namespace tapyard::basket {

void HprGameManager::Play() {
  menuPanel->SetActive(false);
  for (const Ref<Object>& item : gameItems) item->SetActive(true);
}

void HprGameManager::GameOver() {
  isOver_ = true;
  if (FullReklam) FullReklam->SetActive(true);
  Start(ShowGameOverPanel());
}

Routine HprGameManager::ShowGameOverPanel() {
  kit::Flash(WithAlpha(kDanger, 0.35f), 0.5f);
  PlayEffect(kit::LoseSound());
  co_yield Seconds(2);
  gameOverPanel->SetActive(true);
}

void HprScoreManager::OnFrame() {
  std::string score = std::to_string(*scoreValue);
  // Stores the new text and compares the old one with it, so the score jumps only when it changes.
  if (std::exchange(scoreText->text, score) != score) kit::Punch(scoreText->Owner());
}

}  // namespace tapyard::basket
