/*
 * Plays the wall game with simulated input and checks scoring, wall speed, coins, music, the
 * revive offer, the shop and stored values. The fixture's accessors read live state from the
 * game's singletons, while its Start helpers load a scene and press Play. PassWall, Crash and Lose
 * then carry a run to a higher score, to a crash or to the Restart button, so they need a run that
 * has started. Many waits bracket the moment by which something must have happened.
 */
#include "games/wall/characters.h"
#include "games/wall/cube.h"
#include "games/wall/easing.h"
#include "games/wall/scenes/layouts.h"
#include "games/wall/scenes/scenes.h"
#include "games/wall/score_keeper.h"
#include "games/wall/screens.h"
#include "games/wall/walls.h"
#include "platform/services/adverts.h"
#include "tests/support/game_test.h"

namespace tapyard::wall {

// Serves as the factory that the fixture hands to GameTest, and PassWall calls it again for a
// player of its own.
std::unique_ptr<tools::Player> MakePlayer();

namespace {

using enum Brk_GameState;
using testing::Contains;
using testing::ElementsAre;

constexpr Vec2 kLeftHalf{150, 400}, kRightHalf{570, 400};

class Wall : public GameTest {
 protected:
  Wall() : GameTest("wall", Scenes(), MakePlayer) {}

  static int Score() { return Brk_ScoreManager::Instance()->Score; }
  static int Coins() { return prefs::GetInt("DREVIN_COINS"); }
  static Object& Cube() { return Brk_PlayerController::Instance()->Owner(); }
  // Follows the manager's current wall without a check, so a game scene with a wall must be
  // running.
  static Object& ComingWall() { return *Manager().CurrentWallHoles().Wall; }
  static std::vector<std::string> Music() { return Mixer::Get().AudibleMusic(); }

  void StartPlaying() {
    StartIn("Brk_Gameplay");
    Click("Play");
  }

  // The game with only that layout, twice over, so that the two walls take turns.
  void StartWithLayout(const WallPlan& plan, int startLane, float speed = 15) {
    // Captures by value, because callers pass plans that are temporaries and the builder must not
    // depend on their lifetime.
    StartWith([=](Object& scene) {
      BuildGameplay(scene);
      auto& manager = *scene.FirstBelow<Brk_GameManager>();
      SharedMaterial skin = NewMaterial();
      Object& wall = MakeWall(scene, plan, skin).Off();
      wall.Add<Brk_WallController>();
      // An entry pairs a wall with tiles built from the same plan, and assign replaces whatever
      // list BuildGameplay filled in.
      manager.listWallHolesPrefabs.assign(2, {Template(wall), Template(MakeTiles(scene, plan, skin).Off())});
      // The path shrinks to one cell on the bottom row, which fixes the lane that the cube starts
      // from.
      manager.pathPos = {kTilesPlace + CellPlace(startLane, 0)};
      manager.originalWallSpeed = speed;
    });
    Click("Play");
  }

  // Answers whether the scripted player got past the coming wall.
  bool PassWall() {
    auto player = MakePlayer();
    int before = Score();
    // The comma moves the player before the state is tested. The wait ends on a higher score or on
    // the end of play, so the last check is what tells a pass from a crash.
    return driver->WaitUntil([&] { return player->Move(*driver), Score() > before || !IsGame(Playing); }) &&
           IsGame(Playing);
  }

  void Crash() {
    // A failed ASSERT in a helper leaves the helper but not the calling test, which then goes on
    // to its own checks.
    ASSERT_TRUE(driver->WaitUntil([] { return !IsGame(Playing); }, 60));
  }

  void Lose() {
    Crash();
    // A run that has used its revive goes straight to GameOver, so Skip is pressed only when the
    // offer is there.
    if (IsGame(Revive)) Click("Skip");
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanTap("Restart"); }));
    driver->Wait(0.4f);
  }

  void WatchAdvert() {
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->CloseSheet(); }));
    driver->Wait(0.1f);
  }

  void Swipe(float pixels) {
    // The drag is centred on x = 360 and its sign gives the direction: 600 goes from 60 to 660,
    // -600 from 660 to 60.
    driver->Drag({360 - pixels / 2, 700}, {360 + pixels / 2, 700});
    driver->Wait(0.4f);
  }
};

TEST_F(Wall, ThePlayerReachesTopSpeedAndTheBestIsKept) {
  StartAndEnter();
  std::map<int, float> speeds;
  ASSERT_TRUE(driver->PlayUntil(
      [&] {
        // The speed is noted before the score is tested, so 37 gets an entry too. A score that was
        // never seen would read as 0 from the map and fail below.
        if (IsGame(Playing)) speeds[Score()] = ComingWall().Get<Brk_WallController>().movingSpeed;
        return Score() == 37;
      },
      140));
  EXPECT_FALSE(Manager().IsRevived);
  // The pairs stand on both sides of a step, 15 at score 5 and 16 at 6, then 20 at 30 and 21 at
  // 31. Score 37 shows that the speed stays at 21.
  for (auto [score, speed] : std::map<int, float>{{0, 15}, {5, 15}, {6, 16}, {30, 20}, {31, 21}, {37, 21}})
    EXPECT_EQ(speeds[score], speed) << score;
  EXPECT_GT(Coins(), 10);
  EXPECT_THAT(Music(), ElementsAre("wall/theme"));

  Lose();
  // Walls may still be passed between score 37 and the crash, so the best is read after the loss.
  int best = Score();
  EXPECT_TRUE(driver->Shows(fmt::format("BEST: {}", best)));
  EXPECT_TRUE(Brk_UIManager::Instance()->shareImg->picture);
  Click("Restart");
  EXPECT_TRUE(driver->WaitUntil([] { return IsGame(Playing) && Score() == 0; }));
  EXPECT_TRUE(PassWall());
  LeaveForHub();
  Enter();
  EXPECT_TRUE(IsGame(Playing)) << "the title shows only until the first game over";
  // Starting in the hub again brings the title back, unlike leaving and entering, yet the best
  // score must still be there.
  StartInHub();
  EXPECT_THAT(ScoreboardLabel(), testing::EndsWith(std::to_string(best)));
  Enter();
  EXPECT_TRUE(IsGame(Prepare));
  EXPECT_EQ(Brk_ScoreManager::Instance()->BestScore, best);
}

TEST_F(Wall, EveryHoleIsReachedFromEveryStartAtTopSpeedAfterAMomentsThought) {
  // Without this an empty list of plans would pass the loop unnoticed.
  ASSERT_GE(WallPlans().size(), 20u);
  for (const WallPlan& plan : WallPlans()) {
    std::vector<int> starts;
    // Lanes of height 0 serve as starts, and a plan without one would make starts.at(0) throw.
    for (int lane = 0; lane < kLanes; ++lane)
      if (plan.Height(lane) == 0) starts.push_back(lane);
    StartWithLayout(plan, starts.at(0), 21);
    ASSERT_TRUE(PassWall()) << plan.heights;
    for (int lane : starts) {
      // Moves the start for the next wall while the run goes on. The wait lets the cube take its
      // place, which the next check confirms before the pass is tried.
      Manager().pathPos = {kTilesPlace + CellPlace(lane, 0)};
      driver->Wait(0.8f);
      ASSERT_EQ(Cube().Position().x, CellPlace(lane, 0).x);
      ASSERT_TRUE(PassWall()) << plan.heights << " from lane " << lane;
    }
  }
}

TEST_F(Wall, AHeldFingerRollsOverAColumnAndStopsAtTheEdge) {
  StartWithLayout({"002010", 0}, 0);
  driver->Frame();
  std::vector<std::pair<float, float>> cells;
  Input::Get().Press(kRightHalf);
  for (int roll = 0; roll < 7; ++roll) {
    // Sixteen frames must complete a roll exactly, since the places are compared without
    // tolerance.
    for (int frame = 0; frame < 16; ++frame) driver->Frame();
    cells.emplace_back(Cube().Position().x, Cube().Position().y);
  }
  // Lane n lies at x = n - 2.5. From lane 0 the cube enters lane 1, climbs to y = 1.5 beside the
  // column of two, crosses its top at 2.5, comes down in two steps, crosses the column of one and
  // ends in lane 5.
  const decltype(cells) way{{-1.5, 0.5}, {-1.5, 1.5}, {-0.5, 2.5}, {0.5, 1.5}, {0.5, 0.5}, {1.5, 1.5}, {2.5, 0.5}};
  EXPECT_EQ(cells, way);
  driver->Wait(0.4f);
  EXPECT_EQ(Cube().Position(), Vec3(2.5f, 0.5f, 0));
  driver->Tap(kLeftHalf);
  driver->Wait(0.4f);
  EXPECT_EQ(Cube().Position(), Vec3(1.5f, 1.5f, 0));
}

TEST_F(Wall, AHitSlowsTheGameFlashesThePieceAndBurstsTheCube) {
  for (float speed : {15.f, 21.f}) {
    StartWithLayout({"000000", 0}, 4, speed);
    Crash();
    std::vector<MeshRenderer*> pieces = ComingWall().AllBelow<MeshRenderer>();
    EXPECT_TRUE(std::any_of(pieces.begin(), pieces.end(), [](MeshRenderer* piece) {
      return piece->material->texture == Manager().collisionTexture;
    }));
    // The slow motion must still hold after 0.9 seconds of waiting and be over after 1.3, at both
    // wall speeds.
    driver->Wait(0.9f);
    EXPECT_EQ(TimeScale(), 0.1f);
    driver->Wait(0.4f);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_THAT(Heard(), Contains("wall/burst"));
    EXPECT_FALSE(FindObject("Tiles") || FindObject("Coin"));
    EXPECT_EQ(Score(), 0);
  }
}

TEST_F(Wall, AReviveWorksOnceAndTheWallCountedLastCountsAgain) {
  StartWithLayout({"000000", 0}, 4);
  // The address identifies the wall, so the check after the revive can tell that the same object
  // has come back.
  Object* counted = &ComingWall();
  ASSERT_TRUE(PassWall());
  Crash();
  Click("Revive");
  EXPECT_THAT(Music(), testing::IsEmpty());
  WatchAdvert();
  ASSERT_EQ(&ComingWall(), counted);
  EXPECT_TRUE(PassWall());
  EXPECT_THAT(Music(), ElementsAre("wall/theme"));
  Crash();
  EXPECT_TRUE(IsGame(GameOver));
  // One point comes from the first pass and one from passing the same wall after the revive.
  EXPECT_EQ(Score(), 2);
}

TEST_F(Wall, AReviveThatIsNotEarnedEndsTheRunAndStopsTheSky) {
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"left to run out", [&] { driver->Wait(5); }},
      {"advert skipped", [&] { Click("Revive"), Click("AdvertClose"); }}};
  for (const auto& [name, way] : ways) {
    StartPlaying();
    Crash();
    // The fog must differ between the crash and the end of the run, then stand still: a second
    // later the camera's lower sky still has the colour taken at the end.
    Color atDeath = Atmosphere::Get().fogColor;
    way();
    EXPECT_TRUE(driver->WaitUntil([] { return IsGame(GameOver); }, 1)) << name;
    Color atEnd = Atmosphere::Get().fogColor;
    driver->Wait(1);
    EXPECT_NE(atEnd, atDeath);
    EXPECT_EQ(Camera::Main()->skyBottom, atEnd);
  }
}

TEST_F(Wall, ARewardIsPaidWholeHoweverItsCountUpEnds) {
  const std::pair<const char*, std::function<void()>> endings[] = {
      {"counted out", [&] { driver->Wait(9); }},
      {"restart in the delay", [&] { Click("Restart"), driver->Wait(0.3f); }},
      {"shop in the count-up", [&] { driver->Wait(1), Click("Shop"), WaitForScene("Brk_Character"); }},
      {"quit in the count-up", [&] { driver->Wait(1), StartInHub(); }},
      {"a shorter count-up", [&] { Brk_UIManager::Instance()->StartReward(0, 0), driver->Wait(3.2f); }}};
  for (const auto& [name, ending] : endings) {
    StartPlaying();
    Lose();
    // Taken after the loss, so coins collected during the run do not count towards the reward.
    int before = Coins();
    // The reward of 60 starts after half a second, so a restart after 0.3 falls in the delay and a
    // wait of 1 second in the count-up.
    Brk_UIManager::Instance()->StartReward(0.5f, 60);
    ending();
    EXPECT_THAT(Coins() - before, testing::AnyOf(60, 61)) << name << "; a new run may begin on a coin";
  }
}

TEST_F(Wall, ABoughtCharacterSkinsTheWalls) {
  Seed([] { prefs::SetInt("DREVIN_COINS", 40); });
  StartAndEnter();
  Click("Shop");
  ASSERT_TRUE(WaitForScene("Brk_Character"));
  Swipe(600);
  EXPECT_TRUE(driver->Shows("BRICKY") && driver->CanTap("Select")) << "the row comes back from beyond its end";
  // A swipe of 300 pixels moves the row by one character, so this one passes the crate and stops
  // at MINTY, and 300 back returns to the crate.
  Swipe(-600);
  EXPECT_TRUE(driver->Shows("MINTY"));
  EXPECT_FALSE(driver->CanTap("Unlock") || driver->CanTap("Select"));
  Swipe(300);
  EXPECT_NEAR(FindObject("crate")->Position().x, 0, 0.001f);
  Click("Unlock");
  // The crate takes the whole balance of 40.
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(prefs::GetInt("CRATE"), 1);
  Click("Select");
  Click("Play");
  EXPECT_EQ(ComingWall().Child(0).Get<MeshRenderer>().material->texture.Name(), "wall/characters/crate.svg");
}

TEST_F(Wall, ASwipeWhileTimeStandsStillLeavesTheRowWhole) {
  StartIn("Brk_Character");
  driver->Frame();
  SetTimeScale(0);
  Swipe(-300);
  EXPECT_EQ(FindObject("bricky")->Position().x, 0);
}

TEST_F(Wall, StrangeStoredValuesDoNotStopPlay) {
  // An index below the range shows the first character and one above it the last, while the stored
  // number itself stays untouched.
  for (auto [value, character] : {std::pair(-7, "BRICKY"), std::pair(std::numeric_limits<int>::max(), "JEWEL")}) {
    Seed([value = value] {
      for (const char* key : {"BESTSCORE", "DREVIN_COINS", "DREVIN_CURRENT_CHARACTER"}) prefs::SetInt(key, value);
    });
    StartIn("Brk_Character");
    driver->Frame();
    EXPECT_TRUE(driver->Shows(character));
    EXPECT_TRUE(driver->PlayUntil([] { return Score() == 2; }, 12));
    EXPECT_EQ(prefs::GetInt("DREVIN_CURRENT_CHARACTER"), value);
  }
}

TEST_F(Wall, RestartsLeaveNothingBehind) {
  StartPlaying();
  std::set<int> counts;
  for (int round = 0; round < 20; ++round) {
    Lose();
    Click("Restart");
    driver->Wait(0.5f);
    // Counts are taken at the same moment after a restart, so an object left over from one round
    // would add a second number to the set.
    counts.insert(CountObjects());
  }
  EXPECT_EQ(counts.size(), 1u);
}

TEST(WallEasing, OnlyTheLinearCurveRunsOnBeyondItsEnds) {
  EXPECT_EQ(Brk_EaseType::LinearTween(2), 2);
  EXPECT_EQ(Brk_EaseType::EaseInQuad(2), 1);
  EXPECT_EQ(Brk_EaseType::EaseInSine(-1), 0);
  // At 1 the curve gives 1 - 2^-10, which is just short of the end and exact in a float.
  EXPECT_EQ(Brk_EaseType::EaseOutExpo(1), 0.9990234375f);
}

TEST_F(Wall, BearsRandomInput) { ExpectToBearRandomInput(); }

}  // namespace
}  // namespace tapyard::wall
