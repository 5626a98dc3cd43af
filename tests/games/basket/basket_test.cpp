/*
 * Plays the basket game by touch and by its automatic player, and checks the shots, the score and
 * what a restart leaves. A test gets to a fresh ball through the Demo scene or the hub, then
 * either lets the player score or drags from one fixed grip point. Results are read from the live
 * ball, the game manager and a static score, so the helpers need a loaded game scene.
 */
#include "games/basket/ball.h"
#include "games/basket/baskets.h"
#include "games/basket/scenes/scenes.h"
#include "tests/support/game_test.h"

namespace tapyard::basket {

std::unique_ptr<tools::Player> MakePlayer();

namespace {

constexpr Vec2 kGrip{360, 700};

class Basket : public GameTest {
 protected:
  Basket() : GameTest("basket", Scenes(), MakePlayer) {}

  static HprBallController& Ball() { return *Ref(FindFirst<HprBallController>()); }
  static bool IsOver() { return FindFirst<HprGameManager>()->IsOver(); }
  static int Score() { return *HprScoreManager::scoreValue; }

  void StartPlaying() {
    StartIn("Demo");
    Click("Play");
    driver->Wait(0.1f);
  }

  // Takes the total score to reach, not the number of further baskets: Sink(2) after Sink(1) plays
  // for one more, within 12 seconds. Play also stops when the game is over, and the second
  // assertion then reports the score that was missed.
  void Sink(int baskets) {
    ASSERT_TRUE(driver->PlayUntil([&] { return Score() == baskets || IsOver(); }, 6.f * float(baskets)));
    ASSERT_EQ(Score(), baskets);
  }

  void LoseAndRestart() {
    // A tap without a pull lets the ball drop, which ends the game.
    driver->Tap(kGrip);
    ASSERT_TRUE(driver->WaitUntil(IsOver));
    driver->Wait(2.2f);
    // The result is ignored because a sheet need not have come up.
    driver->CloseSheet();
    Click("Restart");
    Click("Play");
    // A tap too soon after Play does not shoot, so without this pause the tap of a following round
    // could be lost.
    driver->Wait(0.5f);
  }
};

TEST_F(Basket, ThePlayerSinksThirtyInARowOnAlternateSidesAndStartsAgain) {
  StartAndEnter();
  for (int score = 1; score <= 30; ++score) {
    Sink(score);
    EXPECT_EQ(Ball().Owner().Position().x > 0, score % 2 == 1);
    EXPECT_EQ(FindAll<HprBasketController>().size(), 2u);
  }
  driver->Wait(3);
  EXPECT_NEAR(Camera::Main()->Owner().Position().y - Ball().Owner().Position().y, 3.5f, 0.1f);
  EXPECT_TRUE(driver->Shows("30"));
  EXPECT_THAT(Heard(), testing::IsSupersetOf({"basket/shot", "basket/net"}));
  LoseAndRestart();
  EXPECT_TRUE(driver->Shows("0"));
  Sink(1);
  LeaveForHub();
  Enter();
  Click("Play");
  Sink(2);
}

TEST_F(Basket, TheBallKeepsToTheDots) {
  // From the first net, from a ball that has only just dropped in, and from one at rest.
  for (auto [baskets, pause] : {std::pair{0, 0.f}, {1, 0.f}, {2, 2.f}}) {
    StartPlaying();
    if (baskets > 0) Sink(baskets);
    driver->Wait(pause);
    driver->Press(kGrip);
    driver->Move(kGrip + Vec2(Ball().Owner().Position().x > 0 ? 50 : -50, -190));
    Vec3 drawnFrom = Ball().Owner().Position();
    driver->Release();
    // The ball has already moved when Release returns. Shifting the dots by that much puts the
    // first one on the ball, and each later dot is two frames further on.
    Vec3 drift = Ball().Owner().Position() - drawnFrom;
    for (const Ref<Object>& dot : Ball().dotsObjects) {
      EXPECT_LT(glm::distance(Vec2(dot->Position() + drift), Vec2(Ball().Owner().Position())), 0.01f) << baskets;
      driver->Frame();
      driver->Frame();
    }
  }
}

TEST_F(Basket, NoShotStrandsTheGame) {
  // These run from no pull at all to one that ends at (10, 10), close to the corner of the screen.
  const Vec2 pulls[] = {{0, 0}, {0, -12}, {0, -90}, {0, 200}, {60, -240}, {-40, -250}, {-350, -690}};
  for (float pause : {0.f, 2.f})
    for (Vec2 pull : pulls) {
      StartPlaying();
      Sink(1);
      driver->Wait(pause);
      driver->Drag(kGrip, kGrip + pull, 1);
      ASSERT_TRUE(Ball().isShot);
      EXPECT_TRUE(driver->WaitUntil([] { return IsOver() || !Ball().isShot; }, 15)) << pull.x << " " << pull.y;
    }
}

TEST_F(Basket, DecliningToLeaveKeepsTheBallInItsNet) {
  StartPlaying();
  Sink(1);
  Click("Home");
  // This drag happens while the question is open, so it must not pull the ball beneath it.
  driver->Drag({360, 200}, {300, 120});
  Click("ExitNo");
  driver->Wait(3);
  EXPECT_FALSE(Ball().isShot || IsOver());
  Sink(2);
}

TEST_F(Basket, ADoubleTapOnPlayDoesNotShootButALaterTapThereDoes) {
  constexpr Vec2 kOnPlay{360, 240};
  StartPlaying();
  driver->Tap(kOnPlay);
  EXPECT_FALSE(Ball().isShot);
  // With the 0.1 s in StartPlaying, the second tap comes half a second after Play.
  driver->Wait(0.4f);
  driver->Tap(kOnPlay);
  EXPECT_TRUE(Ball().isShot);
}

TEST_F(Basket, RestartsLeaveNothingBehind) {
  StartPlaying();
  // This makes the same half second after Play that LoseAndRestart ends with, so both counts are
  // taken at the same moment of a run.
  driver->Wait(0.4f);
  int first = CountObjects();
  for (int round = 0; round < 20; ++round) LoseAndRestart();
  EXPECT_EQ(CountObjects(), first);
}

TEST_F(Basket, BearsRandomInput) { ExpectToBearRandomInput(); }

}  // namespace
}  // namespace tapyard::basket
