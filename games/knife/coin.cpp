/*
 * Handles coins from the rim and from rewards, both of which end in a burst of pieces. A thrown
 * knife's touch credits one coin; a reward coin credits nothing here, because its creator has done
 * so.
 */
#include "games/knife/coin.h"

#include "games/knife/knives.h"
#include "games/knife/services.h"
#include "kit/effects.h"

namespace tapyard::knife {

void CoinController::OnTriggerEnter(Collider& other) {
  if (other.Owner().tag != kThrownKnifeTag || SpndGameManager::Instance()->GetGameState() != GameState::Playing)
    return;
  CoinManager::Instance()->AddCoins(1);
  kit::FloatText("+1", ScreenPoint(Owner(), Owner().Position()) + Vec2(90, -70));
  Burst({10, 5});
}

void CoinController::Burst(Fling fling) {
  SoundManager::Play(&SoundManager::hitCoin);
  Owner().Detach();
  Owner().Get<Sprite>().SetEnabled(false);
  Owner().Get<RectCollider>().SetEnabled(false);
  Vec2 centre(Owner().Position());
  // FlyOff detaches each piece, so the pieces outlive the coin destroyed below.
  for (const Ref<Object>& piece : coinPieces) FlyOff(*piece, centre, Outward(*piece, centre), fling);
  Destroy(Owner());
}

Body2D& CoinController::SetFree() {
  Owner().Detach();
  Body2D& body = Owner().Get<Body2D>();
  body.SetType(BodyType::Dynamic);
  body.AddTurningImpulse(3);
  return body;
}

void CoinController::GameManager_GameStateChanged(GameState state) {
  Ref<Object> target = Owner().Parent();
  // The parent is read before SetFree detaches the coin from it. A reward coin without a parent is
  // left alone.
  if (state == GameState::FinishState && target) SetFree().AddImpulseAt({0, 10}, Vec2(target->Position()));
}

void CoinController::PlayRewardCoinsEffect() {
  SetFree().AddImpulse({0, RandomReal(20, 40)});
  Start(RewardingCoinsEffect());
}

// Waits until the coin has stopped rising, so it bursts at the top of its flight.
Routine CoinController::RewardingCoinsEffect() {
  while (Owner().Get<Body2D>().velocity.y > 0) co_yield NextFrame;
  SpndGameManager::Instance()->PlayCoinExplodeParticle(Vec2(Owner().Position()));
  Burst({8, 4});
}

}  // namespace tapyard::knife
