/*
 * Plays the slab-stacking game through the scripted driver and checks the shape of the tower,
 * scores, sounds and the stage menu. StartStage opens the garden and waits until a slab slides.
 * From there DropAt places a slab to an exact offset and runs the game's own slicing, while Lose
 * and PlayUntil go through real taps. Controller state is read live between drops, because a drop
 * that counts makes the dropped slab the top and brings a new one.
 */
#include "games/stacking/looks.h"
#include "games/stacking/scenes/scenes.h"
#include "games/stacking/stage_selector.h"
#include "games/stacking/utilities.h"
#include "tests/support/game_test.h"

namespace tapyard::stacking {

std::unique_ptr<tools::Player> MakePlayer();

namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;

class Stacking : public GameTest {
 protected:
  Stacking() : GameTest("stacking", Scenes(), MakePlayer) {}

  static PlbGameController& Game() { return *Ref(FindFirst<PlbGameController>()); }
  // The order of the checks matters: this is polled during scene changes, when there may be no
  // controller to dereference or no slab yet.
  static bool IsSliding() { return FindFirst<PlbGameController>() && Game().towerObject && Game().movePhase > 0; }
  static Object& Top() { return *Game().previoustowerObject; }

  bool WaitForSlide() { return driver->WaitUntil(IsSliding); }
  void StartStage() {
    StartIn("PlbGarden");
    ASSERT_TRUE(WaitForSlide());
  }
  // Drops the slab exactly that far from the one below.
  static void DropAt(float offset) {
    // Moves the slab along the axis it slides on and leaves the others alone. CheckSlice is then
    // called directly, so neither timing nor a covering panel affects the result.
    Vec3 place = Game().towerObject->Position();
    place[Game().SlideAxis()] = Top().Position()[Game().SlideAxis()] + offset;
    Game().towerObject->SetPosition(place);
    Game().CheckSlice();
  }
  // A new slab starts clear of the tower.
  void Lose() {
    while (!Game().isGameOver) driver->Tap({360, 400});
  }
};

TEST_F(Stacking, ThePlayerStacksThirtySlabsAndOpensTheSecondStage) {
  StartAndEnter();
  Click("NextStage");
  EXPECT_FALSE(driver->CanTap("StartGame"));
  EXPECT_TRUE(driver->Shows("2"));
  // The condition also asks for a sliding slab, so that the Lose below has something to drop.
  ASSERT_TRUE(driver->PlayUntil([] { return IsSliding() && Game().score == 30; }, 90));
  EXPECT_THAT(Heard(), IsSupersetOf({"stacking/slice", "stacking/perfect", "stacking/expand"}));
  EXPECT_THAT(Mixer::Get().AudibleMusic(), testing::ElementsAre("stacking/theme"));
  Lose();
  LeaveForHub();
  EXPECT_EQ(ScoreboardLabel(), "SCORE :30") << "the best counts before its panel has come";

  // A new start shows that the best was stored and not just kept in memory.
  StartInHub();
  EXPECT_EQ(ScoreboardLabel(), "SCORE :30");
  Enter();
  EXPECT_TRUE(driver->Shows("30"));
  Click("NextStage");
  Click("StartGame");
  ASSERT_TRUE(WaitForScene("PlbBakery") && WaitForSlide());
  Lose();
  // The panel with the scores comes some time after the miss.
  driver->Wait(2.1f);
  EXPECT_THAT(driver->Texts(), IsSupersetOf({"SCORE 0", "HIGH SCORE 0"}));
  Click("Restart");
  ASSERT_TRUE(WaitForSlide());
  Lose();
  Click("Stages");
  EXPECT_TRUE(WaitForScene(kMenuScene));
}

TEST_F(Stacking, ADropSnapsCutsOrMisses) {
  struct Case {
    float offset, width, place;
    int score, streak;
  };
  // The least slice is 0.125 and the slab 1 wide. An offset of 0.12 snaps and counts as perfect.
  // At 0.125 the slab is cut to 0.875, its middle shifted by half the offset, 0.0625. At 0.875 a
  // strip of 0.125 just survives, but 0.88 would leave 0.12, so the drop misses and the tower
  // stays as it was.
  for (Case drop : {Case{0.12f, 1, 0, 1, 1}, Case{0.125f, 0.875f, 0.0625f, 1, 0}, Case{-0.5f, 0.5f, -0.25f, 1, 0},
                    Case{0.875f, 0.125f, 0.4375f, 1, 0}, Case{0.88f, 1, 0, 0, 0}}) {
    SCOPED_TRACE(drop.offset);
    StartStage();
    Game().minimumSliceSize = 0.125f;
    DropAt(drop.offset);
    EXPECT_FLOAT_EQ(Top().LocalScale().x, drop.width);
    EXPECT_FLOAT_EQ(Top().Position().x, drop.place);
    EXPECT_EQ(std::tuple(Game().score, Game().streak, Game().isGameOver),
              std::tuple(drop.score, drop.streak, drop.score == 0));
  }
}

TEST_F(Stacking, ACutPieceTumblesOffAndIsClearedAway) {
  StartStage();
  DropAt(0.25f);
  std::vector<Body*> bodies = FindAll<Body>();
  // The slabs of the tower are kinematic, so the one body that is not must be the piece cut off.
  Ref<Object> piece = (*FindBy(bodies, &Body::IsKinematic, false))->Owner();
  EXPECT_FLOAT_EQ(piece->LocalScale().x, 0.25f);
  // The dropped slab spans -0.25 to 0.75 and the tower ends at 0.5, so the overhang is 0.25 wide
  // with its middle at 0.625.
  EXPECT_FLOAT_EQ(piece->Position().x, 0.625f);
  driver->Wait(0.5f);
  EXPECT_LT(piece->Position().y, 0);
  EXPECT_GT(AngleBetween(piece->Up(), kUp), 10);
  driver->Wait(3);
  EXPECT_FALSE(piece);
}

TEST_F(Stacking, TheSeventhPerfectDropGrowsTheSlabAndACutEndsTheStreak) {
  StartStage();
  // Slabs slide along the two axes in turn, so two drops half off leave a top of 0.5 by 0.5.
  DropAt(0.5f);
  DropAt(0.5f);
  for (int drop = 0; drop < 6; ++drop) DropAt(0);
  EXPECT_FLOAT_EQ(Top().LocalScale().x, 0.5f);
  // The sound rises with the streak, one step of speed for each of the six perfect drops.
  EXPECT_FLOAT_EQ(Game().soundSource->Get<AudioSource>().pitch, Game().moveSpeed + 6 * Game().moveSpeedIncrease);
  DropAt(0);
  // The seventh adds about 0.0707 to a side. The middle moves by half of that, 0.0354, back
  // towards the centre of the tower, which is why x falls below 0.25.
  EXPECT_NEAR(Game().towerObject->LocalScale().z, 0.5707f, 1e-3f);
  EXPECT_NEAR(Top().Position().x, 0.25f - 0.0354f, 1e-3f);
  // Two cuts, six perfect drops and the growing one make nine slabs.
  EXPECT_NEAR(Top().Position().y, 9 * kSlabHeight, 1e-3f);
  DropAt(0.2f);
  EXPECT_EQ(Game().currentMoveSpeed, Game().moveSpeed);
}

TEST_F(Stacking, TheMarkerStandsAtTheBestAndEachStartBringsTheNextTimeOfDay) {
  Seed([] { prefs::SetInt("PlbGardenHighScore", 2); });
  StartStage();
  // The stored best is 2: the first drop must leave the marker still, and the second, which
  // reaches the best, sets it off.
  DropAt(0);
  EXPECT_FALSE(Game().highScoreObject->Get<Animation>().IsPlaying());
  DropAt(0);
  EXPECT_TRUE(Game().highScoreObject->Get<Animation>().IsPlaying());
  EXPECT_NEAR(Game().highScoreObject->Position().y, Game().towerObject->Position().y, 1e-3f);
  // Day stands at both ends to show that the times begin again after Dawn.
  for (const char* time : {"Day", "Sunset", "Night", "Dawn", "Day"}) {
    ASSERT_EQ(FindAll<Daylight>().size(), 1);
    EXPECT_EQ(FindFirst<Daylight>()->Owner().name, time);
    Lose();
    driver->Key("Return");
    ASSERT_TRUE(WaitForSlide());
  }
}

// Where the marker's words lie on the screen, corner to corner.
Area ScreenArea(const Text& text) {
  Bounds bounds = text.LocalBounds();
  // Starts inside out, so that the first corner sets both ends of the area.
  Area area{Vec2(1e9f), Vec2(-1e9f)};
  // All four corners are needed, as a turned or slanted text may reach furthest at any of them.
  for (Vec2 corner :
       {Vec2(bounds.min), Vec2(bounds.max), Vec2(bounds.min.x, bounds.max.y), Vec2(bounds.max.x, bounds.min.y)}) {
    Vec2 point = ScreenPoint(text.Owner(), Vec3(text.Owner().Matrix() * glm::vec4(corner, 0, 1)));
    area = {glm::min(area.min, point), glm::max(area.max, point)};
  }
  return area;
}

// The best's marker grows when the score reaches it, and its words stay on the screen all the while.
TEST_F(Stacking, TheBestsWordsStayOnTheScreenThroughTheirPulse) {
  Seed([] { prefs::SetInt("PlbGardenHighScore", 1); });
  StartStage();
  // Waits for the slab to be nearly above the tower, so that a real press scores; the marker then
  // pulses as it does in play.
  ASSERT_TRUE(driver->WaitUntil([] { return std::abs(Game().towerObject->Position().x) < 0.05f; }));
  driver->Press({360, 400});
  driver->Release();
  ASSERT_EQ(Game().score, 1);
  Animation& pulse = Game().highScoreObject->Get<Animation>();
  float widest = 0;
  for (int frame = 0; pulse.IsPlaying(); ++frame, driver->Frame()) {
    for (const char* words : {"Caption", "Text"}) {
      Area area = ScreenArea(Game().highScoreObject->Child(std::string("HighScorePlane/") + words).Get<Text>());
      widest = std::max(widest, area.max.x);
      EXPECT_TRUE(area.min.x >= 0 && area.max.x <= kScreenSize.x && area.min.y >= 0 && area.max.y <= kScreenSize.y)
          << words << " at frame " << frame << ": " << area.min.x << " to " << area.max.x;
    }
  }
  // Guards against an empty check: had the animation not played, the loop would not have run and
  // the width would still be 0.
  EXPECT_GT(widest, kScreenSize.x * 0.6f);
}

TEST_F(Stacking, PressesOnTheInterfaceDropNothingAndThePausePanelLeavesTimeRunning) {
  StartStage();
  Click("Home");
  driver->Tap({360, 200});
  Click("ExitNo");
  Click("ButtonPause");
  // The phase says how far the slab has slid, so an equal value after the tap means that it stood
  // still and was not dropped.
  float phase = Game().movePhase;
  driver->Tap({360, 200});
  EXPECT_EQ(Game().movePhase, phase);
  Click("Resume");
  EXPECT_TRUE(Game().score == 0 && !Game().isGameOver);

  driver->Key("Escape");
  Click("PauseRestart");
  ASSERT_TRUE(WaitForSlide());
  driver->Key("Escape");
  Click("PauseStages");
  Click("StartGame");
  EXPECT_TRUE(WaitForSlide());
}

// The one switch silences the game's sounds; the music plays on.
TEST_F(Stacking, TheSwitchOfTheMenuSilencesTheStage) {
  StartIn(kMenuScene);
  Click("SoundSwitch");
  EXPECT_FALSE(driver->CanTap("MusicSwitch"));
  Heard();
  ASSERT_TRUE(driver->PlayUntil([] { return IsSliding() && Game().score == 2; }, 20));
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_THAT(Mixer::Get().AudibleMusic(), testing::Not(IsEmpty()));
  // Nothing about the music may be stored, since this switch concerns the sounds alone.
  EXPECT_FALSE(prefs::Has("MusicVolume"));
  Click("ButtonPause");
  Click("SoundSwitch");
  EXPECT_EQ(prefs::GetReal("SoundVolume"), 1);
  // The pause panel is still up, but DropAt bypasses it, so the sound of the drop shows that the
  // switch took effect at once.
  DropAt(0);
  EXPECT_THAT(Heard(), Contains("stacking/perfect"));
}

TEST_F(Stacking, SteppingOnAfterStartOpensNoLockedStage) {
  StartIn(kMenuScene);
  Click("StartGame");
  // Start has already been pressed, so this step must not change which stage is loaded.
  Click("NextStage");
  EXPECT_TRUE(WaitForScene("PlbGarden"));
}

TEST_F(Stacking, StrangeStoredValuesDoNotStopPlay) {
  // A stage number below the range becomes 2 and one above it 0. The stars follow from the best
  // score: 19 earns one, the largest int three.
  for (auto [value, stage, stars] : {std::tuple(-7, 2, 0), {std::numeric_limits<int>::max(), 0, 3}, {19, 0, 1}}) {
    Seed([value = value] {
      for (const char* key : {"CurrentStage", "PlbGardenHighScore"}) prefs::SetInt(key, value);
      prefs::SetReal("SoundVolume", float(value));
      // Text under a key that is read as a number must not stop the menu either.
      prefs::SetText("PlbBakeryHighScore", "many");
    });
    StartIn(kMenuScene);
    driver->Frame();
    auto& menu = *FindFirst<PlbStageSelector>();
    EXPECT_EQ(std::pair(menu.currentStage, menu.totalStars), std::pair(stage, stars));
    // The volume is brought into the range 0 to 1, so -7 reads as 0 and the two larger values as
    // 1.
    EXPECT_EQ(prefs::GetReal("SoundVolume"), value > 0);
    EXPECT_THAT(CutShortTexts(), IsEmpty());
    EXPECT_TRUE(driver->PlayUntil([] { return IsSliding() && Game().score == 3; }, 20)) << value;
    Lose();
    driver->Wait(2.1f);
    EXPECT_THAT(CutShortTexts(), IsEmpty());
  }
}

TEST_F(Stacking, ABestOfManyMillionsShowsInFull) {
  Seed([] { prefs::SetInt("PlbGardenHighScore", 123456789); });
  StartIn(kMenuScene);
  driver->Frame();
  EXPECT_TRUE(driver->Shows("123456789"));
}

TEST_F(Stacking, ALoadAskedForInAPauseStillComes) {
  StartStage();
  // Both calls go straight to the game, so the load is asked for while the pause holds; time must
  // run normally again once the menu is there.
  Game().Pause(false);
  FindFirst<PlbLoadLevel>()->LoadLevel();
  EXPECT_TRUE(WaitForScene(kMenuScene, 1));
  EXPECT_EQ(TimeScale(), 1);
}

TEST_F(Stacking, RestartsLeaveNothingBehind) {
  StartStage();
  // Counted with the first slab sliding, the same state in which each round ends, so the two
  // counts can be compared.
  int first = CountObjects();
  for (int round = 0; round < 20; ++round) {
    Lose();
    Click("Restart");
    WaitForSlide();
  }
  EXPECT_EQ(CountObjects(), first);
}

TEST_F(Stacking, BearsRandomInput) { ExpectToBearRandomInput(); }

}  // namespace
}  // namespace tapyard::stacking
