/*
 * Turns named messages into the ship's states and counts the shield and slow motion down frame by
 * frame. The shield's remaining time decides both whether the bubble shows and whether a hit
 * counts.
 */
#include "games/tube_runner/ship.h"

namespace tapyard::tube_runner {

bool ZphPlayer::OnMessage(const Message& message) {
  const auto* target = std::get_if<Ref<Object>>(&message.value);
  if (message.name == "Die") Die();
  else if (message.name == "Live") Live();
  else if (message.name == "Shield") Shield(NumberOf(message));
  else if (message.name == "Slowmotion") Slowmotion(NumberOf(message));
  else if (message.name == "SetTargetPosition" && target) SetTargetPosition((*target)->Position());
  else return false;
  return true;
}

// Outside slow motion the ship keeps the time scale at 1, in a pause too, so the shield has to heed the pause
// itself.
void ZphPlayer::OnFrame() {
  ShowShield(shieldDuration > 0 ? 2 : 0);
  if (shieldDuration > 0 && !(gameController && gameController->isPaused)) shieldDuration -= FrameTime();
  if (slowmotionDuration > 0) slowmotionDuration -= FrameTime();
  else SetTimeScale(1);
}

void ZphPlayer::ShowShield(float emission) {
  // The rate doubles as the memory of the last state, so Play comes once per shield and not in
  // every frame.
  if (!shieldEffect || std::exchange(shieldEffect->emission.rate, emission) == emission) return;
  if (emission > 0) shieldEffect->Play();
}

void ZphPlayer::Die() {
  if (isDead || shieldDuration > 0) return;
  isDead = true;
  SendToTagged("GameController", {"GameOver", 1.5f});
  if (deathEffect) Copy(deathEffect, Owner().Position(), Owner().Rotation());
  Owner().SetActive(false);
}

void ZphPlayer::Slowmotion(float duration) {
  // A second pickup restarts the time and does not add to it.
  slowmotionDuration = duration;
  SetTimeScale(0.5f);
}

}  // namespace tapyard::tube_runner
