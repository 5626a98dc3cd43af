#pragma once

#include "games/sling_flight/ship.h"
#include "games/sling_flight/variables.h"

namespace tapyard::sling_flight {

// Times the menus, and ends a flight: the finish line, the zoom-out and the statistics.
class Aerl_GameController : public Component {
 public:
  Ref<Object> FullReklam, startAndFinishLine, playerShipTrans;
  Ref<Camera> shipAndBoundaryCamera;
  float moveTimeFinishLine = 1, moveTimeCameraPosAndZoom = 1;
  Ref<Text> endHeightText;
  Ref<Aerl_ObjectFollow> boundariesGameObejct, cameraFollower;
  // Comes on when the course is finished.
  Ref<Object> celebration;

  // A flight ends once; later calls do nothing.
  void EndFlight(float height);
  bool HasFlightEnded() const { return ended_; }
  void ClearedAllObstacles();

 private:
  void OnCreate() override;
  void OnStart() override;
  void ActivateMenu(float waitTime);
  void CallMainMenu();
  void ActivateGameOverMenu(float waitTime);
  void CallGameOverMenu();
  void StoreStatistics();
  void CallFinishLine(float height);
  Routine MoveFinishLine(float delay, float moveTime, Ref<Object> lineTrans, float yPos);
  Routine DecreaseCameraZoomAndCenterCamera(float delay, float moveTime, float newSize, Vec3 finalCamPos);

  Ref<Aerl_PlayerController> pc;
  bool ended_ = false;
};

}  // namespace tapyard::sling_flight
