/*
 * Takes a flight from its reset to its stored result. After a short wait at the start the menus
 * appear; the end comes through `EndFlight`, directly or from `ClearedAllObstacles`, and `ended_`
 * lets it happen once. Ending starts the finish line and camera routines, stores the statistics
 * and schedules the game-over menu, all of which run on side by side.
 */
#include "games/sling_flight/game_controller.h"

#include "games/sling_flight/menus.h"
#include "kit/wallet.h"

namespace tapyard::sling_flight {

// Nothing of a flight that was left by the exit panel carries over into this one.
void Aerl_GameController::OnCreate() {
  Variables().gameHasStarted = false;
  Variables().playerDistanceVar = Variables().playerGemScore = 0;
}

void Aerl_GameController::OnStart() {
  pc = playerShipTrans->Get<Aerl_PlayerController>();
  ActivateMenu(1.1f);
}

void Aerl_GameController::ActivateMenu(float waitTime) {
  Schedule(waitTime, Bind(*this, &Aerl_GameController::CallMainMenu));
}

void Aerl_GameController::CallMainMenu() {
  // Both calls are toggles, so they show the panels only because both flags start out false.
  Aerl_UIManager::Instance()->FadeTitlePanel();
  Aerl_UIManager::Instance()->FadeGamePanel();
}

void Aerl_GameController::ActivateGameOverMenu(float waitTime) {
  FullReklam->SetActive(true);
  Schedule(waitTime, Bind(*this, &Aerl_GameController::CallGameOverMenu));
}

void Aerl_GameController::CallGameOverMenu() {
  // Hides the game panel that `CallMainMenu` has shown; one toggle too many would bring it back.
  Aerl_UIManager::Instance()->FadeGamePanel();
  Aerl_UIManager::Instance()->FadeGameOverPanel();
}

void Aerl_GameController::ClearedAllObstacles() {
  if (ended_) return;
  // Goes first, while the ship still has a height to read, and sets `ended_` before the ship is
  // destroyed.
  EndFlight(playerShipTrans->Position().y);
  // A follower without a target stays where it is.
  boundariesGameObejct->target = cameraFollower->target = {};
  pc->stopUpdatingDistance = true;
  pc->DestroyShip();
  celebration->SetActive(true);
}

void Aerl_GameController::EndFlight(float height) {
  if (std::exchange(ended_, true)) return;
  CallFinishLine(height);
  endHeightText->text = fmt::format("{}m", Variables().playerDistanceVar);
  StoreStatistics();
  ActivateGameOverMenu(1.5f);
}

void Aerl_GameController::StoreStatistics() {
  Aerl_GameVariables& game = Variables();
  game.numOfRoundsPlayed = kit::SaturatedSum(game.numOfRoundsPlayed, 1);
  prefs::SetInt(kRoundsKey, game.numOfRoundsPlayed);
  if (game.playerDistanceVar > game.playerHighestDistanceVar) {
    game.playerHighestDistanceVar = game.playerDistanceVar;
    prefs::SetInt(kBestKey, game.playerHighestDistanceVar);
  }
  // Moves the round's gems into the bank and zeroes them, because the menu shows bank plus round:
  // with 40 banked and 7 collected it reads x47, and would read x54 if the 7 stayed.
  game.playerHighestGemScore = kit::SaturatedSum(game.playerHighestGemScore, std::exchange(game.playerGemScore, 0));
  prefs::SetInt(kBankKey, game.playerHighestGemScore);
  Aerl_UIManager::Instance()->SetGemScore();
}

void Aerl_GameController::CallFinishLine(float height) {
  Start(MoveFinishLine(0.75f, moveTimeFinishLine, startAndFinishLine, std::trunc(height)));
  // The follower would otherwise pull against the routine that moves the camera next.
  cameraFollower->SetEnabled(false);
  Start(DecreaseCameraZoomAndCenterCamera(1, moveTimeCameraPosAndZoom, 30, cameraFollower->Owner().Position()));
}

Routine Aerl_GameController::MoveFinishLine(float delay, float moveTime, Ref<Object> lineTrans, float yPos) {
  co_yield Seconds(delay);
  for (float time = 0; time < moveTime; time += FrameTime()) {
    // Each step starts from where the line is now, so the parts compound: 0.1 and then 0.2 leave
    // 0.9 * 0.8 = 0.72 of the way.
    lineTrans->SetPosition(kUp * Lerp(lineTrans->Position().y, yPos, time / moveTime));
    co_yield NextFrame;
  }
  // The loop ends short of the goal, and does not run at all for a `moveTime` of 0.
  lineTrans->SetPosition(kUp * yPos);
}

Routine Aerl_GameController::DecreaseCameraZoomAndCenterCamera(float delay, float moveTime, float newSize,
                                                               Vec3 finalCamPos) {
  co_yield Seconds(delay);
  auto approach = [camera = shipAndBoundaryCamera, newSize, finalCamPos](float part) {
    camera->orthographicSize = Lerp(camera->orthographicSize, newSize, part);
    // Only x is brought to the middle; y and z go to the values taken when the flight ended.
    camera->Owner().SetPosition(Lerp(camera->Owner().Position(), Vec3(0, finalCamPos.y, finalCamPos.z), part));
  };
  for (float time = 0; time < moveTime; time += FrameTime()) {
    approach(time / moveTime);
    co_yield NextFrame;
  }
  approach(1);
}

}  // namespace tapyard::sling_flight
