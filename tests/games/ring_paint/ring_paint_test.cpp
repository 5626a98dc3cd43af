/*
 * Drives the ring game, in which balls are shot at the bare pieces of a turning ring, through
 * levels, pauses, revives, adverts, sharing and stored progress. A typical test seeds the stored
 * level, calls StartPlaying, shoots with ShootAt or HitPainted, and reads the manager's state.
 * Other tests force an end through GameOver or PassLevel to reach the end panel quickly. Further
 * down, the level bands, ring geometry and easing table are checked without playing a whole level.
 * Waits of about 0.6 seconds after an end or an offer let the panel arrive before its buttons are
 * used.
 */
#include "games/ring_paint/fading_effects.h"
#include "games/ring_paint/paint_ball.h"
#include "games/ring_paint/rings.h"
#include "games/ring_paint/scenes/scenes.h"
#include "games/ring_paint/views.h"
#include "platform/services/adverts.h"
#include "platform/services/house_adverts.h"
#include "platform/services/links.h"
#include "tests/support/game_test.h"

namespace tapyard::ring_paint {

std::unique_ptr<tools::Player> MakePlayer();

namespace {

using enum Qor_GameState;
using testing::Contains;

constexpr Vec2 kShootSpot{360, 640};
constexpr const char* kStoredLevel = Qor_GameManager::MaxPassedLevel_PPK;

class RingPaint : public GameTest {
 protected:
  RingPaint() : GameTest("ring_paint", Scenes(), MakePlayer) {}

  // Dereferences the instance unchecked, so it may be called only while the game scene is up;
  // after leaving for the hub the instance is null.
  static Qor_GameManager& Manager() { return *Qor_GameManager::Instance(); }
  static bool Is(Qor_GameState state) { return Qor_GameManager::IsIn(state); }
  static int Level() { return *Qor_GameManager::CurrentLevel; }
  static Object& Pole() { return *Manager().rotatorTrans; }
  // New rings are appended to the pole, so the last child is the one being shot at. The pole must
  // have a child, which is why ShootAt looks at the count first.
  static Qor_RingController& TopRing() { return Pole().Child(Pole().ChildCount() - 1).Get<Qor_RingController>(); }
  static int PaintedPieces(const Qor_RingController& ring) {
    const auto& pieces = ring.ringPieceControls;
    return int(std::count_if(pieces.begin(), pieces.end(), [](const auto& piece) { return piece->IsPainted(); }));
  }
  static float TimeBar() { return Qor_UIManager::Instance()->timeBarImg->fillAmount; }

  bool WaitFor(Qor_GameState state, float seconds = 10) {
    return driver->WaitUntil([&] { return Is(state); }, seconds);
  }
  void StartPlaying() {
    StartIn(kGameScene);
    // After a level has ended in the same run, play begins by itself and there is no title to
    // click through.
    if (!*Qor_GameManager::IsRestart) Click("Play");
    ASSERT_TRUE(WaitFor(Playing));
  }

  // The piece that lies on the line of fire after so many more frames of the present turning.
  static Qor_RingPieceController& PieceOnTheLine(float turn, float frames) {
    // Piece i spans 30 * i to 30 * i + 30 degrees, and the line of fire meets the ring at 180.
    // With the pole at 105, a turn of 3 a frame and 10 frames to go, 180 - 105 - 30 = 45, which
    // falls in piece 1. Repeat brings negative angles into the circle, and the last modulo keeps
    // the index in range if the division rounds up to the piece count.
    float yaw = Repeat(180 - Pole().Angles().y - turn * frames, 360);
    return *TopRing().ringPieceControls[size_t(int(yaw / (360.f / kPieceCount)) % kPieceCount)];
  }

  // Waits for a moment when the ball will strike a painted piece, or a bare one, and shoots.
  bool ShootAt(bool painted, float seconds = 20) {
    return driver->WaitUntil(
        [&] {
          if (!Manager().CanShoot() || Pole().ChildCount() == 0) return false;
          float before = Pole().Angles().y;
          // The condition itself advances the game by one frame, so that two yaw readings give the
          // present turn per frame. That frame may also end the right to shoot, hence the second
          // check.
          driver->Frame();
          if (!Manager().CanShoot()) return false;
          float turn = DeltaAngle(before, Pole().Angles().y);
          // A bare piece must be bare for a little longer either side, for the pole may change its pace.
          for (float frames : painted ? std::vector{8.f, 10.f, 12.f} : std::vector{5.f, 8.f, 10.f, 12.f, 15.f})
            if (PieceOnTheLine(turn, frames).IsPainted() != painted) return false;
          driver->Tap(kShootSpot);
          return true;
        },
        seconds);
  }

  // Shoots a painted piece, again and again if the pole turned a bare one under the ball.
  void HitPainted() {
    // Gives up silently after eight shots, and a failed ASSERT returns from this helper alone, so
    // callers check the state afterwards.
    for (int tries = 0; tries < 8 && Is(Playing); ++tries) {
      ASSERT_TRUE(ShootAt(true));
      driver->WaitUntil([] { return !Is(Playing) || Manager().CanShoot(); }, 2);
    }
  }

  void WatchAdvert() {
    // The rewarded advert has to be on screen before the sheet is closed; the short wait
    // afterwards lets the game act on the reward.
    ASSERT_TRUE(driver->WaitUntil([] { return adverts::CurrentCover() == adverts::Cover::Rewarded; }));
    driver->CloseSheet();
    driver->Wait(0.1f);
  }
};

TEST_F(RingPaint, ThePlayerGoesOnThroughFiveLevelsAndANewStartBeginsAtTheCheckpoint) {
  StartAndEnter();
  EXPECT_EQ(prefs::GetInt(kStoredLevel), 1) << "a new installation stores level 1";
  EXPECT_TRUE(driver->Shows("Tap to shoot. Miss the painted pieces!"));
  EXPECT_FALSE(Qor_UIManager::Instance()->gameplayUI->IsOn());
  for (const char* button : {"Next", "Previous", "Restart", "Share"})
    EXPECT_FALSE(driver->CanTap(button)) << button;
  std::set<int> played;
  ASSERT_TRUE(driver->PlayUntil(
      [&] {
        if (Is(Playing)) played.insert(Level());
        // Stopping on the pass of level 5 keeps level 6 out of the set. As the set is sorted, the
        // later comparison proves that no level was skipped.
        return played.contains(5) && Is(PassLevel);
      },
      300));
  EXPECT_THAT(played, testing::ElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT(Heard(), testing::IsSupersetOf({"ring_paint/throw", "ring_paint/splat", "ring_paint/ring"}));
  driver->Wait(0.6f);
  EXPECT_TRUE(driver->Shows("LEVEL 5 CLEAR!"));
  for (const char* button : {"Next", "Previous", "Restart", "Share"}) EXPECT_TRUE(driver->CanTap(button)) << button;
  EXPECT_TRUE(Qor_UIManager::Instance()->shareImage->picture);
  EXPECT_EQ(prefs::GetInt(kStoredLevel), 5);

  // This is a new start of the program, so the level can only come from the stored preferences.
  StartAndEnter();
  Click("Play");
  ASSERT_TRUE(WaitFor(Playing));
  EXPECT_EQ(Level(), 5);
  EXPECT_TRUE(driver->Shows("5"));
}

TEST_F(RingPaint, ALostLevelRestartsAndTheProgressWaitsInTheHubAndAfterANewStart) {
  Seed([] { prefs::SetInt(kStoredLevel, 3); });
  StartAndEnter();
  Click("Play");
  ASSERT_TRUE(WaitFor(Playing));
  Manager().GameOver();
  driver->Wait(0.6f);
  EXPECT_TRUE(driver->Shows("LEVEL 3 FAILED"));
  EXPECT_TRUE(driver->CanTap("Restart") && driver->CanTap("Previous") && !driver->CanTap("Next"));
  Click("Restart");
  ASSERT_TRUE(WaitFor(Playing)) << "after the first end, a level starts at once";
  EXPECT_EQ(Level(), 3);
  LeaveForHub();
  // Entering again from the hub keeps the running program's state, so play resumes without the
  // title. The StartAndEnter below does not keep it.
  Enter();
  EXPECT_TRUE(WaitFor(Playing, 1));
  EXPECT_EQ(Level(), 3);

  StartAndEnter();
  EXPECT_FALSE(Is(Playing)) << "a new start shows the title";
  Click("Play");
  EXPECT_EQ(Level(), 3);
}

TEST_F(RingPaint, APaintedPieceOffersOneReviveThatGivesABallBack) {
  Seed([] { prefs::SetInt(kStoredLevel, 10); });
  StartPlaying();
  size_t balls = Manager().Queue().size();
  HitPainted();
  ASSERT_TRUE(Is(Revive));
  EXPECT_THAT(Heard(), Contains("ring_paint/splat"));
  // The ball that struck has left the queue; the revive must bring the count back to its starting
  // value.
  EXPECT_EQ(Manager().Queue().size() + 1, balls);
  driver->Wait(0.6f);
  Click("Revive");
  WatchAdvert();
  ASSERT_TRUE(Is(Playing));
  EXPECT_EQ(Manager().Queue().size(), balls);
  EXPECT_TRUE(driver->WaitUntil([] { return Manager().CanShoot(); }, 1)) << "the touch lock ends after a revive";
  HitPainted();
  EXPECT_TRUE(Is(GameOver)) << "the second painted piece ends the level";
  driver->Wait(0.6f);
  EXPECT_TRUE(driver->Shows("LEVEL 10 FAILED"));
  EXPECT_THAT(Heard(), Contains("ring_paint/ruined"));
}

TEST_F(RingPaint, ARingThatIsNotPaintedInTimeEndsTheLevel) {
  StartPlaying();
  driver->Wait(5);
  Click("Pause");
  float fill = TimeBar();
  // The fill is compared exactly, since a paused countdown must not move at all.
  driver->Wait(3);
  EXPECT_EQ(TimeBar(), fill) << "a pause holds the time";
  float yaw = Pole().Angles().y;
  driver->Wait(0.5f);
  EXPECT_EQ(Pole().Angles().y, yaw) << "and the pole";
  Click("Resume");
  ASSERT_TRUE(WaitFor(GameOver, 8));
  EXPECT_EQ(TimeBar(), 0);
  driver->Wait(0.1f);
  EXPECT_TRUE(FindAll<Qor_PaintedBallController>().empty()) << "the balls burst";
}

// A ball that reaches the ring just after the level was lost bursts without a word: it paints nothing and is
// counted as no hit, even the last ball of the last ring.
TEST_F(RingPaint, ABallThatArrivesAfterTheEndStrikesNothing) {
  StartPlaying();
  // At this speed the ball reaches the ring almost at once, well inside the short wait below.
  Manager().paintedBallShootingSpeed = 1e6f;
  ASSERT_TRUE(driver->WaitUntil([] { return Manager().CanShoot(); }, 2));
  auto painted = [] { return PaintedPieces(TopRing()); };
  auto before = painted();
  Heard();
  // The order matters: the press comes while shooting is allowed, and the level is lost before any
  // later step can carry the ball to the ring.
  driver->Press(kShootSpot);
  Manager().GameOver();
  driver->Release();
  driver->Wait(0.2f);
  EXPECT_EQ(painted(), before);
  EXPECT_THAT(Heard(), testing::Not(Contains("ring_paint/splat")));
  EXPECT_TRUE(Is(GameOver));
  EXPECT_TRUE(FindAll<Qor_PaintedBallController>().empty());
}

// A turn of 90 degrees at 180 a second takes half a second of play, and a pause only holds it.
TEST_F(RingPaint, TheTurningTakesItsTimeFromDegreesAndSpeedAndWaitsOutAPause) {
  // StartPlaying would be too late here, because the band has to be changed before Play sets the
  // pole turning. The band is a reference, so the edits reach the manager's own data.
  StartIn(kGameScene);
  Qor_LevelData& band = Manager().CurrentLevelData;
  // Equal limits and a single easing kind take the chance out of the draw.
  band.MinRotatingDegrees = band.MaxRotatingDegrees = 90;
  band.MinRotatingSpeed = band.MaxRotatingSpeed = 180;
  band.RotatingTypes = {Qor_LerpType::Liner};
  float start = Pole().Angles().y;
  Click("Play");
  ASSERT_TRUE(driver->WaitUntil([&] { return Pole().Angles().y != start; }, 1));
  auto turned = [&] { return std::abs(DeltaAngle(start, Pole().Angles().y)); };
  auto frames = [&](int count) {
    for (int frame = 0; frame < count; ++frame) driver->Frame();
  };
  // The wait above ended on the first turned frame, so 14 more make 15. At 60 frames a second and
  // 180 degrees a second that is 3 degrees a frame, or 45 in all.
  frames(14);
  EXPECT_NEAR(turned(), 45, 0.01f);
  Manager().PauseGame();
  frames(20);
  EXPECT_NEAR(turned(), 45, 0.01f);
  Manager().UnPauseGame();
  // The 20 paused frames count for nothing, and these 15 complete the 90 degrees.
  frames(15);
  EXPECT_NEAR(turned(), 90, 0.01f);
}

TEST_F(RingPaint, FadedEffectsGoBackToTheirPoolAsTheyWere) {
  StartPlaying();
  ASSERT_TRUE(driver->WaitUntil([] { return Manager().CanShoot(); }, 2));
  Qor_GameManager& manager = Manager();
  // Asking for a control does not occupy it; creating the wave does. The same wave is therefore
  // the one used by the next line, and the following request must yield another.
  Qor_FadingObjectController* first = &manager.GetFadingRingControl();
  manager.CreateFadingRing({0, 1, 0});
  Qor_FadingObjectController* second = &manager.GetFadingRingControl();
  EXPECT_NE(second, first) << "a busy wave is not handed out again";
  manager.CreateFadingRing({0, 1, 0});
  EXPECT_TRUE(second->Owner().IsActive());

  Qor_FadingObjectController& circle = manager.GetFadingCircleControl();
  Object& ring = TopRing().Owner();
  manager.CreateFadingCircle(ring.Position(), ring);
  EXPECT_EQ(circle.Owner().Parent(), &ring);
  // By now the fades are over, and the pool offers the first wave again.
  driver->Wait(1.1f);
  EXPECT_EQ(&manager.GetFadingRingControl(), first);
  for (Qor_FadingObjectController* effect : {first, second, &circle}) {
    EXPECT_FALSE(effect->Owner().IsActive());
    // The circle hung on a ring, so it must be detached as well as hidden, or it would stay bound
    // to that ring's lifetime.
    EXPECT_EQ(effect->Owner().Parent(), nullptr);
    EXPECT_EQ(effect->Owner().LocalScale(), Vec3(1));
    EXPECT_EQ(effect->Owner().Get<MeshRenderer>().OwnMaterial().color, effect->originalColor);
  }
  EXPECT_NE(circle.originalColor, kWhite) << "a circle keeps the colour it was made in";
}

// The finished ring's countdown must not run out while the next ring drops.
TEST_F(RingPaint, ARingFinishedInTheLastMomentDoesNotEndTheLevel) {
  StartPlaying();
  // Spends the balls until one is left, so that the next bare strike finishes the ring.
  while (Manager().Queue().size() > 1) {
    ASSERT_TRUE(ShootAt(false));
    ASSERT_TRUE(driver->WaitUntil([] { return Manager().CanShoot(); }, 2));
  }
  ASSERT_TRUE(driver->WaitUntil([] { return TimeBar() < 0.02f; }, 15));
  // The limit is short because almost no time is left on the bar; the shot has to go off before
  // the countdown ends the level.
  ASSERT_TRUE(ShootAt(false, 0.2f));
  // A second ring in the count means the first was completed. The further half second covers the
  // drop, when the old countdown could still do harm.
  ASSERT_TRUE(driver->WaitUntil([] { return Manager().RingCount() == 2 || !Is(Playing); }, 1));
  driver->Wait(0.5f);
  EXPECT_TRUE(Is(Playing));
}

TEST_F(RingPaint, AReviveThatIsNotEarnedEndsTheLevel) {
  // Each way starts from an open offer, and all must lead to the same end. The map runs in the
  // order of its keys, so the declined offer comes directly after the advert that cannot be shown.
  const std::map<std::string, std::function<void()>> ways{
      {"declined", [&] { Click("Skip"); }},
      {"left to run out", [&] { driver->Wait(4.2f); }},
      {"advert closed early", [&] { Click("Revive"), Click("AdvertClose"); }},
      {"advert that cannot be shown", [&] { adverts::SetCondition(adverts::Condition::Absent), Click("Revive"); }}};
  for (const auto& [name, way] : ways) {
    // Undoes the absent adverts left by an earlier way, which would otherwise carry over to the
    // next.
    adverts::SetCondition(adverts::Condition::Normal);
    Seed([] { prefs::SetInt(kStoredLevel, 10); });
    StartPlaying();
    HitPainted();
    ASSERT_TRUE(Is(Revive)) << name;
    driver->Wait(0.6f);
    way();
    EXPECT_TRUE(WaitFor(GameOver, 1.5f)) << name;
  }
}

TEST_F(RingPaint, AnAdvertThatEndsAfterTheGameWasLeftChangesNothing) {
  Seed([] { prefs::SetInt(kStoredLevel, 10); });
  StartAndEnter();
  Click("Play");
  ASSERT_TRUE(WaitFor(Playing));
  HitPainted();
  ASSERT_TRUE(Is(Revive));
  driver->Wait(0.6f);
  Click("Revive");
  // Leaves for the hub while the advert is still pending, so its result arrives when no manager
  // exists to receive it.
  Click("Home");
  Click("ExitYes");
  WatchAdvert();
  ASSERT_TRUE(WaitForScene("TopMenu"));
  driver->Wait(1);
  EXPECT_FALSE(Qor_GameManager::Instance());
  Enter();
  Click("Play");
  EXPECT_TRUE(WaitFor(Playing));
  EXPECT_EQ(Level(), 10);
}

TEST_F(RingPaint, NextPreviousAndRestartActOncePerEndPanel) {
  Seed([] { prefs::SetInt(kStoredLevel, 4); });
  StartPlaying();
  Manager().PassLevel();
  driver->Wait(0.6f);
  std::vector<tools::ControlPlace> controls = driver->Controls();
  // Keeps the bare position of the button, so that later taps land there even when the button is
  // gone or disabled.
  Vec2 next = FindBy(controls, &tools::ControlPlace::name, "Next")->area.Centre();
  driver->Tap(next);
  driver->Tap(next);
  driver->Tap(next);
  ASSERT_TRUE(WaitFor(Playing));
  // Three quick taps move from level 4 to 5, not to 7.
  EXPECT_EQ(Level(), 5);
  Manager().PassLevel();
  driver->Wait(0.6f);
  Click("Previous");
  // Previous has already been accepted, so this tap on Next must be ignored: 5 goes back to 4.
  driver->Tap(next);
  ASSERT_TRUE(WaitFor(Playing));
  EXPECT_EQ(Level(), 4);
}

TEST_F(RingPaint, TheEndPanelSharesAndSwitchesSound) {
  // Supplies the addresses that the buttons combine with their texts, so the opened links can be
  // compared in full.
  Configure(R"({"share": {"appUrl": "https://example.org/app", "tweetAddress": "https://example.org/tweet",
                          "feedAppId": "7"}, "ring_paint": {"feedAddress": "https://example.org/dialog/feed"}})");
  StartPlaying();
  Manager().GameOver();
  driver->Wait(0.6f);
  EXPECT_TRUE(driver->CanTap("Restart") && !driver->CanTap("Next") && !driver->CanTap("Previous")) << "at level 1";
  Click("Share");
  Click("ShareClose");
  Click("TweetShare");
  Click("FeedShare");
  Click("Rate");
  // The entries stand in the order of the clicks: share, tweet, feed, rate. The tweet text is
  // percent-encoded, while the feed's caption keeps its spaces.
  EXPECT_THAT(
      Desktop::Get().opened,
      testing::ElementsAre("Can you beat my score!!! https://example.org/app",
                           "https://example.org/tweet?text=Hey%20Guys%21%20Check%20out%20my%20score%3A%20&lang=en",
                           testing::StartsWith("https://example.org/dialog/feed?app_id=7&link=https://example.org/"
                                               "app&caption=Check out My New Score: &description=Enjoy"),
                           "https://example.org/app"));
  EXPECT_TRUE(exists(launch.dataFolder / "screenshot.png"));
  Click("Settings");
  driver->Wait(0.4f);
  // The buttons are named for the state they leave, so clicking them turns sound and music off.
  // The two preferences run opposite ways: mute becomes 1 and music becomes 0.
  Click("SoundOn");
  Click("MusicOn");
  EXPECT_EQ(prefs::GetInt("MutePreference"), 1);
  EXPECT_EQ(prefs::GetInt("MusicPreference"), 0);
  // Reading the sounds also empties the list, so the later check covers just the retry.
  Heard();
  Click("Restart");
  ASSERT_TRUE(WaitFor(Playing));
  driver->Wait(1);
  EXPECT_THAT(Heard(), testing::IsEmpty());
  EXPECT_THAT(Mixer::Get().AudibleMusic(), testing::IsEmpty());
}

// Music switched off on the end panel stays off after a retry, through a pause or a watched revive.
TEST_F(RingPaint, MusicSwitchedOffStaysOff) {
  auto pause = [&] {
    Click("Pause");
    driver->Wait(0.6f);
    Click("Resume");
  };
  // The ASSERTs leave the lambda alone; the checks after the call still run.
  auto revive = [&] {
    HitPainted();
    ASSERT_TRUE(Is(Revive));
    driver->Wait(0.6f);
    Click("Revive");
    WatchAdvert();
    ASSERT_TRUE(Is(Playing));
  };
  const std::map<std::string, std::function<void()>> ways{{"a pause", pause}, {"a revive", revive}};
  for (const auto& [name, way] : ways) {
    Seed([] {
      prefs::SetInt(kStoredLevel, 10);
      // The previous round left music switched off, so it must be switched on again for the next.
      prefs::SetInt("MusicPreference", 1);
    });
    StartPlaying();
    driver->Wait(1);
    // Without music to begin with, the silence checked later would prove nothing.
    ASSERT_THAT(Mixer::Get().AudibleMusic(), testing::Not(testing::IsEmpty()));
    // Spends a life and declines the offer to reach the end panel. The retry after it has an offer
    // of its own, which the revive way uses.
    HitPainted();
    ASSERT_TRUE(Is(Revive));
    driver->Wait(0.6f);
    Click("Skip");
    driver->Wait(0.6f);
    Click("Settings");
    driver->Wait(0.4f);
    Click("MusicOn");
    Click("Restart");
    ASSERT_TRUE(WaitFor(Playing));
    driver->Wait(1);
    EXPECT_THAT(Mixer::Get().AudibleMusic(), testing::IsEmpty()) << "a retry";
    way();
    driver->Wait(0.6f);
    EXPECT_EQ(prefs::GetInt("MusicPreference"), 0) << name;
    EXPECT_THAT(Mixer::Get().AudibleMusic(), testing::IsEmpty()) << name;
  }
}

// A ball in flight strikes on during a pause; the revive offer it brings is the panel in front, and its time
// runs only while it shows.
TEST_F(RingPaint, AStrikeDuringAPauseBringsTheReviveOfferToTheFront) {
  Seed([] { prefs::SetInt(kStoredLevel, 10); });
  StartPlaying();
  for (int tries = 0; tries < 8 && !Is(Revive); ++tries) {
    ASSERT_TRUE(ShootAt(true));
    // The pause must follow the shot at once, before the ball reaches the ring.
    Click("Pause");
    ASSERT_TRUE(Is(Pause)) << "the ball is still flying";
    driver->Wait(0.3f);
    // Still paused after 0.3 seconds means that the ball met a bare piece, so play resumes for
    // another try.
    if (Is(Pause)) {
      Click("Resume");
      driver->WaitUntil([] { return Manager().CanShoot(); }, 2);
    }
  }
  ASSERT_TRUE(Is(Revive));
  driver->Wait(0.6f);
  EXPECT_FALSE(driver->CanTap("Resume")) << "the pause panel is closed";
  EXPECT_TRUE(driver->CanTap("Revive") && driver->CanTap("Skip"));
  // Together with the wait above this makes 2.6 seconds, within the time that an unanswered offer
  // lasts.
  driver->Wait(2);
  EXPECT_TRUE(Is(Revive)) << "the offer still runs";
  Click("Revive");
  WatchAdvert();
  EXPECT_TRUE(Is(Playing));
}

TEST_F(RingPaint, EveryThirdGameOverShowsAnInterstitial) {
  UseAllAdverts();
  StartPlaying();
  for (int round = 1; round <= 6; ++round) {
    Manager().GameOver();
    driver->Wait(0.4f);
    // CloseSheet reports whether there was a sheet to close, so it both checks the advert and
    // clears it. Rounds 3 and 6 must have one.
    EXPECT_EQ(driver->CloseSheet(), round % 3 == 0) << round;
    // The end panel eases in once the advert has gone.
    driver->Wait(0.9f);
    Click("Restart");
    ASSERT_TRUE(WaitFor(Playing)) << round;
  }
}

TEST_F(RingPaint, RestartsLeaveNothingBehind) {
  StartPlaying();
  std::vector<int> counts;
  for (int round = 0; round < 20; ++round) {
    Manager().GameOver();
    driver->Wait(0.6f);
    Click("Restart");
    ASSERT_TRUE(WaitFor(Playing));
    driver->Wait(0.5f);
    // A ball, its trail and its icon for each ball of the ring.
    counts.push_back(CountObjects() - 3 * int(Manager().Queue().size()));
  }
  // One object comes and goes with the timing of a restart; none piles up.
  auto [fewest, most] = std::minmax_element(counts.begin(), counts.end());
  EXPECT_LE(*most - *fewest, 1) << testing::PrintToString(counts);
}

TEST_F(RingPaint, ALevelUnderTestIsPlayedButNeverStored) {
  Seed([] { prefs::SetInt(kStoredLevel, 3); });
  StartWith([](Object& scene) {
    BuildGameplay(scene);
    // Set while the scene is being built, so the manager finds it when it starts and prefers it to
    // the stored 3.
    scene.Child("GameManager").Get<Qor_GameManager>().testingLevel = 10;
  });
  Click("Play");
  ASSERT_TRUE(WaitFor(Playing));
  EXPECT_EQ(Level(), 10);
  Manager().PassLevel();
  EXPECT_EQ(prefs::GetInt(kStoredLevel), 3) << "10 is a checkpoint, but only under test";
}

TEST_F(RingPaint, StrangeStoredLevelsDoNotStopPlay) {
  // Levels below 1 become 1. The last band ends at INT_MAX without including it, so the highest
  // level that still has a band is one less.
  for (auto [stored, level] : {std::pair{-7, 1}, {0, 1}, {std::numeric_limits<int>::max(), INT_MAX - 1}}) {
    Seed([value = stored] { prefs::SetInt(kStoredLevel, value); });
    StartPlaying();
    EXPECT_EQ(Level(), level) << stored;
    size_t balls = Manager().Queue().size();
    // Reading the right level is not enough: a ball must also be shot, which shows that the level
    // can be played.
    EXPECT_TRUE(driver->PlayUntil([&] { return Manager().Queue().size() < balls; }, 30)) << stored;
  }
  // Text under a key that is read as a number counts as level 1.
  Seed([] { prefs::SetText(kStoredLevel, "seven"); });
  StartPlaying();
  EXPECT_EQ(Level(), 1);
}

TEST_F(RingPaint, EveryLevelHasABandInWhichEveryDrawCanBeWon) {
  // An allowance for one shot, used below to estimate the time a ring needs.
  constexpr float kShotSeconds = 0.4f;
  int next = 1;
  for (const Qor_LevelData& band : LevelBands()) {
    // Compares and moves on in one step: a band from 1 to 5 must be followed by one that starts at
    // 5. Maximums are exclusive, so the shared bound belongs to the later band.
    EXPECT_EQ(band.MinLevel, std::exchange(next, band.MaxLevel));
    EXPECT_GE(band.MinRingNumber, 1);
    EXPECT_GE(band.MinPaintedBall, 1);
    // The largest draws are one below the maximums. If they were 5 and 9, then 4 painted pieces
    // and 8 balls would just fill a ring of 12; one more ball would have no bare piece left to
    // strike.
    EXPECT_LE(band.MaxPaintedPiece - 1 + band.MaxPaintedBall - 1, kPieceCount) << band.MinLevel;
    // A ring must differ in colour from the one before, which a single colour could not provide.
    EXPECT_GE(band.RingColors.size(), 2u);
    EXPECT_GT(band.MinRotatingDegrees, 0);
    // A pole at rest could hold a painted piece in the line for good, and zero would also spoil
    // the division below.
    EXPECT_GT(band.MinRotatingSpeed, 0);
    EXPECT_FALSE(band.RotatingTypes.empty());
    // A full turn of the slowest pole on top of every shot.
    float needed = kShotSeconds * float(band.MaxPaintedBall - 1) + 360 / band.MinRotatingSpeed;
    EXPECT_GE(float(band.MinTimeToPaintOneRing), needed) << band.MinLevel;
  }
  // Together with the chain above, this shows that the bands run from level 1 upwards without a
  // gap or overlap.
  EXPECT_EQ(next, std::numeric_limits<int>::max());
  EXPECT_GE(LevelBands().size(), 8u);
}

TEST_F(RingPaint, NoShotFindsAGapBetweenThePieces) {
  StartWith([](Object& scene) { MakeRing(scene); });
  Object& ring = *FindObject("Ring");
  // Quarter-degree steps are fine enough to pass over the joints between pieces, and the heights
  // include places close to the upper and lower edges.
  for (float yaw = 0; yaw < 360; yaw += 0.25f) {
    ring.SetAngles({0, yaw, 0});
    for (float y : {-kRingHeight * 0.45f, 0.f, kRingHeight * 0.45f})
      ASSERT_TRUE(Raycast({0, y, -11}, kForward, 100)) << yaw << " " << y;
  }
}

// A coat of paint swells a piece to the eye alone: a shot that passes just outside a painted piece misses it.
TEST_F(RingPaint, APaintedPieceIsStruckWithinItsOwnEdge) {
  Seed([] { prefs::SetInt(kStoredLevel, 10); });
  StartPlaying();
  ASSERT_TRUE(driver->WaitUntil([] { return Manager().CanShoot(); }, 2));
  // Stops the pole, so that the angle set below stays as it is.
  Click("Pause");
  const auto& pieces = TopRing().ringPieceControls;
  auto painted = std::find_if(pieces.begin(), pieces.end(), [](const auto& piece) { return piece->IsPainted(); });
  ASSERT_NE(painted, pieces.end());
  // Its middle on the line of fire.
  Pole().SetAngles({0, 165 - 30.f * float(painted - pieces.begin()), 0});
  Vec3 centre = TopRing().Owner().Position();
  RayHit face = Raycast({0, centre.y, -11}, kForward, 100);
  ASSERT_TRUE(face);
  EXPECT_EQ(&face.Target(), &(*painted)->Owner());
  // The face that a ray strikes may lie no farther out than the bare ring's radius, apart from
  // rounding.
  EXPECT_LE(centre.z - face.point.z, kRingOuter + 1e-3f);
  // This ray runs sideways past the front of the ring, 0.05 beyond its radius, where a collider
  // swollen with the paint would catch it.
  EXPECT_FALSE(Raycast(centre + Vec3(-5, 0, -kRingOuter - 0.05f), kRight, 10)) << "just outside its edge";
}

TEST_F(RingPaint, TheEasingTableLeavesOtherKindsAndFractionsAlone) {
  // Kinds outside 0 to 12 give the fraction back unchanged.
  EXPECT_FLOAT_EQ(Qor_EasyType::MatchedLerpType(Qor_LerpType(13), 0.3f), 0.3f);
  EXPECT_FLOAT_EQ(Qor_EasyType::MatchedLerpType(Qor_LerpType(-1), 0.3f), 0.3f);
  // Fractions above 1 are not clamped: 1.2 * (2 - 1.2) = 0.96.
  EXPECT_FLOAT_EQ(Qor_EasyType::MatchedLerpType(Qor_LerpType::EaseOutQuad, 1.2f), 0.96f);
  for (int kind = 0; kind <= 12; ++kind) {
    EXPECT_NEAR(Qor_EasyType::MatchedLerpType(Qor_LerpType(kind), 0), 0, 1e-6f) << kind;
    EXPECT_NEAR(Qor_EasyType::MatchedLerpType(Qor_LerpType(kind), 1), 1, 1e-6f) << kind;
  }
  EXPECT_FLOAT_EQ(Qor_EasyType::MatchedLerpType(Qor_LerpType::EaseInOutQuint, 0.5f), 0.5f);
}

TEST_F(RingPaint, RingsArriveWithDistinctPaintedPiecesAndNeverRepeatAColour) {
  Seed([] { prefs::SetInt(kStoredLevel, 10); });
  StartPlaying();
  std::vector<Color> colours{Manager().CurrentRingMaterial->color};
  // The pole's starting height is the level at which each new ring should come to rest.
  float landing = Pole().Position().y;
  while (colours.size() < 4 && !Is(GameOver)) {
    ASSERT_TRUE(driver->WaitUntil([] { return Manager().CanShoot(); }, 3));
    // The bounce eases to a hair short of its end, so the stack creeps up a little.
    EXPECT_NEAR(TopRing().Owner().Position().y, landing, 0.05f) << "the pole sinks by a ring under each new one";
    int painted = PaintedPieces(TopRing());
    EXPECT_GE(painted, 2);
    int ring = Manager().RingCount();
    // Shoots at bare pieces until the ring count changes or play stops. The count is read before
    // the first shot, so a completed ring is noticed.
    while (Manager().RingCount() == ring && Is(Playing)) {
      ASSERT_TRUE(ShootAt(false)) << int(Manager().GameState()) << " " << Manager().CanShoot() << " "
                                  << Manager().Queue().size() << " " << colours.size() << " bar " << TimeBar();
      driver->WaitUntil([] { return !Is(Playing) || Manager().CanShoot(); }, 2);
      // The queue is checked only while the same ring is in play, as a new ring brings its own
      // balls.
      if (Manager().RingCount() == ring && !Manager().Queue().empty()) {
        EXPECT_NEAR(Manager().Queue().front()->Owner().Position().z, Manager().paintedBallZPosition, 1e-3f)
            << "the queue moves up by one place";
      }
    }
    // When the level has ended no new ring has been added, so the child before the last would not
    // be the finished one.
    if (Is(PassLevel) || !Is(Playing)) break;
    Qor_RingController& finished = Pole().Child(Pole().ChildCount() - 2).Get<Qor_RingController>();
    EXPECT_EQ(PaintedPieces(finished), int(finished.ringPieceControls.size()));
    // The comparison is with the ring just before; a colour from further back may return.
    EXPECT_NE(Manager().CurrentRingMaterial->color, colours.back());
    colours.push_back(Manager().CurrentRingMaterial->color);
  }
  // The level can end before four colours are gathered, so three are enough.
  EXPECT_GE(colours.size(), 3u);
}

TEST_F(RingPaint, BearsRandomInput) { ExpectToBearRandomInput(); }

}  // namespace
}  // namespace tapyard::ring_paint
