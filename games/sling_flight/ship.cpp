#include "games/sling_flight/ship.h"

#include "games/sling_flight/game_controller.h"
#include "games/sling_flight/menus.h"

namespace tapyard::sling_flight {
namespace {

using enum Aerl_ShipMode;

constexpr Vec3 kMarkerParking{0, -50, 0};
// A swing turns this many degrees a second, times the factor for the whole part of its radius.
constexpr float kSwingRate = 230;
constexpr std::array kSwingFactors{3.f, 3.f, 2.2f, 1.5f, 1.3f, 1.05f, 0.95f, 0.85f, 0.75f, 0.65f, 0.55f};

}  // namespace

void Aerl_PlayerController::OnStart() {
  ShowSelectedShip();
  for (int made = 0; made < anchorPathCirclesCount; ++made)
    anchorCirclePathSpriteObjects.push_back(Copy(anchorCirclePathSprite, kMarkerParking));
  anchSeeker = Owner().Get<Aerl_AnchorSeeking>();
  for (BoxCollider* collider : boundaryHolder->AllBelow<BoxCollider>()) boundaryColliders.push_back(collider);
  for (MeshRenderer* renderer : boundaryHolder->AllBelow<MeshRenderer>()) boundaryRenderers.push_back(renderer);
  SetMode(ShipReady);
}

void Aerl_PlayerController::ShowSelectedShip() {
  currentPlayerSprite = StoredShip();
  for (int index = 0; auto* picture : Owner().AllBelow<Sprite>()) {
    picture->SetEnabled(true);
    picture->Owner().SetActive(index++ == currentPlayerSprite);
  }
}

// Once the flight is over, by the finish or a crash, the ship stays where it is.
void Aerl_PlayerController::OnFrame() {
  if (gc->HasFlightEnded()) return;
  MonitorMouseOrTouchInput();
  FlyOrRotate();
  AddCurrentShipPosition();
  RotateTowardsDirection();
}

void Aerl_PlayerController::MonitorMouseOrTouchInput() {
  if (!Variables().gameHasStarted) return;
  if (!Finger().held || IsPressOnInterface()) {
    SetMode(ShipFlyingForward);
    DeactivatePathCirclingSprites();
  } else if (IsTargetInReach()) {
    GetDirectionFromPointingAngle(meshForPointingDir->Up(), meshForPointingDir->Forward(),
                                  anchSeeker->selectedTarget->Position());
    ActivatePathCirclingSprites(distanceToAnchor);
    SetMode(ShipRotating);
  }
}

bool Aerl_PlayerController::IsTargetInReach() {
  if (!anchSeeker->selectedTarget) return false;
  distanceToAnchor = glm::distance(Owner().Position(), anchSeeker->selectedTarget->Position());
  return distanceToAnchor < maxSwingDistance;
}

void Aerl_PlayerController::GetDirectionFromPointingAngle(Vec3 up, Vec3 forward, Vec3 anchor) {
  anchorAndShipRotationDir = glm::dot(glm::cross(up, anchor - Owner().Position()), forward) > 0 ? 1 : -1;
}

void Aerl_PlayerController::SetMode(Aerl_ShipMode mode) {
  ourShipMode = mode;
  boundaryCollidersOn = mode != ShipRotating;
  ChangeBoundaryState();
}

void Aerl_PlayerController::ChangeBoundaryState() {
  for (size_t side : {0u, 1u}) {
    boundaryColliders.at(side)->SetEnabled(boundaryCollidersOn);
    boundaryRenderers.at(side)->material = boundaryCollidersOn ? boundaryOnMaterial : boundaryOffMaterial;
  }
}

void Aerl_PlayerController::FlyOrRotate() {
  if (ourShipMode == ShipFlyingForward) FlyForward();
  if (ourShipMode != ShipRotating) return;
  if (IsTargetInReach()) RotateAroundAnchor(anchSeeker->selectedTarget->Position());
  else SetMode(ShipFlyingForward);
}

void Aerl_PlayerController::FlyForward() {
  ShowTether(false);
  anchored = false;
  speed = speed < topSpeed ? speed + accel : topSpeed;
  Owner().Translate(kUp * speed * FrameTime(), Space::Own);
  if (!stopUpdatingDistance) CheckDistanceCovered();
}

void Aerl_PlayerController::CheckDistanceCovered() {
  float height = Owner().Position().y;
  if (height <= previousDistance + 0.5f) return;
  Variables().playerDistanceVar = int(height * 0.25f);
  previousDistance = height;
}

void Aerl_PlayerController::GetRotationSpeedFromDistance(float distance) {
  if (distance < float(kSwingFactors.size())) rotationSpeedMulti = kSwingFactors[size_t(distance)];
}

// The tether is laid from where the ship is before it swings on.
void Aerl_PlayerController::RotateAroundAnchor(Vec3 anchor) {
  lR->points = {Vec3(Vec2(Owner().Position()), -3.15f), anchor};
  lRSourceImage->SetPosition(Owner().Position());
  lRDestinationImage->SetPosition(anchor);
  ShowTether(true);
  anchored = true;
  GetRotationSpeedFromDistance(distanceToAnchor);
  Owner().RotateAround(anchor, kForward, anchorAndShipRotationDir * kSwingRate * rotationSpeedMulti * FrameTime());
}

void Aerl_PlayerController::ShowTether(bool shown) {
  lR->SetEnabled(shown);
  lRSourceImage->SetActive(shown);
  lRDestinationImage->SetActive(shown);
}

void Aerl_PlayerController::AddCurrentShipPosition() {
  if (!positionQueue.empty() && positionQueue.size() >= maxQueueSize) positionQueue.pop_front();
  positionQueue.push_back(Owner().Position());
}

void Aerl_PlayerController::RotateTowardsDirection() {
  Vec2 direction(GetShipDirection());
  if (direction == Vec2(0)) return;
  Quat along = Euler(0, 0, AngleOf(direction) - 90);
  Owner().SetRotation(Slerp(Owner().Rotation(), along, Clamp01(FrameTime() * shipRotationSpeed)));
}

void Aerl_PlayerController::ActivatePathCirclingSprites(float radius) {
  Vec2 anchor(anchSeeker->selectedTarget->Position());
  float count = float(anchorPathCirclesCount);
  for (float index = 0; const Ref<Object>& marker : anchorCirclePathSpriteObjects)
    marker->SetPosition({anchor + radius * Direction(90 - (count + index++ * 360 / count)), -2.25f});
}

void Aerl_PlayerController::DeactivatePathCirclingSprites() {
  for (const Ref<Object>& marker : anchorCirclePathSpriteObjects) marker->SetPosition(kMarkerParking);
}

void Aerl_PlayerController::OnTriggerEnter(Collider& other) {
  if (other.Owner().tag == kAnchorTag || other.Owner().tag == kBoundaryTag) CollideWithObstacle();
}

void Aerl_PlayerController::CollideWithObstacle() {
  if (!Owner().IsOn() || gc->HasFlightEnded()) return;
  Vec3 place = Owner().Position();
  ShowTether(false);
  DeactivatePathCirclingSprites();
  Aerl_UIManager::Instance()->PlayExplosionSound();
  if (deathParticles) Copy(deathParticles, place - kForward * 20.f);
  chromoAb->StartAberration();
  camShake->startPos = camShake->Owner().Position();
  camShake->StartShake();
  Copy(playerGibs, place, meshForPointingDir->Rotation());
  Owner().SetActive(false);
  gc->EndFlight(place.y);
}

void Aerl_AnchorDetectionArea::OnTriggerEnter(Collider& other) {
  Ref<Object> anchor = other.Owner();
  if (anchor->tag == kAnchorTag && !Contains(anchorsToTarget, anchor)) anchorsToTarget.push_back(anchor);
}

void Aerl_AnchorSeeking::OnStart() {
  pc = Owner().Get<Aerl_PlayerController>();
  Schedule(slowUpdateInterval, Bind(*this, &Aerl_AnchorSeeking::SlowUpdate), slowUpdateInterval);
}

void Aerl_AnchorSeeking::SlowUpdate() {
  if (!pc->anchored) GetNewTarget();
}

void Aerl_AnchorSeeking::GetNewTarget() {
  DistanceToTarget();
  const std::vector<Ref<Object>>& anchors = anchorDetectScript->anchorsToTarget;
  selectedTarget = anchors.empty() ? Ref<Object>() : anchors.front();
}

// Sorts the listed anchors, nearest first; those that are gone come last.
void Aerl_AnchorSeeking::DistanceToTarget() {
  auto distance = [this](const Ref<Object>& anchor) {
    return anchor ? glm::distance(anchor->Position(), Owner().Position()) : std::numeric_limits<float>::max();
  };
  std::vector<Ref<Object>>& anchors = anchorDetectScript->anchorsToTarget;
  std::stable_sort(anchors.begin(), anchors.end(),
                   [&](const Ref<Object>& a, const Ref<Object>& b) { return distance(a) < distance(b); });
}

}  // namespace tapyard::sling_flight
