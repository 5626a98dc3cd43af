/*
 * Checks the shared scene helpers for best scores, pausing, timed removal, intros and music. The
 * tests build a small scene with the helper on an object, drive it through calls or waits, and
 * read stored values, the time scale or the object's size. WholeBest opens the stage controller's
 * inherited steps to the tests.
 */
#include "kit/scene_utilities.h"

#include "kit/motion.h"
#include "kit/sound_utilities.h"
#include "kit/stage_controller.h"
#include "tests/support/run_test.h"

namespace tapyard::kit {
namespace {

using SceneUtilities = RunTest;

// A controller whose hub key is a whole number, as one game's scoreboard row reads it.
class WholeBest : public StageController {
 public:
  WholeBest() : StageController("WholeBest", "", true) {}

  void Begin(double best) { BeginStage(best); }
  void Record(int score) { RecordScore(score); }
};

TEST_F(SceneUtilities, AWholeHubKeyIsStoredAsAnIntegerAndHeldToItsRange) {
  StartWith([](Object& scene) { scene.AddChild("Game").Add<WholeBest>(); });
  WholeBest& game = *FindFirst<WholeBest>();
  game.Begin(12);
  // The default of -1 tells a missing key from a stored 0.
  EXPECT_EQ(prefs::GetInt("WholeBest", -1), 12);
  game.Record(30);
  EXPECT_EQ(prefs::GetInt("WholeBest", -1), 30);
  // As a float INT_MAX rounds up to 2147483648, one more than an int holds, so the value must be
  // held to the range before it is stored.
  game.Begin(float(INT_MAX));
  EXPECT_EQ(prefs::GetInt("WholeBest", -1), INT_MAX);
}

TEST_F(SceneUtilities, WholeBestsBeyondWhatAFloatHoldsAreKeptAndShownExactly) {
  StartWith([](Object& scene) { scene.AddChild("Game").Add<WholeBest>(); });
  WholeBest& game = *FindFirst<WholeBest>();
  game.Begin(16777216);
  // A float cannot hold 2^24 + 1 and would round it to 16777216, so this record would be lost if
  // the score passed through one.
  game.Record(16777217);
  EXPECT_EQ(prefs::GetInt("WholeBest"), 16777217);
  EXPECT_EQ(prefs::GetInt(BestKey(ActiveScene().name)), 16777217);
  for (auto [best, text] : {std::pair(123456789.0, "123456789"), {0.0, "0"}, {12.5, "12.5"}})
    EXPECT_EQ(BestText(best), text);
}

TEST_F(SceneUtilities, ASecondPauseKeepsTheRememberedScale) {
  StartWith([](Object& scene) { scene.AddChild("Pause").Add<TimePause>().pauseOnStart = false; });
  TimePause& pause = *FindFirst<TimePause>();
  SetTimeScale(0.5f);
  pause.Pause();
  // If the second pause remembered the scale again it would keep 0, and Resume would leave time
  // standing still.
  pause.Pause();
  EXPECT_EQ(TimeScale(), 0);
  pause.Resume();
  EXPECT_EQ(TimeScale(), 0.5f);
}

TEST_F(SceneUtilities, AnExitClipEndsAsItsObjectGoes) {
  StartWith([](Object& scene) {
    scene.AddChild("Thing").Add<TimedRemoval>().removeAnimation =
        Clip{"Shrink", {{"", Property::Scale, {{0, 1.f}, {2, 0.f}}}}};
  });
  // A Ref turns false once its object is destroyed, which the last check relies on.
  Ref<Object> thing = FindObject("Thing");
  driver->Wait(7.9f);
  EXPECT_EQ(thing->LocalScale().x, 1);
  // The clip shrinks the object over two seconds. It has not begun at 7.9, is halfway at 9 and is
  // over at 10.1, so it starts at about 8.
  driver->Wait(1.1f);
  EXPECT_NEAR(thing->LocalScale().x, 0.5f, 0.05f);
  driver->Wait(1.1f);
  EXPECT_FALSE(thing);
}

TEST_F(SceneUtilities, AnIntroPlaysToItsEndInAPause) {
  StartWith([](Object& scene) {
    // Here the pause keeps its default and stops time at the start, so the intro has to run on
    // real time.
    scene.AddChild("Pause").Add<TimePause>();
    Object& card = scene.AddChild("Card");
    card.Add<Animation>(PopIn());
    card.Add<RealTimeIntro>("PopIn");
  });
  driver->Wait(0.5f);
  EXPECT_EQ(FindObject("Card")->LocalScale().x, 1);
}

TEST_F(SceneUtilities, MusicYieldsToAnotherGamesAndLetsItBeHeard) {
  auto tune = [](const char* name) { return Compose(name, 120, {{Instrument::Keys, "C4 E4 G4 E4"}}); };
  StartWith([&](Object& scene) { AddMusic<GlobalMusic>(scene, tune("first/theme")); });
  // Silences the first tune by giving the music to another name. The later object then gives way
  // to the first, whose tune must be heard again.
  Mixer::Get().GiveMusicTo("third");
  ASSERT_THAT(Mixer::Get().AudibleMusic(), testing::IsEmpty());
  AddMusic<GlobalMusic>(NewObject("Later"), tune("second/theme"));
  driver->Frame();
  EXPECT_EQ(FindAllTagged("Music").size(), 1);
  EXPECT_THAT(Mixer::Get().AudibleMusic(), testing::ElementsAre("first/theme"));
}

}  // namespace
}  // namespace tapyard::kit
