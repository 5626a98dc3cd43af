/*
 * Switches panels, pauses by stopping game time, and stages the ball's return: a warning, then the
 * launch from below the floor, opposite the basket's side.
 */
#include "games/line_draw/game_manager.h"

#include "kit/effects.h"
#include "kit/sounds.h"

namespace tapyard::line_draw {

void Skv_GameManager::OnStart() {
  SetTimeScale(1);
  bottomColl->SetEnabled(true);
}

void Skv_GameManager::StartGame() {
  menuPanel->SetActive(false);
  gamePanel->SetActive(true);
}

void Skv_GameManager::SetPaused(bool paused) {
  pausePanel->SetActive(paused);
  SetTimeScale(paused ? 0 : 1);
}

void Skv_GameManager::ChangeBasketPosition() {
  float x = RandomReal(-1.5f, 1.5f);
  PlaceBasket({x, RandomReal(-2.5f, 2.5f)});
  basket->Get<Animation>().Play();
}

void Skv_GameManager::PlaceBasket(Vec2 at) {
  // The board is built on the left, so a basket right of the middle is mirrored to keep it on the
  // outer side. At -1.4 the board is there, at 0.8 it is not.
  basket->At({at, 0}).Scaled({at.x <= 0 ? 1 : -1, 1, 0});
  basketBoardSprite->SetEnabled(std::abs(at.x) > 1);
  basketBoardColl->SetEnabled(std::abs(at.x) > 1);
}

Routine Skv_GameManager::ChangeWarningObjectPos() {
  LogInfo("Finish");
  float x = basket->Position().x <= 0 ? RandomReal(1, 2) : RandomReal(-2, -1);
  warningObject->At(x, -4.5f).SetActive(true);
  co_yield Seconds(1);
  warningObject->SetActive(false);
  ball->At(x, -6).SetActive(true);
  // The ball starts at -6, below the floor, whose collider is off for half a second to let it rise
  // through.
  bottomColl->SetEnabled(false);
  Skv_AudioController::Instance()->PlayAudio(Skv_AudioController::Instance()->shotSound);
  co_yield Seconds(0.5f);
  bottomColl->SetEnabled(true);
}

void Skv_GameManager::GameOver() {
  // Later calls return here, so repeated floor contacts cannot start the ending twice.
  if (std::exchange(isOver_, true)) return;
  FullReklam->SetActive(true);
  PlayEffect(kit::LoseSound());
  kit::Flash(WithAlpha(kDanger, 0.35f), 0.5f);
  Start(EndGameReklam());
}

Routine Skv_GameManager::EndGameReklam() {
  co_yield Seconds(2);
  gameOverPanel->SetActive(true);
}

}  // namespace tapyard::line_draw
