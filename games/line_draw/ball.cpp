/*
 * Runs the ball from its release to a score or a loss. Contacts are sorted by the tag of the
 * object hit, and a score hands over to the manager, which moves the basket and later switches the
 * ball on again. That switching on launches it.
 */
#include "games/line_draw/ball.h"

#include "games/line_draw/score.h"
#include "kit/effects.h"

namespace tapyard::line_draw {
namespace {

constexpr float kLaunchForce = 700, kSlowSpeed = 0.6f, kSlowTimeAllowed = 3;

}  // namespace

void Skv_BallBontroller::OnEnable() {
  if (!IsInPlay()) return;
  ballRB->velocity = {};
  ballRB->AddForce({0, kLaunchForce});
}

void Skv_BallBontroller::OnFrame() {
  if (Finger().released && !gameManager->isTap && gameManager->isStartGame) ballRB->SetType(BodyType::Dynamic);
  if (IsInPlay() && !isGameOver) CountSlowTime();
}

void Skv_BallBontroller::CountSlowTime() {
  // Slow spells add up: one of 1 s and a later one of 2 s end the game.
  if (glm::length(ballRB->velocity) < kSlowSpeed) gameOverTimer += FrameTime();
  isGameOver = gameOverTimer >= kSlowTimeAllowed;
  if (isGameOver) gameManager->GameOver();
}

void Skv_BallBontroller::OnCollisionEnter(const Contact& contact) {
  const Skv_AudioController& audio = *Skv_AudioController::Instance();
  const std::string& tag = contact.other.Owner().tag;
  if (tag == kNetTag && !gameManager->IsOver()) {
    audio.PlayAudio(audio.netSound);
    return Score();
  }
  if (tag == kRimTag) audio.PlayAudio(audio.rimSound);
  if (tag == kBottomTag || tag == kLineTag || tag == kBasketTag) audio.PlayAudio(audio.bounseSound);
  if (tag == kBottomTag) gameManager->GameOver();
  if (contact.speed > 2) kit::Burst(kit::Shockwave(WithAlpha(kWhite, 0.7f), 0.35f), contact.point);
}

void Skv_BallBontroller::Score() {
  Skv_ScoreManager::Instance()->AddPoint();
  // The place is read before the basket moves, so the effects appear where the ball went in.
  Vec3 basket = basketTransform->Position();
  poofFX->Owner().At(basket.x + 0.5f, basket.y);
  poofFX->Play();
  kit::FloatText("+1", ScreenPoint(Owner(), basket + kUp * 0.5f));
  gameManager->ChangeBasketPosition();
  drawController->Reset();
  Owner().SetActive(false);
  // The basket must have moved by now, as the routine picks the ball's side from it. It runs on
  // the manager because this object has just been switched off.
  gameManager->Start(gameManager->ChangeWarningObjectPos());
}

}  // namespace tapyard::line_draw
