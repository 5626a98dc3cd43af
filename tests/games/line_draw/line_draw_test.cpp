/*
 * Plays the drawing game through its scenes: strokes steer a ball into a basket, and the tests
 * watch score, strokes left, sounds and the stored best. Most tests call Open for a fresh game,
 * then act by driver input or by moving the ball directly, and read the result through the static
 * helpers. Those helpers reach the live manager, so they need the game scene to be loaded.
 */
#include "games/line_draw/ball.h"
#include "games/line_draw/scenes/scenes.h"
#include "games/line_draw/score.h"
#include "tests/support/game_test.h"

namespace tapyard::line_draw {

// Stays outside the unnamed namespace, where it would declare a different function with internal
// linkage.
std::unique_ptr<tools::Player> MakePlayer();

namespace {

constexpr Vec2 kEmptySpot{100, 900};

class LineDraw : public GameTest {
 protected:
  LineDraw() : GameTest("line_draw", Scenes(), MakePlayer) {}

  static Skv_GameManager& Manager() { return *Skv_GameManager::Instance(); }
  static Skv_BallBontroller& Ball() { return Manager().ball->Get<Skv_BallBontroller>(); }
  static bool IsOver() { return Manager().IsOver(); }
  static int Score() { return Skv_ScoreManager::Instance()->scoreValue; }
  static int Strokes() { return Ball().drawController->lineCountValue; }
  static Vec2 OnScreen(Vec2 point) { return Vec2(Camera::Main()->WorldToScreen({point, 0})); }

  void Open() {
    StartIn("Skivet");
    driver->Frame();
  }

  void Sink(int baskets) {
    // The argument is the total score to reach, not the number still to sink: Sink(2) after
    // Sink(1) asks for one more. The time limit is 8 seconds per basket, and a lost game stops the
    // wait early.
    ASSERT_TRUE(driver->PlayUntil([&] { return Score() == baskets || IsOver(); }, 8.f * float(baskets)));
    ASSERT_EQ(Score(), baskets) << Manager().basket->Position().x << " " << Manager().basket->Position().y;
  }

  void WaitForTheEnd() {
    ASSERT_TRUE(driver->WaitUntil(IsOver));
    driver->Wait(2.2f);
    driver->CloseSheet();
  }
};

TEST_F(LineDraw, ThePlayerReachesTheLastGoalAndTheBestIsKept) {
  StartAndEnter();
  Sink(25);
  WaitForTheEnd();
  EXPECT_THAT(Heard(), testing::IsSupersetOf({"line_draw/shot", "line_draw/net", "line_draw/bounce"}));
  Click("Restart");
  Sink(1);
  LeaveForHub();
  EXPECT_THAT(ScoreboardLabel(), testing::EndsWith("25"));
  StartAndEnter();
  // The single basket after the restart must not replace the 25.
  EXPECT_TRUE(driver->Shows("BEST SCORE: 25"));
}

TEST_F(LineDraw, EveryPlaceOfTheBasketCanBeScored) {
  for (float x : {1.5f, 1.f, 0.01f})
    for (float y : {-2.5f, 0.f, 2.5f}) {
      Open();
      Sink(1);
      // The ball comes back on the side that was drawn for the basket's own place.
      float side = Manager().warningObject->Position().x > 0 ? -1 : 1;
      Manager().PlaceBasket({side * x, y});
      // The board's collider is on for 1.5 but off for exactly 1.
      EXPECT_EQ(Manager().basketBoardColl->IsEnabled(), x > 1);
      Sink(2);
    }
}

TEST_F(LineDraw, OnlyAStrokeThatWasBegunIsCounted) {
  Open();
  driver->Tap(kEmptySpot);
  EXPECT_THAT(Heard(), testing::Contains("line_draw/pencil"));
  Click("Pause");
  Vec3 paused = Manager().ball->Position();
  driver->Drag(kEmptySpot, {200, 200});
  EXPECT_EQ(Manager().ball->Position(), paused);
  Click("Resume");
  // Three strokes are granted at first. The tap used one and the drag under the pause none, so two
  // of the next four taps draw and the rest are refused.
  EXPECT_EQ(Strokes(), 2);
  for (int tap = 0; tap < 4; ++tap) driver->Tap(kEmptySpot);
  EXPECT_EQ(Strokes(), 0);
  EXPECT_EQ(FindAllTagged(kLineTag).size(), 3u);
}

TEST_F(LineDraw, AStrokeThatIsDrawnAsTheBallScoresCountsForTheNextBasket) {
  Open();
  driver->Tap(kEmptySpot);
  driver->Press(kEmptySpot);
  Manager().ball->SetPosition(Manager().basket->Position() + kUp * 0.5f);
  ASSERT_TRUE(driver->WaitUntil([] { return Score() == 1; }, 3));
  driver->Move(kEmptySpot + Vec2(0, -200));
  // A stroke is charged on release. The score refills the count to 3 while the pen is still down,
  // so the release brings it to 2.
  EXPECT_EQ(Strokes(), 3);
  EXPECT_THAT(FindAllTagged(kLineTag), testing::IsEmpty()) << "the score removed its line, and it draws no more";
  driver->Release();
  driver->Frame();
  EXPECT_EQ(Strokes(), 2);
}

TEST_F(LineDraw, ABallThatRestsOnALineLosesAndThenScoresNothing) {
  Open();
  driver->Drag(OnScreen({0.5f, 1}), OnScreen({2.5f, 1}));
  driver->Wait(2.8f);
  // Resting is tolerated for a while: the game still runs 2.8 seconds after the stroke and is over
  // a second later.
  EXPECT_FALSE(IsOver());
  driver->Wait(1);
  EXPECT_TRUE(IsOver());
  EXPECT_GT(Manager().ball->Position().y, 1);
  Manager().ball->SetPosition(Manager().basket->Position() + kUp * 0.5f);
  driver->Wait(1.5f);
  EXPECT_EQ(Score(), 0);
  EXPECT_FALSE(prefs::Has("BestScore"));
}

TEST_F(LineDraw, ABallThatLeavesTheFieldEndsTheGame) {
  for (Vec2 velocity : {Vec2(60, 0), Vec2(-60, 20), Vec2(0, -40)}) {
    Open();
    driver->Tap(kEmptySpot);
    // With the floor's collider on, the downward throw could not leave the field.
    Manager().bottomColl->SetEnabled(false);
    Ball().ballRB->velocity = velocity;
    EXPECT_TRUE(driver->WaitUntil(IsOver, 1));
  }
}

TEST_F(LineDraw, AnEndlessScribbleThatDoublesBackStillHoldsTheBall) {
  Open();
  driver->Press(OnScreen({0.5f, 0}));
  // The pen sweeps between x 2.5 and 0.5: step 0 gives 10 / 5 = 2 to add, step 10 gives 0. A round
  // trip takes 20 steps, so the line covers itself a hundred times.
  for (int step = 0; step < 2000; ++step) driver->Move(OnScreen({0.5f + float(std::abs(step % 20 - 10)) / 5, 0}));
  EXPECT_GE(Ball().drawController->activeLine->currentPoints.size(), 2000u);
  driver->Release();
  driver->Wait(2);
  EXPECT_NEAR(Manager().ball->Position().y, 0.33f, 0.05f);
}

TEST_F(LineDraw, TheBallRollsOverTheJointsOfALongStrokeWithoutSnagging) {
  Open();
  driver->Drag(OnScreen({2, 1.4f}), OnScreen({-2.9f, 0.3f}), 40);
  driver->Wait(0.6f);
  for (float speed = 0; Manager().ball->Position().x > -2.6f; driver->Frame()) {
    // On a steady downhill line the leftward speed must grow with every frame; a catch at a joint
    // would show as a drop.
    ASSERT_GT(-Ball().ballRB->velocity.x, speed);
    speed = -Ball().ballRB->velocity.x;
  }
}

TEST_F(LineDraw, StrangeStoredBestsDoNotStopPlay) {
  constexpr int kMost = std::numeric_limits<int>::max();
  for (auto [stored, best] : {std::pair{-7, 1}, {kMost, kMost}}) {
    Seed([stored = stored] { prefs::SetInt("BestScore", stored); });
    Open();
    Sink(1);
    EXPECT_EQ(prefs::GetInt("BestScore"), best);
  }
}

TEST_F(LineDraw, RestartsLeaveNothingBehind) {
  Open();
  int first = CountObjects();
  for (int round = 0; round < 20; ++round) {
    driver->Tap(kEmptySpot);
    WaitForTheEnd();
    Click("Restart");
    driver->Frame();
  }
  EXPECT_EQ(CountObjects(), first);
}

TEST_F(LineDraw, BearsRandomInput) { ExpectToBearRandomInput(); }

}  // namespace
}  // namespace tapyard::line_draw
