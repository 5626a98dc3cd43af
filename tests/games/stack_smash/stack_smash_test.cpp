/*
 * Plays the ring-smashing game through the scripted driver and checks its states, views, adverts,
 * sounds and stored level. Tests reach play through the home scene or straight through
 * StartPlaying, and the ball is then steered by pressing, which smashes rings, or by letting go.
 * Die and Lose build on each other to bring about a failed level on purpose. Where a test needs a
 * special tower or advert setting, it changes the built scene before play begins.
 */
#include "games/stack_smash/adverts.h"
#include "games/stack_smash/ball.h"
#include "games/stack_smash/scenes/scenes.h"
#include "games/stack_smash/views.h"
#include "platform/scene/world.h"
#include "platform/services/adverts.h"
#include "platform/services/house_adverts.h"
#include "platform/services/links.h"
#include "tests/support/game_test.h"

namespace tapyard::stack_smash {

std::unique_ptr<tools::Player> MakePlayer();

namespace {

using enum IngameState;
using testing::Contains;

// A point on the screen clear of controls, so that a press here goes to the ball.
constexpr Vec2 kFreeSpot{360, 400};

// Reaches the game through its singletons, so the helpers make sense only once a scene that holds
// them has started.
class StackSmash : public GameTest {
 protected:
  StackSmash() : GameTest("stack_smash", Scenes(), MakePlayer) {}

  static bool Is(IngameState state) { return Tuml_IngameManager::IsIn(state); }
  static Tuml_PlayerController& Ball() { return *Tuml_PlayerController::Instance(); }
  static float Progress() { return PlayingView().levelSliderImg->fillAmount; }
  // The manager hands the ring back through its argument; the height it returns is not needed
  // here.
  static Ref<StackController> NextRing() {
    Ref<StackController> ring;
    Tuml_IngameManager::Instance()->GetTopYAxisOfClosestPlatform(ring);
    return ring;
  }

  bool WaitFor(IngameState state, float seconds = 10) {
    return driver->WaitUntil([&] { return Is(state); }, seconds);
  }
  // For buttons that are still moving into place; a click at once could miss them.
  void ClickSettled(const std::string& control) {
    driver->Wait(0.8f);
    Click(control);
  }
  void TapToPlay() {
    driver->Tap(kFreeSpot);
    ASSERT_TRUE(WaitFor(Ingame_Playing));
  }
  void StartPlaying() {
    StartIn(kPlayScene);
    ASSERT_TRUE(WaitFor(Ingame_Playing));
  }

  // Holds only while a deadly part is under the ball.
  void Die() {
    // A pass either advances one frame, when the finger already is as it should be, or just
    // changes the finger. Over a deadly part with no press, for example, one pass presses and the
    // next runs a frame. The bound of 9000 keeps a ball that will not die from hanging the test,
    // and the ASSERT below then fails.
    for (int frame = 0; frame < 9000 && Is(Ingame_Playing); ++frame) {
      bool isDeadly = NextRing()->GetClosestStackPartController()->IsDeadlyPart();
      if (isDeadly == Finger().held) driver->Frame();
      else isDeadly ? driver->Press(kFreeSpot) : driver->Release();
    }
    driver->Release();
    ASSERT_EQ(Ball().PlayerState(), Tuml_PlayerState::Player_Died);
  }
  // Ends in the game-over view whether or not a revive was offered. It is offered once in a level,
  // so the Skip button must not be taken for granted.
  void Lose() {
    Die();
    driver->Wait(2.6f);
    if (Is(Ingame_Revive)) Click("Skip");
    driver->Wait(1.1f);
  }
  // Closes the rewarded advert after it has come up; the short wait lets the game take in the
  // result.
  void WatchAdvert() {
    ASSERT_TRUE(driver->WaitUntil([] { return adverts::CurrentCover() == adverts::Cover::Rewarded; }));
    driver->CloseSheet();
    driver->Wait(0.1f);
  }
};

TEST_F(StackSmash, ThePlayerCompletesFiveLevelsAndTheProgressIsKept) {
  StartAndEnter();
  // Play begins at level 1, so a stored 6 means that five levels are done.
  ASSERT_TRUE(driver->PlayUntil([] { return SavedLevel() == 6; }, 300));
  EXPECT_THAT(Heard(), Contains("stack_smash/fever_break"));
  EXPECT_EQ(Progress(), 1);
  driver->Release();
  driver->Wait(1.2f);
  EXPECT_THAT(driver->Texts(), testing::IsSupersetOf({"LEVEL COMPLETED !", "NEXT LEVEL: 6"}));

  TapToPlay();
  Lose();
  // A failed level is the one to play next, so the number stays at 6.
  EXPECT_THAT(driver->Texts(), testing::IsSupersetOf({"LEVEL FAILED !", "NEXT LEVEL: 6"}));
  TapToPlay();
  LeaveForHub();
  EXPECT_THAT(ScoreboardLabel(), testing::EndsWith(":6"));
  Enter();
  EXPECT_TRUE(driver->WaitUntil([&] { return driver->Shows("LEVEL: 6"); }, 1));

  StartAndEnter();
  TapToPlay();
  EXPECT_EQ(Tuml_IngameManager::Instance()->CurrentLevel, 6);
}

TEST_F(StackSmash, TheEighteenthRingStartsAFeverThatNothingKills) {
  StartPlaying();
  auto rings = float(FindAll<StackController>().size());
  ASSERT_TRUE(driver->PlayUntil([] { return Ball().IsImmortal(); }, 30));
  // Progress is the smashed share of the tower, so multiplying by the ring count gives rings:
  // results from 17.9 to 20.1 pass.
  EXPECT_NEAR(Progress() * rings, 19, 1.1f) << "a bounce on the way takes one back";
  // With each part deadly, whatever the ball hits would kill it, so its survival is owed to the
  // fever alone.
  for (StackPartController* part : FindAll<StackPartController>()) part->SetDeadlyPart(true);
  driver->Press(kFreeSpot);
  driver->WaitUntil([] { return !Ball().IsImmortal(); });
  EXPECT_EQ(Ball().PlayerState(), Tuml_PlayerState::Player_Living);
  // The press is still held, so the first hit after the fever must kill the ball almost at once.
  EXPECT_TRUE(WaitFor(Ingame_Revive, 0.2f));
}

TEST_F(StackSmash, ASmashedRingFliesApartAndReturnsWholeToThePool) {
  StartPlaying();
  Ref<StackController> ring = NextRing();
  Object& part = ring->stackPartControls[1]->Owner();
  // The place within the ring is noted before the parts fly, to be compared once the pool has the
  // ring back.
  Vec3 place = part.LocalPosition();
  ring->ShatterAllParts();
  // A ring that is flying apart must drop out of the search at once, or the ball would go on
  // aiming at it.
  EXPECT_NE(NextRing(), ring);
  Vec3 start = part.Position();
  driver->Wait(0.8f);
  EXPECT_GT(std::abs(part.Position().x) - std::abs(start.x), 3);
  EXPECT_LT(part.Position().y, start.y);
  driver->Wait(0.3f);
  // Compares addresses: the pool has to hand out this very ring, not another of the same kind.
  EXPECT_EQ(&Tuml_PoolManager::Instance()->GetStackController(ring->stackType), ring.Get());
  EXPECT_EQ(part.LocalPosition(), place);
}

TEST_F(StackSmash, AReviveAcceptedInTheLastMomentCountsOnceInALevel) {
  for (const char* mobileUnit : {"house", ""}) {
    Configure(fmt::format(R"({{"adverts": {{"stack_smash": {{"rewarded": "{}"}}}}}})", mobileUnit));
    StartPlaying();
    Die();
    // The offer runs out at about 5.9 seconds after the death, so 5.85 leaves a bare moment with
    // the countdown at 0.
    driver->Wait(5.85f);
    ASSERT_TRUE(driver->Shows("0"));
    Click("Revive");
    WatchAdvert();
    driver->Wait(2);
    ASSERT_TRUE(Is(Ingame_Playing));
    // The revive is spent, so the second death in the level must lead straight to game over.
    Die();
    EXPECT_TRUE(Is(Ingame_GameOver));
  }
}

TEST_F(StackSmash, AReviveThatIsNotEarnedEndsTheGame) {
  // A map goes through its keys in order, so the failing service comes first, and the ways after
  // it need working adverts again from their new start.
  const std::map<std::string, std::function<void()>> ways{
      {"left to run out", [&] { driver->Wait(3.3f); }},
      {"advert skipped", [&] { Click("Revive"), Click("AdvertClose"); }},
      {"declined before the advert came", [&] { Click("Revive"), Click("Skip"), WatchAdvert(); }},
      {"advert failed", [&] { adverts::SetCondition(adverts::Condition::Failing), Click("Revive"); }}};
  for (const auto& [name, way] : ways) {
    StartPlaying();
    Die();
    driver->Wait(2.6f);
    ASSERT_TRUE(Is(Ingame_Revive));
    way();
    EXPECT_TRUE(WaitFor(Ingame_GameOver, 1)) << name;
  }
}

TEST_F(StackSmash, NeitherAViewNorASceneChangeFollowsThePlayerToTheHub) {
  StartPlaying();
  Lose();
  Click("Home");
  driver->Wait(0.4f);
  // Asks for a scene change 0.3 seconds ahead and leaves before it is due; it must lapse and not
  // pull the player out of the hub.
  Views().LoadScene(kPlayScene, 0.3f);
  Click("ExitYes");
  driver->Wait(2);
  EXPECT_EQ(ActiveScene().name, "TopMenu");
  EXPECT_FALSE(driver->Shows("LEVEL FAILED !"));
}

TEST_F(StackSmash, TheFlyOutButtonsShareAndSwitchWithoutStartingALevel) {
  Configure(R"({"share": {"appUrl": "https://example.org/app", "tweetAddress": "https://example.org/tweet"}})");
  StartPlaying();
  Lose();
  Click("Title");
  ASSERT_TRUE(WaitForScene(kHomeScene));
  ClickSettled("Services");
  ClickSettled("Share");
  Click("ShareClose");
  Click("TweetShare");
  // ElementsAre also fixes number and order: the share text first, then the tweet address, and
  // nothing opened besides.
  EXPECT_THAT(Desktop::Get().opened, testing::ElementsAre("Can you beat my score!!! https://example.org/app",
                                                          testing::EndsWith("&lang=en")));
  Click("Settings");
  // These buttons bear the name of the state they show, so clicking them turns sound and music
  // off.
  ClickSettled("SoundOn");
  Click("MusicOn");
  // Throws away what was heard so far, so the check below covers the level alone.
  Heard();
  TapToPlay();
  driver->Wait(2);
  EXPECT_THAT(Heard(), testing::IsEmpty());
  EXPECT_THAT(Mixer::Get().AudibleMusic(), testing::IsEmpty());
}

TEST_F(StackSmash, EveryThirdGameOverShowsAnInterstitialAndRestartsLeaveNothingBehind) {
  UseAllAdverts();
  StartPlaying();
  std::set<int> counts;
  for (int round = 1; round <= 20; ++round) {
    Tuml_IngameManager::Instance()->GameOver();
    driver->Wait(0.3f);
    // CloseSheet tells whether there was a sheet to close: in 20 rounds that is so at 3, 6, 9, 12,
    // 15 and 18.
    EXPECT_EQ(driver->CloseSheet(), round % 3 == 0);
    driver->Wait(0.6f);
    TapToPlay();
    int inRings = 0;
    // The number of rings differs from tower to tower, so each ring and its parts are taken off
    // the count. What remains must be equal in all rounds, which leaves one value in the set.
    for (StackController* ring : FindAll<StackController>()) inRings += 1 + ring->Owner().ChildCount();
    counts.insert(CountObjects() - inRings);
  }
  EXPECT_EQ(counts.size(), 1u);
}

// The banner lies at the bottom unless the mobile controller says otherwise; the video service is started in the
// test mode that its controller sets, which is off unless it says otherwise.
TEST_F(StackSmash, TheBannerLiesAtItsEdgeAndTheVideoServiceStartsInItsTestMode) {
  UseAllAdverts();
  // The test mode is read from the log on stderr, which therefore has to be captured before the
  // start.
  launch.verbose = true;
  for (bool changed : {false, true}) {
    testing::internal::CaptureStderr();
    StartWith([changed](Object& scene) {
      BuildHome(scene);
      // The first pass keeps the settings as built and so checks the defaults.
      if (!changed) return;
      scene.FirstBelow<Tuml_TeldraController>()->bannerPosition = adverts::Edge::Top;
      scene.FirstBelow<Tuml_VantorAdController>()->enableTestMode = true;
    });
    driver->Wait(0.7f);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.find("in test mode") != log.npos, changed) << log;
    Object* strip = World::Get().Outside().FindChild("Banner/Strip");
    ASSERT_TRUE(strip);
    // Screen heights grow upwards: the strip must lie above 1100 when moved to the top and below
    // 100 otherwise.
    EXPECT_EQ(ScreenPoint(*strip, strip->Position()).y > 1100, changed);
    EXPECT_EQ(ScreenPoint(*strip, strip->Position()).y < 100, !changed);
  }
  EXPECT_EQ(FindFirst<Tuml_VantorAdController>()->bannerAdPlacementID, "banner");
}

TEST_F(StackSmash, EveryLevelHasARowAndEveryRingASafePart) {
  int next = 1;
  std::set<StackType> kinds;
  for (const LevelConfig& row : LevelTable()) {
    // A row's upper level belongs to the next row. The exchange checks that a row starts where the
    // last one stopped, so a gap or an overlap fails here.
    EXPECT_EQ(row.MinLevel(), std::exchange(next, row.MaxLevel()));
    for (const StackConfig& group : row.ListStackConfig()) {
      kinds.insert(group.StackType());
      // Fewer deadly indices than parts means that at least one part can be smashed. The signed
      // size avoids comparing signed with unsigned.
      EXPECT_LT(std::ssize(group.ListIndexOfDeadlyPart()), PartCount(group.StackType())) << row.MinLevel();
    }
  }
  EXPECT_EQ(next, INT_MAX);
  EXPECT_EQ(kinds.size(), 5u);
}

// Each group's turns begin again at its own first angle, and the rings stand one spacing apart from the top down.
TEST_F(StackSmash, TheTowerIsBuiltFromTheRowThatCoversTheLevel) {
  auto groups = std::vector<StackConfig>{
      {.minStackNumber = 3, .maxStackNumber = 3, .stackType = StackType::STACK_8_PARTS, .firstStackAngle = 10},
      {.minStackNumber = 2,
       .maxStackNumber = 2,
       .stackType = StackType::STACK_12_PARTS,
       .firstStackAngle = 50,
       .rotationChangeAmount = 5}};
  // No row covers level 1, so it gets an empty tower. Level 7 lies on the border of both rows and
  // must take the second, as the upper bound is exclusive.
  for (int level : {1, 7}) {
    StartWith([&](Object& scene) {
      BuildPlay(scene);
      Tuml_IngameManager& manager = *scene.FirstBelow<Tuml_IngameManager>();
      manager.testingLevel = level;
      manager.listLevelConfig = {{.minLevel = 5, .maxLevel = 7}, {.minLevel = 7, .listStackConfig = groups}};
    });
    std::map<StackType, std::vector<float>> turns;
    std::vector<float> heights;
    for (StackController* ring : FindAll<StackController>()) {
      heights.push_back(ring->Owner().Position().y);
      turns[ring->stackType].push_back(ring->Owner().LocalAngles().y);
    }
    // Sorted from the top down, so the order in which the rings are found does not matter.
    std::sort(heights.begin(), heights.end(), std::greater());
    if (level == 1) {
      EXPECT_TRUE(heights.empty());
      continue;
    }
    ASSERT_EQ(heights.size(), 5u);
    for (size_t ring = 1; ring < heights.size(); ++ring)
      EXPECT_NEAR(heights[ring - 1] - heights[ring], kRingSpacing, 1e-4f);
    for (auto& [kind, angles] : turns) std::sort(angles.begin(), angles.end());
    // The first group names no change of rotation, so the default of 2 degrees applies: 10, 12,
    // 14. The second starts over at its own 50 and adds 5.
    EXPECT_THAT(turns[StackType::STACK_8_PARTS], testing::Pointwise(testing::FloatNear(1e-3f), {10.f, 12.f, 14.f}));
    EXPECT_THAT(turns[StackType::STACK_12_PARTS], testing::Pointwise(testing::FloatNear(1e-3f), {50.f, 55.f}));
  }
}

TEST_F(StackSmash, StrangeStoredLevelsDoNotStopPlay) {
  // A stored -7 is played as level 1 and so leads to 2; the largest int cannot be raised and must
  // stay rather than overflow.
  for (auto [stored, next] : {std::pair{-7, 2}, {INT_MAX, INT_MAX}}) {
    Seed([level = stored] { prefs::SetInt(SAVED_LEVEL_PPK, level); });
    StartPlaying();
    EXPECT_TRUE(driver->PlayUntil([] { return Is(Ingame_CompletedLevel); }, 200)) << stored;
    EXPECT_EQ(prefs::GetInt(SAVED_LEVEL_PPK), next);
  }
}

TEST_F(StackSmash, ALevelOfSixDigitsShowsWholeOnEveryScreen) {
  // The largest level of five digits, so the next level on the slider, 100000, is the first with
  // six.
  Seed([] { prefs::SetInt(SAVED_LEVEL_PPK, 99999); });
  StartIn(kHomeScene);
  driver->Wait(1);
  EXPECT_TRUE(driver->Shows("LEVEL: 99999"));
  EXPECT_THAT(CutShortTexts(), testing::IsEmpty());
  TapToPlay();
  driver->Wait(1);
  EXPECT_EQ(PlayingView().nextLevelTxt->text, "100000");
  EXPECT_THAT(CutShortTexts(), testing::IsEmpty());
  Lose();
  EXPECT_TRUE(driver->Shows("NEXT LEVEL: 99999"));
  EXPECT_THAT(CutShortTexts(), testing::IsEmpty());
}

TEST_F(StackSmash, BearsRandomInput) { ExpectToBearRandomInput(); }

}  // namespace
}  // namespace tapyard::stack_smash
