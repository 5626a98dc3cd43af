/*
 * Moves the ball and settles what each landing does. While the ball falls, the next ring is looked
 * up once and kept until the ball reaches its top; then the ball bounces, smashes the ring, dies
 * on a deadly part or lands on the bottom. Smashing fills the gauge that starts a fever, during
 * which deadly parts break like the others, and bouncing drains it. The manager's state changes
 * set the ball living or finished, and the ball reports its death or a completed level back.
 */
#include "games/stack_smash/ball.h"

#include "games/stack_smash/effects.h"
#include "games/stack_smash/services.h"
#include "games/stack_smash/views.h"
#include "kit/effects.h"

namespace tapyard::stack_smash {

namespace {

Tuml_IngameManager& Manager() { return *Tuml_IngameManager::Instance(); }
Tuml_EffectManager& Effects() { return *Tuml_EffectManager::Instance(); }

}  // namespace

void Tuml_PlayerController::OnEnable() {
  Tuml_IngameManager::GameStateChanged->WhileEnabled(*this, &Tuml_PlayerController::OnGameStateChanged);
}

void Tuml_PlayerController::OnGameStateChanged(IngameState state) {
  if (state == IngameState::Ingame_Playing) Player_Living();
  if (state == IngameState::Ingame_CompletedLevel) Player_CompletedLevel();
}

void Tuml_PlayerController::SetPlayerColor(Color color) {
  *playerMaterial = *GlowingMaterial(color);
  playerMaterial->shine = 0.8f;
  trailEffect->Get<Trail>().color = WithAlpha(Shade(color, 0.3f), 0.7f);
  explodeEffect->emission.colors = {color, color, Shade(color, 0.5f)};
}

void Tuml_PlayerController::HideEffects() {
  explodeEffect->Owner().SetActive(false);
  fireEffect->Owner().SetActive(false);
}

void Tuml_PlayerController::OnFrame() {
  // A dead ball hangs still until Player_Living changes the state.
  if (playerState == Tuml_PlayerState::Player_Died) return;
  flight.Advance(Owner());
  // This comes before the finger is read, so a landing goes by the touch of an earlier frame.
  if (flight.IsFalling()) Fall();
  if (playerState == Tuml_PlayerState::Player_Living)
    isTouchingScreen = Finger().held && !Finger().released && !IsPressOnInterface();
  PlayingView().UpdateImmortalModeTimeView(currentTimeCount, timeCountToEnableImmortalMode);
}

void Tuml_PlayerController::Fall() {
  if (!closestYAxis) closestYAxis = Manager().GetTopYAxisOfClosestPlatform(closestStackControl);
  if (!HasReached(*meshRender, *closestYAxis)) return;
  // With no ring left to land on, the height that was looked up is the bottom's.
  if (!closestStackControl) return LandOnBottom();
  targetY_ = *closestYAxis;
  if (!isTouchingScreen) return Bounce();
  Smash();
  // The next fall must look up a new ring. After a bounce the same ring is still below, so it is
  // kept.
  closestStackControl = {};
  closestYAxis.reset();
}

void Tuml_PlayerController::LandOnBottom() {
  // The jump comes before the state check, so the ball goes on hopping after the level is
  // completed.
  flight.Jump();
  if (playerState != Tuml_PlayerState::Player_Living) return;
  Player_CompletedLevel();
  Manager().CompletedLevel();
}

void Tuml_PlayerController::Bounce() {
  // A bounce takes one frame's time off the gauge, as a smash adds one, and stops at 0.
  currentTimeCount = std::max(0.f, currentTimeCount - FrameTime());
  Sounds().PlayOneSound(Sounds().jump);
  flight.Jump();
  Vec3 spot = Owner().Position();
  spot.y = *closestYAxis + 0.05f;
  Effects().CreateSplashesTextureEffect(spot, playerMaterial->color, closestStackControl->Owner());
  Effects().CreateSplashesDustEffect(spot);
}

void Tuml_PlayerController::Smash() {
  Ref<StackPartController> part = closestStackControl->GetClosestStackPartController();
  // Immortality is tested first, so that a deadly part is not even considered during a fever.
  if (IsImmortal()) {
    Sounds().PlayOneSound(Sounds().immortalBreakStack);
    if (part) Effects().CreateFadingStackEffect(part->Owner().Position());
  } else if (part && part->IsDeadlyPart()) {
    lastSavedYPos = *closestYAxis;
    return Player_Died();
  } else {
    ChargeFever();
    Sounds().PlayOneSound(Sounds().normalBreakStack);
  }
  closestStackControl->ShatterAllParts();
}

void Tuml_PlayerController::ChargeFever() {
  // Summed frame times can end a hair below the limit. With a limit of 0.3, a sum of 0.299995
  // already counts as full.
  constexpr float kRounding = 1e-5f;
  currentTimeCount += FrameTime();
  if (currentTimeCount < timeCountToEnableImmortalMode - kRounding) return;
  currentTimeCount = timeCountToEnableImmortalMode;
  // Smash gets here only when the ball is not immortal, so a running fever is not started a second
  // time.
  Start(Fever());
}

Routine Tuml_PlayerController::Fever() {
  PlayAnew(*fireEffect);
  // The countdown is also what IsImmortal reads, so the ball turns mortal as soon as it reaches 0.
  for (feverLeft_ = immortalModeTime; feverLeft_ > 0; feverLeft_ -= FrameTime()) {
    co_yield NextFrame;
    currentTimeCount = 0;
  }
  fireEffect->Stop();
  co_yield Seconds(1);
  // The next fever may have begun by now.
  if (!IsImmortal()) fireEffect->Owner().SetActive(false);
}

void Tuml_PlayerController::Player_Living() {
  playerState = Tuml_PlayerState::Player_Living;
  // A first start needs only the state. The rest undoes what Player_Died hid and puts the ball
  // back at the top of the ring that killed it.
  if (!Manager().IsRevived) return;
  meshRender->SetEnabled(true);
  HideEffects();
  trailEffect->SetActive(true);
  currentTimeCount = 0;
  Owner().Translate(kUp * (lastSavedYPos - Owner().Position().y));
}

void Tuml_PlayerController::Player_Died() {
  playerState = Tuml_PlayerState::Player_Died;
  Sounds().PlayOneSound(Sounds().playerDied);
  Shares().CreateScreenshot();
  isTouchingScreen = false;
  meshRender->SetEnabled(false);
  PlayAnew(*explodeEffect);
  trailEffect->SetActive(false);
  currentTimeCount = 0;
  Start(AfterDeath());
}

Routine Tuml_PlayerController::AfterDeath() {
  co_yield NextFrame;
  kit::Flash(WithAlpha(kDanger, 0.4f));
  // The revive is offered only to a ball that has not been revived yet, and only when a video is
  // ready to pay for it.
  if (!Manager().IsRevived && Adverts().IsRewardedVideoAdReady()) Manager().Revive();
  else Manager().GameOver();
}

void Tuml_PlayerController::Player_CompletedLevel() {
  // LandOnBottom calls this directly and the state change can call it again, so only the call that
  // changes the state takes the screenshot.
  if (std::exchange(playerState, Tuml_PlayerState::Player_CompletedLevel) !=
      Tuml_PlayerState::Player_CompletedLevel)
    Shares().CreateScreenshot();
}

}  // namespace tapyard::stack_smash
