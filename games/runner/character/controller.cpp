/*
 * Turns a one-finger swipe into a lane change, jump or slide, and each frame moves the body toward
 * the resulting place. Jumps and slides are measured in track distance rather than time, so they
 * advance only as worldDistance does. The m_Sliding flag keeps the calls to
 * CharacterCollider::Slide in pairs. Power-ups enter through UseConsumable, which holds one of
 * each type, and CleanConsumable ends them together.
 */
#include "games/runner/character/controller.h"

#include "games/runner/track/track_manager.h"

namespace tapyard::runner {

void CharacterInputController::Animate(const std::string& parameter, float value) {
  if (character->animator) character->animator->Set(parameter, value);
}

// No slide, jump or swipe that the last run ended in goes on in this one.
void CharacterInputController::Init() {
  Owner().SetPosition(k_StartingPosition);
  m_TargetPosition = {};
  m_CurrentLane = k_StartingLane;
  characterCollider->Owner().SetLocalPosition({});
  currentLife = maxLife;
  m_IsSwiping = false;
  StopSliding();
  StopJumping();
}

void CharacterInputController::Begin() {
  Animate("Dead", false);
  characterCollider->Init();
  consumables.clear();
}

void CharacterInputController::StartRunning() {
  if (character->animator) character->animator->Play("runStart", 0.1f);
  Animate("Moving", true);
}

void CharacterInputController::StopMoving() {
  trackManager->StopMove();
  Animate("Moving", false);
}

// With a speedRatio of 0.5 a length of 2 becomes 3.
float CharacterInputController::Stretched(float length) const { return length * (1 + trackManager->speedRatio()); }

void CharacterInputController::OnFrame() {
  if (TouchCount() == 1) ReadSwipe();
  if (m_Sliding && trackManager->worldDistance() - m_SlideStart >= Stretched(slideLength)) StopSliding();
  Object& body = characterCollider->Owner();
  Vec3 target = m_TargetPosition + kUp * FollowJump();
  body.SetLocalPosition(MoveTowards(body.LocalPosition(), target, laneChangeSpeed * FrameTime()));
  PlaceShadow();
}

void CharacterInputController::ReadSwipe() {
  // Both axes are divided by the width, so equal finger travel counts equally in each. On a screen
  // 1000 wide, a swipe must be longer than 10.
  Vec2 swipe = (Finger().position - m_StartingTouch) / kScreenSize.x;
  if (m_IsSwiping && !Finger().pressed && glm::length(swipe) > 0.01f) {
    Obey(swipe);
    // Cleared so that one press gives one command, however far the finger goes on.
    m_IsSwiping = false;
  }
  if (Finger().pressed) m_StartingTouch = Finger().position;
  if (Finger().pressed || Finger().released) m_IsSwiping = Finger().pressed && !IsPressOnInterface();
}

void CharacterInputController::Obey(Vec2 swipe) {
  if (std::abs(swipe.y) > std::abs(swipe.x)) swipe.y < 0 ? Slide() : Jump();
  else ChangeLane(swipe.x < 0 ? -1 : 1);
}

float CharacterInputController::FollowJump() {
  if (!m_Jumping) return 0;
  // From distance 100 with a stretched length of 2, the body should be at full jumpHeight at 101,
  // and the jump ends at 102.
  float ratio = (trackManager->worldDistance() - m_JumpStart) / Stretched(jumpLength);
  if (trackManager->isMoving() && ratio < 1) return std::sin(ratio * kPi) * jumpHeight;
  // A track that stands still while the listener is paused keeps the jump, to go on later; any
  // other stop ends it.
  if (trackManager->isMoving() || !Mixer::Get().IsListenerPaused()) StopJumping();
  return 0;
}

void CharacterInputController::PlaceShadow() {
  Vec3 body = characterCollider->Owner().Position();
  RayHit hit = Raycast(body + kUp, -kUp, k_ShadowRaycastDistance, LayerBit(k_ObstacleLayerIndex));
  blobShadow->SetPosition((hit ? hit.point : Vec3(body.x, 0, body.z)) + kUp * k_ShadowGroundOffset);
}

void CharacterInputController::Jump() {
  if (m_Jumping) return;
  StopSliding();
  m_JumpStart = trackManager->worldDistance();
  Animate("JumpSpeed", k_TrackSpeedToJumpAnimSpeedRatio * trackManager->speed() / Stretched(jumpLength));
  Animate("Jumping", m_Jumping = true);
  Owner().Get<AudioSource>().PlayOneShot(character->jumpSound);
}

void CharacterInputController::StopJumping() { Animate("Jumping", m_Jumping = false); }

void CharacterInputController::Slide() {
  if (m_Sliding || m_Jumping) return;
  m_SlideStart = trackManager->worldDistance();
  Animate("JumpSpeed", k_TrackSpeedToSlideAnimSpeedRatio * trackManager->speed() / Stretched(slideLength));
  Animate("Sliding", m_Sliding = true);
  Owner().Get<AudioSource>().PlayOneShot(slideSound);
  characterCollider->Slide(true);
}

void CharacterInputController::StopSliding() {
  // Without this check, a call with no slide going on, as from Init, would double the collider's
  // height.
  if (!m_Sliding) return;
  Animate("Sliding", m_Sliding = false);
  characterCollider->Slide(false);
}

void CharacterInputController::ChangeLane(int direction) {
  int lane = m_CurrentLane + direction;
  if (!trackManager->isMoving() || lane < 0 || lane > 2) return;
  m_CurrentLane = lane;
  // With a laneOffset of 1.5, lanes 0, 1 and 2 lie at -1.5, 0 and 1.5. Only the target changes
  // here; OnFrame moves the body there.
  m_TargetPosition.x = float(lane - 1) * trackManager->laneOffset;
  Owner().Get<AudioSource>().PlayOneShot(laneSound);
}

// Used on a dead runner it would be spent for nothing, since nothing ticks it any more.
void CharacterInputController::UseInventory() {
  // CanBeUsed is asked before the exchange, so a refused power-up stays in the inventory, and one
  // that is used cannot be used twice.
  if (inventory && currentLife > 0 && inventory->CanBeUsed(*this)) UseConsumable(*std::exchange(inventory, {}));
}

void CharacterInputController::UseConsumable(Consumable& c) {
  characterCollider->audio().PlayOneShot(powerUpUseSound);
  for (const Ref<Consumable>& running : consumables) {
    // A second power-up of a running type only restarts the time of the first and is then
    // destroyed.
    if (running->GetConsumableType() != c.GetConsumableType()) continue;
    running->ResetTime();
    return Destroy(c.Owner());
  }
  c.Owner().SetParent(Owner(), false);
  c.Owner().SetActive(false);
  consumables.push_back(c);
  c.Started(*this);
}

// The list is emptied first, so that no power-up takes up the sound of one that is also ending.
void CharacterInputController::CleanConsumable() {
  for (const Ref<Consumable>& powerup : std::exchange(consumables, {})) {
    powerup->Ended(*this);
    Destroy(powerup->Owner());
  }
}

}  // namespace tapyard::runner
