#pragma once

#include "games/sling_flight/effects.h"

namespace tapyard::sling_flight {

class Aerl_GameController;
class Aerl_AnchorSeeking;

enum class Aerl_ShipMode { ShipReady, ShipFlyingForward, ShipRotating };

// The ship. It swings round an anchor while the finger is down, and flies straight on when it is lifted.
class Aerl_PlayerController : public Component {
 public:
  Ref<Aerl_GameController> gc;
  float maxSwingDistance = 0, shipRotationSpeed = 0, rotationSpeedMulti = 1;
  // `accel` is added each frame.
  float speed = 0, topSpeed = 0, accel = 0.25f;
  size_t maxQueueSize = 2;
  Ref<Object> meshForPointingDir, boundaryHolder;
  SharedMaterial boundaryOffMaterial, boundaryOnMaterial;
  int anchorPathCirclesCount = 0;
  Template anchorCirclePathSprite, playerGibs, deathParticles;
  Ref<Aerl_SimpleCameraShake> camShake;
  Ref<Aerl_ChromaticAberration> chromoAb;
  // The tether and the marks at its ends.
  Ref<Line> lR;
  Ref<Object> lRSourceImage, lRDestinationImage;

  Aerl_ShipMode ourShipMode = Aerl_ShipMode::ShipReady;
  bool anchored = false, stopUpdatingDistance = false;

  void GetRotationSpeedFromDistance(float distance);
  void CollideWithObstacle();
  void DestroyShip() { Destroy(Owner(), 4); }

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

  void ShowSelectedShip();
  void MonitorMouseOrTouchInput();
  void FlyOrRotate();
  void FlyForward();
  bool IsTargetInReach();
  void GetDirectionFromPointingAngle(Vec3 up, Vec3 forward, Vec3 anchor);
  void RotateAroundAnchor(Vec3 anchor);
  void AddCurrentShipPosition();
  Vec3 GetShipDirection() const { return Owner().Position() - positionQueue.front(); }
  void RotateTowardsDirection();
  void CheckDistanceCovered();
  void ShowTether(bool shown);
  void ActivatePathCirclingSprites(float radius);
  void DeactivatePathCirclingSprites();
  void SetMode(Aerl_ShipMode mode);
  void ChangeBoundaryState();

  Ref<Aerl_AnchorSeeking> anchSeeker;
  std::vector<Ref<BoxCollider>> boundaryColliders;
  std::vector<Ref<MeshRenderer>> boundaryRenderers;
  std::vector<Ref<Object>> anchorCirclePathSpriteObjects;
  std::deque<Vec3> positionQueue;
  bool boundaryCollidersOn = true;
  int currentPlayerSprite = 0;
  float previousDistance = 0, distanceToAnchor = 0, anchorAndShipRotationDir = 1;
};

// A trigger around the ship that lists the anchors inside it.
class Aerl_AnchorDetectionArea : public Component {
 public:
  std::vector<Ref<Object>> anchorsToTarget;

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override { std::erase(anchorsToTarget, Ref<Object>(other.Owner())); }
};

// Chooses the nearest anchor, and keeps to it for as long as the ship swings.
class Aerl_AnchorSeeking : public Component {
 public:
  float slowUpdateInterval = 0.05f;
  Ref<Aerl_AnchorDetectionArea> anchorDetectScript;
  Ref<Object> selectedTarget;

 private:
  void OnStart() override;
  void OnDisable() override { CancelScheduled(); }
  void SlowUpdate();
  void GetNewTarget();
  void DistanceToTarget();

  Ref<Aerl_PlayerController> pc;
};

}  // namespace tapyard::sling_flight
