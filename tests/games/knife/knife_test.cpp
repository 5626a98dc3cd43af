/*
 * Plays the knife game through its real scenes with a simulated player and checks what a user
 * would see, hear or find stored afterwards. The Knife fixture hands the scenes and the automatic
 * player to GameTest, and its helpers read the live singletons, the saved preferences and the
 * icons on screen. A typical test starts a run, steers it to a state with Miss, Lose or the
 * automatic player, then looks at the outcome. Time moves on only through the driver, so the order
 * of waits, taps and checks is part of each test. Values planted with Seed have to be in place
 * before the scene starts.
 */
#include "games/knife/adverts.h"
#include "games/knife/knives.h"
#include "games/knife/scenes/scenes.h"
#include "games/knife/screens.h"
#include "games/knife/services.h"
#include "games/knife/stage_keeper.h"
#include "games/knife/target.h"
#include "platform/services/house_adverts.h"
#include "platform/services/links.h"
#include "tests/support/game_test.h"

namespace tapyard::knife {

std::unique_ptr<tools::Player> MakePlayer();

namespace {

using testing::Contains;

constexpr Vec2 kThrowSpot{360, 300};

class Knife : public GameTest {
 protected:
  Knife() : GameTest("knife", Scenes(), MakePlayer) {}

  static SpndGameManager& Manager() { return *SpndGameManager::Instance(); }
  // The manager can be absent, for example between two scenes, so it is tested for null first.
  // That makes this usable as a polled condition while a scene is being replaced.
  static bool Is(GameState state) { return SpndGameManager::Instance() && Manager().GetGameState() == state; }
  static int Stage() { return StateManager::Instance()->CurrentState; }
  static int Coins() { return prefs::GetInt("DREVIN_COINS"); }
  // Counts the icons that still have the enabled colour, so the tests compare the number the
  // player sees and not an internal counter.
  static long KnivesLeft() {
    std::vector<Image*> knives = Manager().knifeCountUI->AllBelow<Image>();
    return std::count_if(knives.begin(), knives.end(),
                         [](Image* knife) { return knife->color == Manager().knifeEnableColor; });
  }

  void StartPlaying() {
    StartAndEnter();
    Click("Play");
  }

  // Returns the outcome instead of asserting it, so a caller that ignores the result carries on
  // after a timeout.
  bool WaitFor(GameState state) {
    return driver->WaitUntil([&] { return Is(state); });
  }

  // Throws one knife, and more whenever something on the rim is coming round to meet it.
  void Miss() {
    // Loses by hitting something on the rim. It returns void because the ASSERT macros need that,
    // and a failed one leaves this helper only, not the test that called it.
    auto aboutToPass = [this] {
      // This condition steps a frame itself, because it needs the target's angle before and after
      // to learn how far it turns in one frame.
      Object& target = Manager().targetControl->Owner();
      float before = target.Angles().z;
      driver->Frame();
      std::vector<Object*> things = target.Children();
      return std::any_of(things.begin(), things.end(), [&](Object* thing) {
        // Looks three frames ahead. With a turn of 2 degrees a frame, a thing now at 265 will be
        // at 271, which is within 2 degrees of 270, where the knife arrives. Coins are left out,
        // as meeting one is no miss.
        float soon =
            AngleOf(Vec2(thing->Position() - target.Position())) + 3 * DeltaAngle(before, target.Angles().z);
        return thing->IsOn() && thing->Layer() != kCoinLayer && std::abs(DeltaAngle(soon, 270)) < 2;
      });
    };
    ASSERT_TRUE(driver->WaitUntil([] { return Manager().CanThrow(); }));
    // A bare rim would give the next knife nothing to hit, so one is planted first. After a revive
    // a knife is already stuck there and this throw is skipped, which the knife counts in the
    // revive test depend on.
    if (!FindTagged(kTargetTag)->FirstBelow<DynamicKnifeController>()) driver->Tap(kThrowSpot);
    while (Is(GameState::Playing)) {
      ASSERT_TRUE(driver->WaitUntil(aboutToPass, 120));
      driver->Tap(kThrowSpot);
      // Waits for the throw to be settled, either by the end of play or by the next knife being
      // ready. A tap before that would be lost.
      ASSERT_TRUE(driver->WaitUntil([] { return !Is(GameState::Playing) || Manager().CanThrow(); }, 3));
    }
  }

  // Ends the run whether or not a revive is offered; a second miss in the same stage goes straight
  // to the game over state.
  void Lose() {
    Miss();
    if (Is(GameState::Revive)) Click("Skip");
    driver->Wait(1);
  }

  void WatchAdvert() {
    // The rewarded advert has to be up before it is closed, and the frame after closing lets the
    // game act on the result before a test reads it.
    ASSERT_TRUE(driver->WaitUntil([] { return adverts::CurrentCover() == adverts::Cover::Rewarded; }));
    driver->CloseSheet();
    driver->Frame();
  }
};

TEST_F(Knife, ThePlayerBeatsTwoBossesAndTheProgressIsKept) {
  StartAndEnter();
  std::set<std::string> bosses;
  // The condition is polled many times during a boss fight; the set keeps one entry for each stage
  // and name. Reaching stage 11 means that the bosses of stages 5 and 10 were both beaten.
  ASSERT_TRUE(driver->PlayUntil(
      [&] {
        if (Is(GameState::Playing) && Manager().IsBossState)
          bosses.insert(fmt::format("{} {}", Stage(), driver->Texts().at(1)));
        return Stage() == 11;
      },
      300));
  // The set sorts as text, so "10" comes before "5".
  EXPECT_THAT(bosses, testing::ElementsAre("10 SIR MELON", "5 BIG ZEST"));
  EXPECT_GT(Coins(), 0);
  Lose();
  EXPECT_TRUE(driver->Shows("HIGHEST STATE: 11"));
  EXPECT_TRUE(SpndUIManager::Instance()->shareImage->picture);
  Click("Restart");
  ASSERT_TRUE(WaitFor(GameState::Playing));
  EXPECT_EQ(Stage(), 6) << "a lost run goes back to the checkpoint";
  LeaveForHub();
  EXPECT_EQ(ScoreboardLabel(), "LEVEL :11");
  Enter();
  EXPECT_TRUE(WaitFor(GameState::Playing)) << "the title shows only once in a run";

  // A fresh start can know the best stage and the checkpoint from storage alone.
  StartInHub();
  EXPECT_EQ(ScoreboardLabel(), "LEVEL :11");
  Enter();
  Click("Play");
  EXPECT_TRUE(driver->Shows("State: 6"));
}

TEST_F(Knife, TheWalletShowsAtTheTitleAndInPlayButNotAfterABossFight) {
  auto wallet = [] { return SpndUIManager::Instance()->coinUI->IsOn(); };
  StartAndEnter();
  EXPECT_TRUE(wallet()) << "the title";
  ASSERT_TRUE(driver->PlayUntil([] { return Is(GameState::Playing) && Manager().IsBossState; }, 120));
  EXPECT_FALSE(wallet());
  Lose();
  ASSERT_TRUE(Is(GameState::GameOver));
  EXPECT_FALSE(wallet()) << "the end panel of a boss fight";
}

TEST_F(Knife, AReviveGivesBackTheLostKnifeOnceInAStage) {
  StartPlaying();
  long knives = KnivesLeft();
  Miss();
  EXPECT_THAT(Heard(), Contains("knife/miss"));
  // One knife was planted and a second struck it. Starting from 7 icons, 5 are left here and the
  // revive brings them to 6.
  EXPECT_EQ(KnivesLeft(), knives - 2);
  Click("Revive");
  WatchAdvert();
  EXPECT_TRUE(Is(GameState::Playing));
  EXPECT_EQ(KnivesLeft(), knives - 1);
  Miss();
  EXPECT_TRUE(Is(GameState::GameOver));
}

TEST_F(Knife, AReviveThatIsNotEarnedEndsTheRun) {
  // The map runs in order of its keys, so "advert failed" comes first and "advert skipped", which
  // needs an advert to close, follows it.
  const std::map<std::string, std::function<void()>> ways{
      {"declined", [&] { Click("Skip"); }},
      {"left to run out", [&] { driver->Wait(4.6f); }},
      {"advert skipped", [&] { Click("Revive"), Click("AdvertClose"); }},
      {"advert failed", [&] { adverts::SetCondition(adverts::Condition::Failing), Click("Revive"); }}};
  for (const auto& [name, way] : ways) {
    StartPlaying();
    Miss();
    ASSERT_TRUE(Is(GameState::Revive));
    way();
    EXPECT_TRUE(driver->WaitUntil([] { return Is(GameState::GameOver); }, 1.2f)) << name;
  }
}

TEST_F(Knife, TheTestKeyRevivesWithoutAnExtraKnifeOrASecondTurning) {
  StartPlaying();
  long knives = KnivesLeft();
  Manager().TargetRotatingSpeed = 10;
  driver->Wait(6);
  // This key brings up the revive offer without a miss. No knife was lost, so the count must be
  // the same after the advert.
  driver->Key("O");
  Click("Revive");
  WatchAdvert();
  EXPECT_EQ(KnivesLeft(), knives);
  for (int frame = 0; frame < 3000; ++frame) {
    float before = Manager().targetControl->Owner().Angles().z;
    driver->Frame();
    // A second rotation running beside the first would double the step. At 60 frames a second, 10
    // degrees a second is about 0.17 a frame, under the limit, while twice that is 0.33.
    ASSERT_LT(std::abs(DeltaAngle(before, Manager().targetControl->Owner().Angles().z)), 0.2f);
  }
}

TEST_F(Knife, AKnifeInFlightIsNotThrownAgain) {
  StartPlaying();
  long knives = KnivesLeft();
  // Slows the flight so much that the whole series of taps falls within it; just the first may use
  // up a knife.
  Manager().knifeUpSpeed = 2;
  for (int tap = 0; tap < 36; ++tap) driver->Tap(kThrowSpot);
  EXPECT_EQ(KnivesLeft(), knives - 1);
}

TEST_F(Knife, PlayPressedJustBeforeTouchOpensThrowsNoKnifeThatStillGlides) {
  StartIn("Gameplay");
  // The glide takes 0.5 from the press on Play. The first tap comes 0.2 after it and must be
  // ignored, the second 0.6 after it and must throw.
  Manager().knifeDelayTime = 0.5f;
  driver->Wait(0.9f);
  Click("Play");
  long knives = KnivesLeft();
  driver->Wait(0.2f);
  driver->Tap(kThrowSpot);
  EXPECT_EQ(KnivesLeft(), knives) << "the knife still glides in";
  driver->Wait(0.4f);
  driver->Tap(kThrowSpot);
  EXPECT_EQ(KnivesLeft(), knives - 1);
}

TEST_F(Knife, HomeAndTheExitPanelThrowNothing) {
  StartPlaying();
  // A knife must be ready before the buttons are pressed, or a click that leaked through to the
  // game would go unnoticed.
  ASSERT_TRUE(driver->WaitUntil([] { return Manager().CanThrow(); }));
  long knives = KnivesLeft();
  Click("Home");
  Click("ExitNo");
  driver->Wait(0.5f);
  EXPECT_EQ(KnivesLeft(), knives);
  driver->Tap(kThrowSpot);
  EXPECT_EQ(KnivesLeft(), knives - 1);
}

// Leave, tapped in the very frame in which a won stage asks for the next one, still goes home.
TEST_F(Knife, LeaveTappedAsAWonStageAsksForTheNextStillGoesHome) {
  // The fade ends on a float, so nearly opaque counts as full. Both halves of the test start
  // counting frames from this moment.
  auto waitForFullCover = [this] {
    return driver->WaitUntil([] { return SpndUIManager::Instance()->gameplayPanel->color.a >= 0.999f; });
  };
  StartPlaying();
  ASSERT_TRUE(driver->PlayUntil([] { return Is(GameState::FinishState); }, 200));
  ASSERT_TRUE(waitForFullCover());
  int frames = 0;
  // The first win is a measurement: the Ref turns empty when the won stage's manager is destroyed,
  // which gives the number of frames from full cover to the change of scene.
  for (Ref<SpndGameManager> won = SpndGameManager::Instance(); won; ++frames) driver->Frame();
  ASSERT_TRUE(WaitFor(GameState::Playing));
  ASSERT_TRUE(driver->PlayUntil([] { return Is(GameState::FinishState); }, 200));
  Click("Home");
  // The list needs a name of its own because the iterator found below points into it.
  std::vector<tools::ControlPlace> controls = driver->Controls();
  auto leave = FindBy(controls, &tools::ControlPlace::name, "ExitYes");
  ASSERT_NE(leave, controls.end());
  driver->Press(leave->area.Centre());
  ASSERT_TRUE(waitForFullCover());
  // One frame fewer than measured is run, so the release lands in the last one. With a count of 3,
  // two frames pass and the finger lifts in the third.
  for (int frame = 1; frame < frames; ++frame) driver->Frame();
  driver->Release();
  driver->Wait(0.5f);
  EXPECT_EQ(ActiveScene().name, "TopMenu");
}

TEST_F(Knife, PlayPressedDuringTheBuildStillShowsTheTarget) {
  Seed([] { prefs::SetInt("STATE_SAVED_POINT", 91); });
  StartIn("Gameplay");
  Click("Play");
  // The later rise in the child count proves that Play really was pressed before the build was
  // over.
  int placed = Manager().targetControl->Owner().ChildCount();
  driver->Wait(1);
  ASSERT_GT(Manager().targetControl->Owner().ChildCount(), placed);
  EXPECT_TRUE(Manager().targetControl->Owner().Get<Sprite>().IsEnabled());
}

TEST_F(Knife, TheDailyRewardIsPaidWholeAndCountsDownAcrossStarts) {
  StartPlaying();
  Lose();
  int before = Coins();
  Click("DailyReward");
  driver->Wait(0.6f);
  // The coins are paid out gradually, and fewer than 50 after this short wait shows that the
  // restart below interrupts the payout.
  ASSERT_LT(Coins() - before, 50);

  StartPlaying();
  EXPECT_THAT(Coins() - before, testing::AllOf(testing::Ge(50), testing::Le(100))) << "quitting credits the rest";
  Lose();
  EXPECT_FALSE(driver->CanTap("DailyReward"));
  EXPECT_THAT(driver->Texts(), Contains(testing::StartsWith("5:59:")));

  // The countdown began just under six hours, so seven hours later the reward is due again.
  launch.date += std::chrono::hours(7);
  StartPlaying();
  Lose();
  EXPECT_TRUE(driver->Shows("Grap") && driver->CanTap("DailyReward"));
}

TEST_F(Knife, FreeCoinsThatArriveAfterARestartDoNotCoverPlay) {
  StartPlaying();
  Lose();
  int before = Coins();
  Click("FreeCoins");
  Click("Restart");
  WatchAdvert();
  driver->Wait(4);
  // The reward comes in steps of five from 20 to 45. Restart must not be tappable, since that
  // would mean the end panel had come up over the new run.
  EXPECT_THAT(Coins() - before, testing::AnyOf(20, 25, 30, 35, 40, 45));
  EXPECT_FALSE(driver->CanTap("Restart"));
}

TEST_F(Knife, ABoughtKnifeIsThrown) {
  // Exactly the price of the kunai, so the purchase must leave nothing.
  Seed([] { prefs::SetInt("DREVIN_COINS", 70); });
  StartAndEnter();
  Click("Shop");
  Click("Knife corsair");
  EXPECT_FALSE(driver->CanTap("Unlock") || driver->CanTap("Select"));
  Click("Knife kunai");
  Click("Unlock");
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(prefs::GetInt("KUNAI"), 1);
  Click("Select");
  Click("Play");
  driver->Wait(0.2f);
  driver->Tap(kThrowSpot);
  driver->Wait(0.3f);
  auto* stuck = FindTagged(kTargetTag)->FirstBelow<DynamicKnifeController>();
  ASSERT_TRUE(stuck);
  EXPECT_EQ(stuck->Owner().Get<Sprite>().picture.Name(), "knife/knives/kunai.svg");
}

TEST_F(Knife, TheEndPanelSharesShowsTheBoardAndSwitchesSound) {
  Configure(R"({"share": {"appUrl": "https://example.org/app"}})");
  StartPlaying();
  Lose();
  Click("Share");
  Click("ShareClose");
  Click("Rate");
  EXPECT_THAT(Desktop::Get().opened,
              testing::ElementsAre("Can you beat my score!!!  https://example.org/app", "https://example.org/app"));
  EXPECT_TRUE(exists(launch.dataFolder / "screenshot.png"));
  Click("Leaderboard");
  EXPECT_THAT(driver->Texts(), testing::IsSupersetOf({"Leaderboard", "1"}));
  Click("LeaderboardClose");
  Click("Settings");
  driver->Wait(0.4f);
  Click("SoundOn");
  // Reading the sounds also clears them. This call drops those made so far, so the check below
  // covers just the click that follows.
  Heard();
  Click("MusicOn");
  EXPECT_THAT(Heard(), testing::IsEmpty());
  EXPECT_TRUE(driver->CanTap("SoundOff") && driver->CanTap("MusicOff"));
}

// With the target standing still, the second knife meets the first.
TEST_F(Knife, ALossAsTheStageFadesInIsPicturedWithoutTheCover) {
  StartIn("Gameplay");
  Manager().TargetRotatingSpeed = 0;
  Click("Play");
  Object& cover = SpndUIManager::Instance()->gameplayPanel->Owner();
  double start = driver->Elapsed();
  Heard();
  for (int knife = 0; knife < 2; ++knife) {
    ASSERT_TRUE(driver->WaitUntil([] { return Manager().CanThrow(); }));
    driver->Tap(kThrowSpot);
  }
  // The qualified name picks the helper that returns a bool, since the plain one is the gmock
  // matcher here.
  ASSERT_TRUE(driver->WaitUntil([] { return tapyard::Contains(Heard(), "knife/miss"); }));
  // Guards the premise: a loss after the fade had ended would prove nothing about the cover.
  ASSERT_LT(driver->Elapsed() - start, 1);
  EXPECT_FALSE(cover.IsOn());
}

TEST_F(Knife, AnInterstitialFollowsEverySecondGameOver) {
  UseAllAdverts();
  StartPlaying();
  for (bool expected : {false, true, false}) {
    Lose();
    driver->Wait(0.2f);
    EXPECT_EQ(driver->CloseSheet(), expected);
    Click("Restart");
    WaitFor(GameState::Playing);
  }
}

TEST_F(Knife, EveryStageHasARowAndRoomForItsKnives) {
  // A knife needs a gap of about 14 degrees, and an obstacle takes twice that. Half the rim must stay free.
  auto fits = [](int knives, int coins, int stuck, int obstacles) {
    // Obstacles count double. A weight of 25 gives 175 and passes, 26 gives 182 and fails.
    return knives >= 1 && coins + stuck + obstacles <= 16 && (knives + stuck + 2 * obstacles) * 7 <= 180;
  };
  int next = 1;
  for (const NormalStateConfig& row : NormalStages()) {
    // Each row must begin at the number where the one before it ended: a row from 1 to 4 is
    // followed by one from 4. The exchange compares and moves on in one step, so a gap or an
    // overlap fails at the row that causes it.
    EXPECT_EQ(row.MinState, std::exchange(next, row.MaxState));
    EXPECT_TRUE(fits(row.MaxKnifeNumber, row.maxCoinNumber, row.maxStaticKnifeNumber, row.maxObstacleNumber))
        << row.MinState;
  }
  EXPECT_EQ(next, std::numeric_limits<int>::max());
  for (const BossStateConfig& row : BossStages())
    EXPECT_TRUE(fits(row.KnifeNumber, row.CoinNumber, row.StaticKnifeNumber, row.ObstacleNumber)) << row.BossName;
}

TEST_F(Knife, StrangeStoredValuesDoNotStopPlay) {
  for (int value : {-7, 3, std::numeric_limits<int>::max()}) {
    Seed([value] {
      for (const char* key :
           {"STATE_SAVED_POINT", "BOSS_SAVED_STATE", "HIGHESTSTATE", "DREVIN_COINS", "DREVIN_CURRENT_CHARACTER"})
        prefs::SetInt(key, value);
    });
    StartAndEnter();
    EXPECT_TRUE(driver->PlayUntil([] { return Is(GameState::FinishState); }, 200)) << value;
    // With the largest int stored, coins earned in the stage would wrap to a negative number if
    // they were simply added.
    EXPECT_GE(Coins(), value);
  }
}

TEST_F(Knife, TheLeaderboardHarnessesWork) {
  Seed([] { prefs::SetInt(kBestStageKey, 42); });
  StartIn("LeaderboardTest");
  Click("PikerollLead");
  driver->Frame();
  EXPECT_FALSE(driver->CanTap("PikerollLead"));
  Click("SignIn");
  driver->Frame();
  EXPECT_TRUE(driver->Shows("Login success: True"));
  Click("ShowBoard");
  EXPECT_TRUE(driver->Shows("42"));
}

TEST_F(Knife, RestartsLeaveNothingBehind) {
  StartPlaying();
  int first = CountObjects();
  for (int round = 0; round < 20; ++round) {
    driver->Key("O");
    Click("Skip");
    Click("Restart");
    WaitFor(GameState::Playing);
  }
  // One object left behind in each of the 20 rounds would add 20, well beyond the tolerance.
  EXPECT_NEAR(CountObjects(), first, 8) << "stages differ by a knife and a coin or two";
}

TEST_F(Knife, BearsRandomInput) { ExpectToBearRandomInput(); }

}  // namespace
}  // namespace tapyard::knife
