/*
 * Moves the thrown knife and settles what its flight leads to. After each step a short ray looks
 * ahead: the target takes the knife in, and anything else makes it tumble out of view. A stuck
 * knife asks for the next one or finishes the stage, and a fallen one leads to a revive or the end
 * of the run. On a win, stuck knives and rim hazards fly off.
 */
#include "games/knife/knives.h"

#include "games/knife/adverts.h"
#include "games/knife/screens.h"
#include "games/knife/services.h"
#include "games/knife/target.h"
#include "kit/effects.h"
#include "kit/motion.h"

namespace tapyard::knife {
namespace {

SpndGameManager& Manager() { return *SpndGameManager::Instance(); }
Vec2 TargetCentre() { return Vec2(Manager().targetControl->Owner().Position()); }

}  // namespace

void DynamicKnifeController::MoveToPosition(Vec2 pos, float time) {
  Vec2 start(Owner().Position());
  // Kept from the first glide only, because a fallen knife returns there to be ready for a revive.
  if (!originalPos) originalPos = start;
  // An earlier movement is ended first, or it would go on moving the knife against the new glide.
  StopAllRoutines();
  Straighten();
  Start(kit::Over(time, [this, start, pos](float part) { Owner().SetPosition({Lerp(start, pos, part), 0}); }));
}

Routine DynamicKnifeController::MovingUp(float speed) {
  while (Manager().GetGameState() == GameState::Playing) {
    Owner().Translate(kUp * speed * FrameTime());
    co_yield NextFrame;
    RayHit hit = LookAhead();
    if (!hit) continue;
    hit.Target().tag == kTargetTag ? StickIn(hit.Target()) : BounceOff(hit.point);
    break;
  }
}

RayHit DynamicKnifeController::LookAhead() const {
  // From the knife's centre to just past its tip: a knife 2 high looks 1.05 ahead.
  float reach = Owner().Get<RectCollider>().size.y / 2 + 0.05f;
  return Raycast2D(Vec2(Owner().Position()), Vec2(kUp), reach, ~LayerBit(kCoinLayer), &Owner());
}

void DynamicKnifeController::StickIn(Object& target) {
  SoundManager::Play(&SoundManager::hitTarget);
  // Snaps to the lowest point of the rim, since a long frame can carry the knife past it. With the
  // target at height 3 and a radius of 1.5, that is height 1.5.
  Vec2 rim = Vec2(target.Position()) - Vec2(0, target.Get<CircleCollider>().radius);
  Owner().SetPosition({rim, 0});
  Owner().SetParent(target);
  Manager().targetControl->BounceTarget();
  Manager().PlayHitTargetParticle(rim);
  bool isLast = Manager().IsOutOfKnifeCount();
  // Both values must be set before FinishState, whose event makes this knife fly off with them.
  forceUp = isLast ? lastKnifeForceUp : normalKnifeForceUp;
  torque = isLast ? lastKnideTorque : normalKnifeTorque;
  isLast ? Manager().FinishState() : Manager().MoveKnifeToKnifePosition();
}

void DynamicKnifeController::BounceOff(Vec3 point) {
  if (Ref<SpndUIManager> screens = SpndUIManager::Instance()) screens->LiftCover();
  ShareManager::Instance()->CreateScreenshot();
  SoundManager::Play(&SoundManager::gameOver);
  kit::Burst(kit::Sparkles(kGold), point);
  kit::Burst(kit::Shockwave(kWhite), point);
  kit::Shake(Camera::Main()->Owner(), 0.16f);
  Owner().Get<RectCollider>().SetEnabled(false);
  Owner().Get<Body2D>().SetType(BodyType::Dynamic);
  Owner().Get<Body2D>().AddTurningImpulse(10);
  Start(DisableObject());
}

bool DynamicKnifeController::IsInView() const {
  Vec2 view(Camera::Main()->WorldToView(Owner().Position()));
  // A margin of a tenth of the view on each side lets the knife pass the edge before it counts as
  // gone.
  return view.x > -0.1f && view.x < 1.1f && view.y > -0.1f && view.y < 1.1f;
}

Routine DynamicKnifeController::DisableObject() {
  while (IsInView()) co_yield NextFrame;
  // Undoes the tumble, so that the same knife can be thrown again after a revive.
  Straighten();
  Owner().SetPosition({*originalPos, 0});
  Owner().SetActive(false);
  // A revive is offered only if none was used in this stage and a video is ready.
  if (!Manager().IsRevived && AdManager::Instance()->IsRewardedVideoAdReady()) Manager().Revive();
  else Manager().GameOver();
}

void DynamicKnifeController::Straighten() {
  Owner().Get<Body2D>().SetType(BodyType::Static);
  Owner().SetRotation(kNoTurn);
  Owner().Get<RectCollider>().SetEnabled(true);
}

void DynamicKnifeController::GameManager_GameStateChanged(GameState state) {
  if (state != GameState::FinishState) return;
  // The force chosen in StickIn marks the last knife, which goes straight up while the others fly
  // outward. This relies on the two force settings being different.
  Vec2 direction = forceUp == lastKnifeForceUp ? Vec2(kUp) : Outward(Owner(), TargetCentre());
  FlyOff(Owner(), TargetCentre(), direction, {forceUp, torque});
}

void RimHazard::GameManager_GameStateChanged(GameState state) {
  if (state == GameState::FinishState) FlyOff(Owner(), TargetCentre(), Outward(Owner(), TargetCentre()), fling_);
}

}  // namespace tapyard::knife
