/*
 * Plays whole runs and checks what they leave in the track, the controller, the sound, the profile
 * and the hub's scoreboard. A run is started with StartRunning, steered by the driver's player or
 * left to crash, and ended with FinishRun or by quitting. The track and its controller belong to
 * the scene, so score and coins are copied out before a click or a restart takes that scene away.
 * Several tests then start the program anew to see what was really stored.
 */
#include "games/runner/track/coins.h"
#include "kit/score_text.h"
#include "tests/games/runner/runner_fixture.h"

namespace tapyard::runner {
namespace {

using testing::Contains;
using enum ConsumableType;

// Collects a power-up without waiting for the track to offer one: a copy of its object is put
// where the runner's collider is, so the collision itself does the rest. The track must exist, and
// the effect needs a moment of running time to show.
void PickUp(ConsumableType type) {
  CharacterInputController& runner = *TrackManager::Instance()->characterController;
  Copy(ConsumableDatabase::GetConsumbale(type)->Owner(), runner.characterCollider->Owner().Position());
}

TEST_F(Runner, ThePlayerRunsAKilometreAndTheScoreReachesTheHub) {
  StartAndEnter();
  int shifts = 0;
  float lastZ = 0;
  auto hasRunFar = [&] {
    // The condition is polled from the hub onwards, when there is no track yet.
    if (!TrackManager::Instance()) return false;
    float z = Controller().Owner().Position().z;
    // The world is moved back now and then to keep coordinates small. A fall in z of more than 50
    // between two looks is such a shift: from 101 to 1 counts, an ordinary step forward does not.
    shifts += std::exchange(lastZ, z) > z + 50;
    return Track().worldDistance() >= 1000;
  };
  ASSERT_TRUE(driver->PlayUntil(hasRunFar, 120));
  EXPECT_GE(shifts, 9);
  EXPECT_EQ(Profile().rank, 3);
  EXPECT_EQ(Mixer::Get().AudibleMusic().size(), 4u) << "every stem plays at top speed";
  FinishRun();
  int score = Track().score(), coins = Controller().coins;
  EXPECT_GT(score, 3000);
  Click("PlayerName");
  driver->Type("Ada");
  Click("RunAgain");
  WaitUntilMoving();
  EXPECT_EQ(Track().score(), 0);
  LeaveForHub();
  EXPECT_EQ(ScoreboardLabel(), fmt::format("SCORE :{}", score));

  Enter();
  Click("Start");
  StartRunning();
  FinishRun();
  // Only the two finished runs count. The one left for the hub just after its start adds neither
  // coins nor a row to the table, which is why two scores are expected at the end.
  coins += Controller().coins;
  Click("Loadout");
  StartInHub();
  EXPECT_EQ(ScoreboardLabel(), fmt::format("SCORE :{}", score)) << "a worse run does not lower it";
  Enter();
  Click("Start");
  Click("Scores");
  driver->Wait(0.4f);
  EXPECT_THAT(driver->Texts(),
              testing::IsSupersetOf({std::string("Ada"), std::to_string(score), std::to_string(coins)}));
  EXPECT_EQ(Profile().highscores.size(), 2u);
}

TEST_F(Runner, EveryThemeCanBeSurvivedAtTopSpeed) {
  for (const char* theme : {"Day", "Night"}) {
    // With a single theme in the profile, the run has no other to use.
    StartWithProfile([theme](PlayerData& profile) { profile.themes = {theme}; });
    StartRunning();
    // A hit also ends the wait, since it stops the track; the distance checked next then falls
    // short instead of the test waiting out its 400 seconds.
    driver->PlayUntil([] { return Track().worldDistance() > 5000 || !Track().isMoving(); }, 400);
    EXPECT_GT(Track().worldDistance(), 5000) << theme;
    EXPECT_NEAR(Track().speed(), Track().maxSpeed, 0.01f);
  }
}

TEST_F(Runner, SwipesMoveTheBodyAndAHitCostsALifeAndTheSpeed) {
  StartIn("main");
  Click("Run");
  Object& body = Controller().characterCollider->Owner();
  Swipe({1, 0});
  WaitUntilMoving();
  EXPECT_EQ(body.LocalPosition().x, 0) << "no lane change during the countdown";
  // Two of these swipes have a part to the right, yet the body ends one lane from the centre. The
  // last one lowers the collider, whose top is then at 0.65.
  for (Vec2 way : {Vec2(1, 1), Vec2(1, 0), Vec2(0, -1)}) Swipe(way);
  EXPECT_EQ(body.LocalPosition().x, Track().laneOffset);
  EXPECT_FLOAT_EQ(body.Get<BoxCollider>().WorldBounds().max.y, 0.65f);
  EXPECT_THAT(Heard(), testing::IsSupersetOf({"runner/swerve", "runner/slide"}));
  Swipe({0, 1});
  // A downward swipe in the air must not turn the jump into a slide.
  Swipe({0, -1});
  EXPECT_TRUE(Controller().isJumping() && !Controller().isSliding());

  ASSERT_TRUE(driver->WaitUntil([] { return !Track().isMoving(); }, 60));
  EXPECT_EQ(Controller().currentLife, 2);
  EXPECT_THAT(Heard(), Contains("runner/crash"));
  EXPECT_EQ(GlobalValue(kBlinkingValue), 1);
  WaitUntilMoving();
  EXPECT_EQ(Track().speed(), Track().minSpeed);

  // The run is quit while the slide is still going on, so that a leftover of it would show in the
  // next run.
  Swipe({0, -1});
  Click("Pause");
  Click("QuitRun");
  StartRunning();
  EXPECT_FALSE(Controller().isSliding()) << "a slide does not last into the next run";
}

// A press that begins on Pause, on Home or on the exit panel is the interface's, however far it drifts.
TEST_F(Runner, ASwipeThatBeginsOnTheInterfaceMovesNothing) {
  struct Case {
    const char* from;
    bool panelOpen;
    Vec2 way;
  };
  for (const Case& one : {Case{"Pause", false, {1, 0}}, Case{"Home", false, {0, -1}},
                          Case{"ExitPanel", true, {0, 1}}, Case{"ExitPanel", true, {-1, 0}}}) {
    StartIn("main");
    StartRunning();
    if (one.panelOpen) Click("Home");
    // The list is kept in a variable because the iterator found in it is used further down.
    std::vector<tools::ControlPlace> controls = driver->Controls();
    auto control = FindBy(controls, &tools::ControlPlace::name, one.from);
    ASSERT_TRUE(one.panelOpen || control != controls.end()) << one.from;
    // The exit panel need not be listed among the controls; its cases then begin at a fixed point
    // of the screen instead. The other cases must find their control.
    Vec2 from = control != controls.end() ? control->area.Centre() : Vec2(360, 250);
    Object& body = Controller().characterCollider->Owner();
    float lane = body.LocalPosition().x;
    // The drag is 200 long, five times the length that Swipe uses, so it would certainly count as
    // a swipe if it began on the track.
    driver->Drag(from, from + one.way * 200.f, 3);
    driver->Wait(0.5f);
    EXPECT_EQ(body.LocalPosition().x, lane) << one.from;
    EXPECT_FALSE(Controller().isSliding() || Controller().isJumping()) << one.from;
  }
}

TEST_F(Runner, PowerUpsTakeEffectAndEnd) {
  StartIn("main");
  StartRunning();
  // The track's own list is cut to one kind, while PickUp looks each kind up through
  // ConsumableDatabase and still gets the others.
  Track().consumableDatabase.consumbales.resize(1);
  for (ConsumableType type : {SCORE_MULTIPLAYER, SCORE_MULTIPLAYER, EXTRALIFE, INVINCIBILITY, COIN_MAG}) {
    PickUp(type);
    driver->Wait(0.1f);
  }
  EXPECT_EQ(Track().multiplier(), 2) << "doublers do not stack";
  EXPECT_EQ(Controller().coins, 10) << "a life at full lives is paid in coins";
  EXPECT_EQ(FindAll<PowerupIcon>().size(), 4u);
  // Nobody steers here: the runner hits things for nine seconds, and the invincibility must keep
  // all three lives.
  driver->Wait(9);
  EXPECT_EQ(Controller().currentLife, 3);
  float z = Controller().Owner().Position().z;
  EXPECT_GT(Controller().coins, 30);
  // Whatever lies more than 1.5 behind the runner was missed by the magnet. Premium coins are left
  // out of this check.
  for (Coin* coin : FindAll<Coin>())
    EXPECT_TRUE(coin->isPremium || coin->Owner().Position().z > z - 1.5f) << "the magnet leaves none";
  // From here the player steers, as the protection runs out.
  driver->Play(7);
  EXPECT_THAT(Track().modifyMultiply, testing::IsEmpty());
  // The numbers are compared with each other and not with zero, because the runner may have picked
  // up something new on the way.
  EXPECT_EQ(FindAll<PowerupIcon>().size(), Controller().consumables.size());
}

TEST_F(Runner, EveryKindOfMissionMakesProgress) {
  StartWithProfile([](PlayerData& profile) {
    profile.missions.clear();
    // The missions are added in the order of their types, so that a type also serves as the index
    // into the list when progress is looked up below.
    for (int type = 0; type < int(MissionType::MAX); ++type)
      profile.missions.emplace_back(MissionBase::GetNewMissionFromType(MissionType(type)))->Created();
  });
  StartRunning();
  std::set<Handle> hurdles;
  driver->PlayUntil(
      [&] {
        // Hurdles are counted independently of the mission. The condition is polled again and
        // again, so a set of handles makes sure that a hurdle already behind the runner counts
        // once, however often it is seen.
        for (auto* barrier : FindAll<AllLaneObstacle>())
          if (barrier->Owner().name == "Hurdle" &&
              barrier->Owner().Position().z < Controller().Owner().Position().z)
            hurdles.insert(barrier->Id());
        // Stopping in mid-jump could leave the mission and the set one hurdle apart.
        return Track().worldDistance() > 800 && !Controller().isJumping();
      },
      100);
  auto progress = [](MissionType type) { return Profile().missions[size_t(type)]->progress; };
  EXPECT_EQ(progress(MissionType::SINGLE_RUN), Track().worldDistance());
  EXPECT_EQ(progress(MissionType::PICKUP), Controller().coins);
  EXPECT_GT(hurdles.size(), 0u);
  EXPECT_EQ(progress(MissionType::OBSTACLE_JUMP), hurdles.size());
  EXPECT_GT(progress(MissionType::SLIDING), 7);
  EXPECT_GE(progress(MissionType::MULTIPLIER), 5);
}

TEST_F(Runner, TheBackgroundPausesOnlyARun) {
  auto goAway = [this] {
    driver->SetInBackground(true);
    driver->SetInBackground(false);
  };
  StartIn("main");
  driver->Frame();
  goAway();
  Click("Run");
  goAway();
  // Five seconds in the background must not use up the countdown; if they did, the track would
  // move right after Resume.
  driver->Wait(5);
  Click("Resume");
  EXPECT_FALSE(Track().isMoving()) << "the countdown stood still";
  WaitUntilMoving();
  driver->Wait(2);
  float speed = Track().speed();
  Click("Pause");
  EXPECT_TRUE(Mixer::Get().IsListenerPaused());
  Click("Resume");
  // Speed carries on from where it was; a fall back to the starting speed, as after a hit, would
  // fail here.
  EXPECT_GT(Track().speed(), speed);
}

TEST_F(Runner, AFinishedRunCountsOnceHoweverItIsLeft) {
  const std::map<std::string, std::function<void()>> ways{
      {"quitting at once", [] {}},
      {"Home at the offer", [&] { driver->Wait(2.5f), LeaveForHub(); }},
      {"Home at the end", [&] { Click("EndRun"), LeaveForHub(); }},
      {"quitting in the shop", [&] { Click("EndRun"), Click("Shop"), driver->Frame(); }},
      {"by the menu", [&] { Click("EndRun"), Click("Loadout"); }}};
  for (const auto& [name, leave] : ways) {
    SCOPED_TRACE(name);
    // Each way begins without a save file, so the single score expected below can only come from
    // its own run.
    remove(SaveFile());
    StartWithProfile([](PlayerData& profile) { profile.consumables = {{COIN_MAG, 1}}; });
    Click("NextPowerup");
    StartRunning();
    // The chosen power-up leaves the profile when the run starts. As it is never used, it must be
    // back in the profile once the run is over: 1, then 0, then 1.
    EXPECT_EQ(Profile().CountOf(COIN_MAG), 0);
    Die();
    int score = Track().score(), coins = Controller().coins;
    leave();
    StartIn("main");
    ASSERT_EQ(Profile().highscores.size(), 1u);
    EXPECT_EQ(Profile().highscores[0].score, score);
    EXPECT_EQ(Profile().coins, coins);
    EXPECT_EQ(Profile().CountOf(COIN_MAG), 1);
  }
}

TEST_F(Runner, OnlyAWatchedAdvertGivesASecondWind) {
  StartIn("main");
  StartRunning();
  Die();
  Click("AdvertForLife");
  Click("AdvertClose");
  driver->Wait(0.5f);
  EXPECT_FALSE(driver->CanTap("PremiumForLife"));
  // The runner still has no life, so the wait inside FinishRun is fulfilled at once.
  FinishRun();
  Click("RunAgain");
  Die();
  Click("AdvertForLife");
  WatchAdvert();
  EXPECT_EQ(Controller().currentLife, 1);
}

// The stored best is read as the hub's scoreboard reads it, so a best that the board shows is never lowered.
TEST_F(Runner, TheBestForTheHubIsReadAsTheHubReadsIt) {
  // " +750 " reads as 750 in spite of its sign and spaces and has to stay. "750m" is no whole
  // number, so the run's score replaces it, although that is lower than 750.
  for (auto [stored, kept] : {std::pair(" +750 ", true), {"750m", false}}) {
    Seed([stored = stored] { prefs::SetText("Hlit", stored); });
    StartIn("main");
    StartRunning();
    Die();
    Click("EndRun");
    driver->Wait(0.4f);
    // With a score of 750 or more the stored best would be replaced in both cases, and the test
    // would tell nothing.
    ASSERT_LT(Track().score(), 750);
    EXPECT_EQ(kit::WholeNumber(prefs::GetText("Hlit")), kept ? 750 : Track().score()) << stored;
  }
}

// Each start draws anew whether an advert object would show its interstitial.
TEST_F(Runner, NoInterstitialCoversTheGameOverScreen) {
  UseAllAdverts();
  // The loop counts in the launch settings themselves, so each StartIn runs with the next seed.
  for (launch.seed = 1; launch.seed <= 6; ++launch.seed) {
    StartIn("main");
    StartRunning();
    Die();
    Click("EndRun");
    driver->Wait(0.4f);
    EXPECT_FALSE(driver->CloseSheet()) << "seed " << launch.seed;
  }
}

TEST_F(Runner, RestartsLeaveNothingBehind) {
  StartIn("main");
  std::vector<int> counts;
  for (int round = 0; round < 20; ++round) {
    StartRunning();
    PickUp(COIN_MAG);
    driver->Wait(4.5f);
    Click("Pause");
    Click("QuitRun");
    driver->Wait(0.5f);
    int pooled = 0;
    for (Object* root : SceneRoots()) pooled += int(root->AllBelow<Coin>(true).size());
    EXPECT_LE(pooled, 256);
    // The coin pool may grow from round to round, so it is taken out of the count with two objects
    // for each coin: 500 objects with 60 pooled coins count as 380. The pool has its own limit
    // above.
    counts.push_back(CountObjects() - 2 * pooled);
  }
  EXPECT_EQ(counts.back(), counts.front());
}

TEST_F(Runner, BearsRandomInput) { ExpectToBearRandomInput(); }

}  // namespace

}  // namespace tapyard::runner
