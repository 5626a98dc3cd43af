/*
 * Gives the runner's tests a common fixture: short ways to the live track, controller and state,
 * and helpers that start, steer and end a run through the driver. StartWithProfile comes first
 * where a test needs its own profile, then StartRunning, then Die or FinishRun. Track, Controller
 * and State dereference singletons, so they need a scene that has them. An ASSERT inside a helper
 * leaves only that helper; the test itself goes on.
 */
#pragma once

#include "games/runner/character/controller.h"
#include "games/runner/game_manager.h"
#include "games/runner/scenes/scenes.h"
#include "games/runner/track/track_manager.h"
#include "tests/support/game_test.h"

namespace tapyard::runner {

std::unique_ptr<tools::Player> MakePlayer();

class Runner : public GameTest {
 protected:
  Runner() : GameTest("runner", Scenes(), MakePlayer) {}

  static TrackManager& Track() { return *TrackManager::Instance(); }
  static CharacterInputController& Controller() { return *Track().characterController; }
  static std::string State() { return HplGameManager::Instance()->topState()->GetName(); }
  Path SaveFile() const { return launch.dataFolder / "save.bin"; }

  // Starts the program in the loadout, with a profile that `change` has prepared.
  void StartWithProfile(const std::function<void(PlayerData&)>& change) {
    // The first start is there to have a profile to change. The second reads the changed one back
    // from the file, as a real start would.
    StartIn("main");
    driver->Frame();
    change(Profile());
    Profile().Save();
    StartIn("main");
    driver->Wait(1.2f);
  }

  void WaitUntilMoving() {
    ASSERT_TRUE(driver->WaitUntil([] { return Track().isMoving(); }));
  }

  void StartRunning() {
    Click("Run");
    WaitUntilMoving();
  }

  // A single step of 40 from a fixed point: {1, 0} goes from (360, 200) to (400, 200).
  void Swipe(Vec2 way) { driver->Drag({360, 200}, Vec2(360, 200) + way * 40.f, 1); }

  // Leaves the runner to run into things.
  void Die() {
    ASSERT_TRUE(driver->WaitUntil([] { return Controller().currentLife <= 0; }, 200));
  }

  void FinishRun() {
    Die();
    Click("EndRun");
    driver->Wait(0.4f);
    // The result is ignored on purpose, since the panel need not be open after a run.
    driver->Click("MissionsClose");
  }

  void WatchAdvert() {
    // CloseSheet is tried until there is an advert to close.
    ASSERT_TRUE(driver->WaitUntil([this] { return driver->CloseSheet(); }));
    driver->Wait(0.1f);
  }
};

}  // namespace tapyard::runner
