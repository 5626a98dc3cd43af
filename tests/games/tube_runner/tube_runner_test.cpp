/*
 * Flies the tube game through a scripted driver and checks its levels, crashes, steering,
 * power-ups and stored scores. The fixture finds the one game controller anew at each call and
 * reaches the ship and its rig through it, so its accessors need a stage to be loaded. StartStage
 * opens a stage directly, FlyAtAWall aims the rig at a wall ahead, and Crash removes the shield
 * first so that the wall ends the run. Many tests then read the controller's state or the panels
 * on screen.
 */
#include "games/tube_runner/looks.h"
#include "games/tube_runner/scenes/scenes.h"
#include "games/tube_runner/ship.h"
#include "tests/support/game_test.h"

namespace tapyard::tube_runner {

std::unique_ptr<tools::Player> MakePlayer();

namespace {

class TubeRunner : public GameTest {
 protected:
  TubeRunner() : GameTest("tube_runner", Scenes(), MakePlayer) {}

  static ZphGameController& Game() { return *Ref(FindFirst<ZphGameController>()); }
  static ZphPlayer& Ship() { return Game().playerObject->Get<ZphPlayer>(); }
  static Object& Rig() { return *Game().playerController; }
  // currentLevel counts from 0, so level 5 is reached when it is 4. Without a controller, as in
  // the menu, the answer is false.
  static bool IsAtLevel(int level) { return FindFirst<ZphGameController>() && Game().currentLevel + 1 >= level; }

  void StartStage(const std::string& scene = "ZphNeon") {
    StartIn(scene);
    driver->Wait(0.5f);
  }
  // Turns the ship to a wall that it has not touched yet, and flies until it has crashed or is past it.
  void FlyAtAWall() {
    // A held finger would go on steering and turn the rig away from the wall; the short wait lets
    // the steering come to rest.
    if (Finger().held) driver->Release();
    driver->Wait(0.3f);
    for (ZphSection* section : FindAll<ZphSection>()) {
      float z = section->Owner().Position().z;
      // Skips sections behind the rig or less than 3 ahead, where there is no room left to meet
      // the wall. After a crash no section qualifies, and the function does nothing.
      if (z < Rig().Position().z + 3 || Game().isGameOver) continue;
      Object& wall = *section->walls.back();
      // A wall already marked as touched would not count as a new hit.
      wall.Get<ZphBlock>().isTouched = false;
      Rig().SetAngles(wall.Angles());
      // The position is captured by value because the section may be removed once the ship has
      // passed it. A shielded ship ends the wait 10 units behind the wall.
      driver->WaitUntil([z] { return Game().isGameOver || Rig().Position().z > z + 10; }, 20);
      return;
    }
  }
  void Crash() {
    Ship().Shield(0);
    FlyAtAWall();
    ASSERT_TRUE(Game().isGameOver);
  }
};

TEST_F(TubeRunner, ThePlayerPassesLevelFourAndOpensTheSecondStage) {
  StartAndEnter();
  Click("NextStage");
  EXPECT_TRUE(driver->Shows("GET 2 STARS"));
  EXPECT_FALSE(driver->CanTap("StartGame"));
  ASSERT_TRUE(driver->PlayUntil([] { return IsAtLevel(5); }, 90));
  EXPECT_THAT(Mixer::Get().AudibleMusic(), testing::ElementsAre("tube_runner/theme"));
  EXPECT_TRUE(Game().highSpeedEffect->IsPlaying());
  Crash();
  // Read before leaving, while the controller still exists.
  std::string best = fmt::format("{}", Game().score);
  LeaveForHub();
  EXPECT_EQ(ScoreboardLabel(), "SCORE :" + best) << "the best counts before its panel has come";

  StartInHub();
  EXPECT_EQ(ScoreboardLabel(), "SCORE :" + best);
  Enter();
  EXPECT_TRUE(driver->Shows(best));
  Click("NextStage");
  Click("StartGame");
  ASSERT_TRUE(WaitForScene("ZphEmber"));
  Crash();
  Click("Restart");
  ASSERT_TRUE(driver->WaitUntil([] { return !Game().isGameOver; }));
  driver->Wait(1);
  EXPECT_FALSE(FindObject("Curtain"));
  Crash();
  Click("Stages");
  EXPECT_TRUE(WaitForScene(kMenuScene));
}

TEST_F(TubeRunner, EveryGapCanBeReachedAndPassedSectionsAreRemoved) {
  for (const StageDesign& design : StageDesigns()) {
    StartStage(design.scene);
    // The result is not checked here, since a crash ends the wait too; the level reached tells the
    // two apart.
    driver->PlayUntil([] { return Game().isGameOver || IsAtLevel(12); }, 200);
    EXPECT_TRUE(IsAtLevel(12)) << design.scene;
    // Twelve levels pass far more sections than this, so a small number shows that passed ones are
    // removed.
    EXPECT_LT(FindAll<ZphSection>().size(), 10) << design.scene;
  }
}

TEST_F(TubeRunner, AtLevelTwentyTheShipSlipsThroughNoWall) {
  // At 30 frames a second the ship covers twice the distance in a frame, which makes it easier to
  // jump over a thin wall.
  for (int frameRate : {60, 30}) {
    StartStage("ZphJade");
    SetTargetFrameRate(frameRate);
    while (!IsAtLevel(20)) Game().LevelUp();
    // Skips the gradual speeding up, so that the first wall is already met at full speed.
    Game().moveSpeed = Game().targetSpeed;
    Game().sectionPosition = 300;
    for (ZphSection* section : FindAll<ZphSection>()) DestroyNow(section->Owner());
    for (int crash = 0; crash < 12; ++crash) {
      Crash();
      driver->WaitUntil([] { return Game().gameOverCanvas->IsOn(); });
      // Called directly because the panel offers to continue only once in a run, and this test
      // needs twelve crashes.
      Game().Continue();
    }
  }
}

TEST_F(TubeRunner, ARunIsContinuedOnceFromBeforeTheWall) {
  StartStage();
  Vec3 camera = Camera::Main()->Owner().LocalPosition();
  Crash();
  float crashedAt = Rig().Position().z;
  driver->Wait(0.1f);
  // The crash shakes the camera; continuing must put it back where it was, which the second
  // comparison checks.
  EXPECT_GT(glm::distance(Camera::Main()->Owner().LocalPosition(), camera), 0.01f);
  Click("Continue");
  // With a gap of 20 the ship would restart 16 units before the crash; the tolerance of 1 allows
  // for flight since the click.
  EXPECT_NEAR(Rig().Position().z, crashedAt - 0.8f * Game().currentGap, 1);
  EXPECT_LT(glm::distance(Camera::Main()->Owner().LocalPosition(), camera), 0.01f);
  Crash();
  driver->Wait(3.5f);
  EXPECT_TRUE(driver->CanTap("Restart"));
  EXPECT_FALSE(driver->CanTap("Continue"));
}

TEST_F(TubeRunner, AShieldOutlastsAPauseAndCarriesTheShipThroughAWall) {
  StartStage();
  SendToTagged("GameController", {"ActivateShield", 4.f});
  Click("ButtonPause");
  float z = Rig().Position().z;
  // The pause is longer than the 4 seconds of the shield, so a shield that ran on during it would
  // be gone before the wall.
  driver->Wait(10);
  EXPECT_EQ(Rig().Position().z, z);
  Click("Resume");
  // Crash would not do here, as it takes the shield away first.
  FlyAtAWall();
  EXPECT_FALSE(Game().isGameOver);
  EXPECT_TRUE(Ship().shieldEffect->IsPlaying());
}

TEST_F(TubeRunner, ASecondSlowMotionReplacesTheFirst) {
  StartStage();
  for (float seconds : {5.f, 0.5f}) SendToTagged("GameController", {"ActivateSlowmotion", seconds});
  // At half speed, 0.5 seconds of game time last 1 second. The effect must still hold at 0.9 and
  // be over at 1.1; the first request of 5 seconds would have held far longer.
  driver->Wait(0.9f);
  EXPECT_EQ(TimeScale(), 0.5f);
  driver->Wait(0.2f);
  EXPECT_EQ(TimeScale(), 1);
}

TEST_F(TubeRunner, PointsRaiseOneLevelAtATime) {
  StartStage();
  float speed = Game().targetSpeed, gap = Game().currentGap;
  // The sums are 499, 500, 1500 and 1500. The third step has points for two levels but raises one,
  // and the change of 0 points then brings the other.
  for (auto [points, level] : {std::pair(499, 0), {1, 1}, {1000, 2}, {0, 3}}) {
    Game().ChangeScore(points);
    EXPECT_EQ(Game().currentLevel, level);
  }
  EXPECT_EQ(Game().targetSpeed, speed + 3 * Game().speedIncrease);
  // Gap and speed grow by the same factor, which keeps the time between two walls equal at higher
  // levels.
  EXPECT_FLOAT_EQ(Game().currentGap / gap, Game().targetSpeed / speed);
  driver->Wait(1);
  EXPECT_THAT(driver->Texts(), testing::IsSupersetOf({"1500", "4"}));
}

TEST_F(TubeRunner, TheFingerSteersUntilTheKeysAreUsed) {
  StartStage();
  driver->Press({600, 400});
  driver->Wait(0.4f);
  EXPECT_EQ(Game().rotateDirection, 1);
  EXPECT_GT(Game().playerObject->Position().x, 1) << "the right half rolls to the right";
  driver->Move({100, 400});
  // The direction moves towards the finger's side by 10 a second, so one physics step after the
  // move it has only just left 1.
  EXPECT_NEAR(Game().rotateDirection, 1 - 10 * kFixedStep, 1e-4f);
  Input::Get().KeyDown("Right");
  driver->Wait(0.3f);
  EXPECT_EQ(Game().rotateDirection, 1);
  Input::Get().KeyUp("Right");
  driver->Wait(0.3f);
  // The finger is still down on the left, yet the direction returns to 0: once a key has been
  // used, the finger no longer steers.
  EXPECT_EQ(Game().rotateDirection, 0);
}

TEST_F(TubeRunner, TiltSteersOnlyOnAPhone) {
  for (auto [device, steering] : {std::pair("phone", -0.4f), {"computer", 0.f}}) {
    // The device is set before the scene is built, so the stage starts with it.
    Configure(fmt::format(R"({{"device": "{}"}})", device));
    StartWith([](Object& scene) {
      BuildStage(scene, StageDesigns().front());
      scene.FirstBelow<ZphGameController>(true)->tiltControls = true;
    });
    Input::Get().acceleration = {-0.3f, 0, 0};
    driver->Frame();
    EXPECT_NEAR(Game().rotateDirection, steering, 1e-4f) << device;
  }
}

// The one switch silences the run's sounds; the music plays on.
TEST_F(TubeRunner, TheSwitchOfTheMenuSilencesTheRun) {
  StartIn(kMenuScene);
  Click("SoundSwitch");
  EXPECT_FALSE(driver->CanTap("MusicSwitch"));
  // Drops the sounds of the menu clicks, so that the check below concerns the run alone.
  Heard();
  ASSERT_TRUE(driver->PlayUntil([] { return IsAtLevel(2); }, 30));
  EXPECT_THAT(Heard(), testing::IsEmpty());
  EXPECT_THAT(Mixer::Get().AudibleMusic(), testing::ElementsAre("tube_runner/theme"));
  EXPECT_FALSE(prefs::Has("MusicVolume"));
}

TEST_F(TubeRunner, StrangeStoredValuesDoNotStopPlay) {
  // The second value lies just below the largest float, and the stage numbers stored with the two
  // values lie far below and above the valid ones.
  for (float value : {-7.f, 3e38f}) {
    Seed([value] {
      prefs::SetReal("ZphNeonHighScore", value);
      prefs::SetInt("ZphEmberHighScore", 5);
      prefs::SetInt("CurrentStage", value < 0 ? std::numeric_limits<int>::min() : 7);
    });
    StartIn(kMenuScene);
    EXPECT_TRUE(driver->PlayUntil([] { return IsAtLevel(2); }, 30)) << value;
    EXPECT_GE(prefs::GetReal("ZphHScore"), 0);
  }
}

TEST_F(TubeRunner, RestartsFromThePausePanelRunAndLeaveNothingBehind) {
  StartStage();
  auto countBesideSections = [] {
    // The number of sections depends on how far the ship has flown, so they are destroyed at once
    // and only the rest is compared.
    for (ZphSection* section : FindAll<ZphSection>()) DestroyNow(section->Owner());
    return CountObjects();
  };
  int first = countBesideSections();
  for (int round = 0; round < 20; ++round) {
    driver->Key("Escape");
    Click("PauseRestart");
    driver->Wait(0.5f);
    // Movement after the restart shows that the pause did not carry over into the new run.
    EXPECT_GT(Rig().Position().z, 1);
  }
  EXPECT_EQ(countBesideSections(), first);
}

TEST_F(TubeRunner, BearsRandomInput) { ExpectToBearRandomInput(); }

}  // namespace
}  // namespace tapyard::tube_runner
