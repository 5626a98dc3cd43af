/*
 * Plays the flight game through a scripted driver that clicks, presses and waits, then checks live
 * objects, stored preferences, sounds and shown texts. The usual path is StartAndEnter, TakeOff
 * and either Crash or WaitForEnd, after which Restart or LeaveForHub follows. Changes to the
 * launch table or the stored values have to come before the start that is meant to use them.
 * Preferences outlast a new start within a test, which is how kept progress is checked.
 */
#include "games/sling_flight/course.h"
#include "games/sling_flight/fader.h"
#include "games/sling_flight/gems.h"
#include "games/sling_flight/menus.h"
#include "games/sling_flight/scenes/scenes.h"
#include "games/sling_flight/tutorial.h"
#include "platform/services/links.h"
#include "tests/support/game_test.h"

namespace tapyard::sling_flight {

// Stands outside the unnamed namespace, which would give it internal linkage and so make it a
// different function from the game's own.
std::unique_ptr<tools::Player> MakePlayer();

namespace {

using testing::Contains;

class SlingFlight : public GameTest {
 protected:
  SlingFlight() : GameTest("sling_flight", Scenes(), MakePlayer) {}

  // Looked up afresh on each call, because a scene change brings a new controller; use the
  // reference at once and do not hold it over a Restart.
  static Aerl_GameController& Controller() { return *Ref(FindFirst<Aerl_GameController>()); }
  static Object& Ship() { return *Controller().playerShipTrans; }
  static Aerl_UIManager& Menus() { return *Aerl_UIManager::Instance(); }
  static std::string ShownShip() { return Ref(Ship().FirstBelow<Sprite>())->picture.Name(); }
  // Two layers can darken the screen, so the darker one counts. FaderCanvas() is dereferenced, so
  // call this only while the fader exists.
  static float Darkness() {
    return std::max(FaderCanvas()->faderRawImage->color.a, FindObject("Curtain")->Get<Image>().color.a);
  }

  // The anchors stand at x = -4, 12 apart from y = 33 on, so a ship that is left alone reaches the finish.
  void UseShortCourse(int anchors) {
    // Swaps the builder in the launch table, so it must run before the scene is started. The
    // normal build comes first, and its course settings are then overwritten.
    FindBy(launch.scenes, &SceneEntry::name, "Aerlow")->build = [anchors](Object& scene) {
      BuildFlight(scene);
      auto& course = scene.Child("Course").Get<Aerl_AnchorCreation>();
      course.numberOfAnchors = anchors;
      // Equal bounds leave nothing to chance, and the fraction is dropped towards zero: -4.7 gives
      // x = -4, and 12.9 gives a spacing of 12.
      course.anchorPosXAxisMin = course.anchorPosXAxisMax = -4.7f;
      course.anchorPosYAxisMin = course.anchorPosYAxisMax = 12.9f;
    };
  }

  void TakeOff() {
    Click("Play");
    driver->Wait(0.2f);
    // The tutorial is gone once it has been dismissed, so on later flights this button is missing.
    // The driver's own click is used here and its result is left unchecked.
    driver->Click("GotIt");
  }

  bool WaitForHeight(float height) {
    return driver->WaitUntil([height] { return Ship().Position().y >= height; });
  }

  // True for a crash and for a finish alike; a caller that needs to know which has to check more.
  bool WaitForEnd() {
    return driver->WaitUntil([] { return Controller().HasFlightEnded(); }, 60);
  }

  // Moves the ship sideways to the fence at its present height, so the score hardly changes. A
  // failed ASSERT leaves just this helper, and the calling test goes on.
  void Crash() {
    Ship().SetPosition({-12, Ship().Position().y, 0});
    ASSERT_TRUE(WaitForEnd());
  }

  // Starts the program in a scene at build position 0 that holds nothing but a call for the fader.
  void StartUpThroughFader() {
    // The list is set anew because one test calls this three times, and Start entries would
    // otherwise pile up.
    launch.scenes = Scenes();
    launch.scenes.push_back({"Start", 0, [](Object& scene) { scene.AddChild("Caller").Add<Aerl_FaderCaller>(); }});
    StartIn("Start");
    ASSERT_TRUE(WaitForScene("Aerlow"));
    driver->Wait(0.8f);
  }
};

TEST_F(SlingFlight, ThePlayerFliesFarAndTheProgressIsKept) {
  StartAndEnter();
  // Scores are heights divided by 4, so a finish worth 300 lies at height 1200 or more.
  EXPECT_GE(FindObject("Finish")->Position().y / 4, 300);
  ASSERT_TRUE(driver->PlayUntil([] { return Variables().playerDistanceVar >= 100; }, 200));
  // The scripted player may still be holding a press, and a held press can keep the ship circling
  // an anchor without an end.
  driver->Release();
  ASSERT_TRUE(WaitForEnd());
  int distance = Variables().playerDistanceVar;
  EXPECT_THAT(Heard(), testing::IsSupersetOf({"sling_flight/tether", "sling_flight/explosion"}));
  driver->Wait(0.2f);
  EXPECT_GT(Camera::Main()->colorSplit.x, 0);
  driver->Wait(4);
  EXPECT_EQ(Camera::Main()->colorSplit, Vec2(0));
  EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, 30);
  // The line is brought to the height where the flight ended, less the fraction: a ship at 412.8
  // puts it at 412.
  EXPECT_EQ(Controller().startAndFinishLine->Position().y, std::trunc(Ship().Position().y));
  EXPECT_TRUE(driver->Shows(fmt::format("High Score: {}", distance)));

  // The second flight crashes near the start, so the scoreboard must go on showing the first,
  // better distance.
  Click("Restart");
  TakeOff();
  Crash();
  LeaveForHub();
  EXPECT_THAT(ScoreboardLabel(), testing::HasSubstr(std::to_string(distance)));

  StartAndEnter();
  driver->Wait(2);
  EXPECT_TRUE(driver->Shows(fmt::format("Best Score: {}", distance)) && driver->Shows("Rounds Played: 2"));
  Click("Play");
  EXPECT_TRUE(Variables().gameHasStarted) << "the tutorial shows only once";
}

TEST_F(SlingFlight, TheTutorialLoopsUntilItIsDismissed) {
  StartAndEnter();
  Click("Play");
  // Held as a Ref because the canvas is to vanish once dismissed, and the Ref then tests false.
  Ref<Aerl_TutorialCanvas> tutorial = FindFirst<Aerl_TutorialCanvas>();
  // Seeing the last page and then the second one proves that the pages begin again; the second
  // alone could be from the first pass.
  for (const Picture& page : {tutorial->tutorialSprites.back(), tutorial->tutorialSprites[1]})
    EXPECT_TRUE(driver->WaitUntil([&] { return tutorial->tutVideoImageSlot->picture == page; }));
  EXPECT_FALSE(Variables().gameHasStarted || prefs::Has(kTutorialKey));
  Click("GotIt");
  EXPECT_TRUE(WaitForHeight(15));
  EXPECT_FALSE(tutorial);
}

TEST_F(SlingFlight, ASwingKeepsItsCircleCrossesTheBoundaryAndCrashesIfLetGoBeyondIt) {
  UseShortCourse(2);
  StartAndEnter();
  TakeOff();
  driver->Wait(0.1f);
  driver->Press({360, 200});
  ASSERT_TRUE(driver->WaitUntil([] { return Ship().Get<Aerl_PlayerController>().anchored; }));
  // The first anchor of the short course; both vectors run from it to the ship, so their length is
  // the radius of the swing.
  Vec3 anchor(-4, 33, 0), before = Ship().Position() - anchor;
  int score = Variables().playerDistanceVar;
  EXPECT_NEAR(glm::length(before), 7.85f, 0.15f);
  driver->Wait(0.5f);
  Vec3 after = Ship().Position() - anchor;
  EXPECT_NEAR(glm::length(after), glm::length(before), 0.01f);
  // The turn in half a second is 230 * 0.85 * 0.5 = 97.75 degrees, checked to within 4.
  EXPECT_NEAR(DeltaAngle(AngleOf(Vec2(before)), AngleOf(Vec2(after))), 230 * 0.85f * 0.5f, 4);
  // At that rate four seconds make more than two full turns. The circle reaches x = -4 - 7.85 =
  // -11.85, yet the held ship does not crash, and its rise and fall leave the score alone.
  driver->Wait(4);
  ASSERT_FALSE(Controller().HasFlightEnded());
  EXPECT_EQ(Variables().playerDistanceVar, score);

  // The release has to come near the leftmost point of the circle, where the ship is past the
  // boundary; elsewhere it would simply fly on.
  ASSERT_TRUE(driver->WaitUntil([] { return Ship().Position().x < -11.5f; }));
  driver->Release();
  driver->Wait(0.05f);
  EXPECT_TRUE(Controller().HasFlightEnded());
}

TEST_F(SlingFlight, AFinishedCourseBanksGemsThatBuyAShip) {
  UseShortCourse(24);
  StartAndEnter();
  TakeOff();
  ASSERT_TRUE(WaitForEnd());
  // The last anchor stands at 21 + 24 * 12 = 309, and 22 more makes 331; whole-number division by
  // 4 gives 82.
  EXPECT_EQ(prefs::GetInt(kBestKey), (21 + 24 * 12 + 22) / 4);
  int bank = prefs::GetInt(kBankKey);
  ASSERT_GE(bank, 10);
  Ship().Get<Aerl_PlayerController>().CollideWithObstacle();
  Click("Restart");
  EXPECT_EQ(prefs::GetInt(kRoundsKey), 1) << "a crash after the finish ends nothing";

  Click("Shop");
  // The order matters: the first ship is already owned, the second costs 10 gems, and what is left
  // must be too little for the third.
  for (auto [button, message] : {std::pair("Default_Player", "Already Purchased - Selected!"),
                                 {"NonDefaultPlayer1", "Purchase Complete!"},
                                 {"NonDefaultPlayer2", "Insufficient Gems, Sorry."}}) {
    Click(button);
    EXPECT_TRUE(driver->Shows(message)) << button;
    Click("ClosePanel");
  }
  EXPECT_EQ(prefs::GetInt(kBankKey), bank - 10);
  EXPECT_FALSE(prefs::Has("p2Unlocked"));
  Click("Back");
  driver->Wait(0.3f);
  // Back may be gone by now, so this second press goes unchecked; it must not upset the flight
  // that follows.
  driver->Click("Back");
  TakeOff();
  EXPECT_TRUE(WaitForHeight(20));
  // Nothing but the purchase chose the rocket, so buying a ship also selects it, and the refused
  // purchase after it changes nothing.
  EXPECT_EQ(ShownShip(), "sling_flight/ships/rocket.svg");
}

// A ship that finishes while it heads for a fence neither flies on nor explodes there under the panel.
TEST_F(SlingFlight, OnceTheCourseIsFinishedTheShipIsStill) {
  UseShortCourse(2);
  StartAndEnter();
  TakeOff();
  ASSERT_TRUE(WaitForEnd());
  // Turned 60 degrees, a ship that still had speed would drift sideways towards a fence.
  Ship().SetRotation(Euler(0, 0, 60));
  Vec3 place = Ship().Position();
  // Heard hands over the sounds since its last call, so this drops those of the flight.
  Heard();
  driver->Wait(0.2f);
  EXPECT_EQ(Ship().Position(), place);
  driver->Press({360, 200});
  driver->Wait(1.5f);
  driver->Release();
  driver->Wait(1.5f);
  EXPECT_EQ(Ship().Position(), place);
  EXPECT_THAT(Heard(), testing::Not(Contains("sling_flight/explosion")));
  EXPECT_FALSE(FindObject("Wreck"));
}

TEST_F(SlingFlight, AGemIsLiftedClearOfAnAnchor) {
  UseShortCourse(1);
  StartAndEnter();
  FindTagged(kAnchorTag)->SetPosition({1, 40, 0});
  FindFirst<Aerl_RandomGemSpawning>()->MoveGemIntoPosition();
  // The anchor was put at height 40, so the gem must end 3 above it.
  EXPECT_NEAR(FindObject("Gem")->Position().y, 43, 0.01f);
}

TEST_F(SlingFlight, TwoContactsInOneStepEndTheFlightOnce) {
  StartAndEnter();
  TakeOff();
  // With the anchor moved to the spot where Crash puts the ship, anchor and fence are touched
  // together, and the round must still count once.
  FindTagged(kAnchorTag)->SetPosition({-12, Ship().Position().y, 0});
  Crash();
  Click("Restart");
  EXPECT_EQ(prefs::GetInt(kRoundsKey), 1);
}

// Each scene brings its own canvas, and the first fade after that spends itself on taking it up: Back in the shop
// and the restart after it change the scene without darkening it, and every change ends bright.
TEST_F(SlingFlight, TheFirstFadeInANewSceneTakesUpItsCanvasAndEverySceneChangeEndsBright) {
  StartAndEnter();
  for (auto [button, darkens] : {std::pair("Shop", true), {"Back", false}, {"Restart", false}, {"Shop", true}}) {
    // Restart can be clicked only after a flight has ended. The std::string makes this a
    // comparison of text, not of pointers.
    if (button == std::string("Restart")) TakeOff(), Crash();
    Click(button);
    driver->Wait(1.1f);
    // The two checks leave no middle ground: a darkness of 0.5 fails one of them whichever way the
    // case is set.
    EXPECT_EQ(Darkness() > 0.8f, darkens) << button;
    EXPECT_EQ(Darkness() < 0.01f, !darkens) << button;
    driver->Wait(1.5f);
    EXPECT_EQ(Darkness(), 0) << button;
  }
}

TEST_F(SlingFlight, LeavingInMidFadeOrMidFlightLeavesNothingBehind) {
  UseShortCourse(8);
  StartAndEnter();
  TakeOff();
  Crash();
  Click("Restart");
  // Leaves while the restart's change of scene is still under way, so a leftover load would show
  // up in the hub.
  Click("Home");
  Click("ExitYes");
  ASSERT_TRUE(WaitForScene("TopMenu"));
  // Were the hub loaded again, its camera would be replaced and this Ref would test false.
  Ref<Camera> hubCamera = Camera::Main();
  driver->Wait(2);
  EXPECT_TRUE(hubCamera) << "the hub is not reloaded";
  EXPECT_FALSE(FaderCanvas());
  driver->Click("RateClose");

  Enter();
  TakeOff();
  ASSERT_TRUE(driver->WaitUntil([] { return Variables().playerGemScore > 0; }));
  LeaveForHub();
  Enter();
  driver->Wait(2);
  EXPECT_EQ(Darkness(), 0);
  EXPECT_EQ(Ship().Position().y, 1);
  EXPECT_TRUE(driver->Shows("0m") && driver->Shows("x0"));
}

TEST_F(SlingFlight, SlidersActAtOnceAndAreStoredOnLeavingTheSettings) {
  StartAndEnter();
  EXPECT_FLOAT_EQ(Menus().sfxSourceOne->volume, 0.2f);
  EXPECT_FLOAT_EQ(Menus().musicSources[0]->volume, 0.1f);
  Click("Settings");
  Click("Music");
  driver->Wait(0.1f);
  EXPECT_FLOAT_EQ(Menus().musicSources[0]->volume, 0.5f);
  // The slider acts on the sound at once, but the value is stored by SettingsBack; the new start
  // below then reads it from the store.
  EXPECT_FALSE(prefs::Has(kMusicVolumeKey));
  Click("SettingsBack");
  StartAndEnter();
  EXPECT_FLOAT_EQ(Menus().musicSources[0]->volume, 0.5f);
  EXPECT_THAT(Mixer::Get().AudibleMusic(), Contains("sling_flight/theme"));
}

TEST_F(SlingFlight, TheHouseAdvertPausesAStartUpOnPhonesOnly) {
  Configure(R"({"hub": {"storePage": "https://example.org/store"}})");
  // Both buttons must let time run on, but the picture alone opens the store page, hence the
  // single address expected after the loop.
  for (const char* button : {"HouseAdvertClose", "HouseAdvertPicture"}) {
    StartUpThroughFader();
    EXPECT_EQ(TimeScale(), 0);
    Click(button);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_FALSE(FaderCanvas()->bStrapper);
  }
  EXPECT_THAT(Desktop::Get().opened, testing::ElementsAre("https://example.org/store"));

  Configure(R"({"device": "computer"})");
  StartUpThroughFader();
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_FALSE(FaderCanvas()->bStrapper);
}

TEST_F(SlingFlight, TheBackKeyQuitsAtTheSecondPressOnlyAtTheFirstBuildPositions) {
  for (int position : {kFlightScene, 1}) {
    launch.scenes = {{"Flight", position, BuildFlight}};
    StartIn("Flight");
    // The presses come at about 0.1, 3.6 and 4.6 seconds. The second is too late to count with the
    // first, so it asks again; the third follows within a second and quits at position 1.
    for (float pause : {0.1f, 3.5f}) {
      driver->Wait(pause);
      driver->Key("Escape");
    }
    driver->Wait(1);
    EXPECT_FALSE(driver->WantsToQuit());
    EXPECT_EQ(driver->Shows("Press back again to quit"), position == 1);
    driver->Key("Escape");
    EXPECT_EQ(driver->WantsToQuit(), position == 1);
  }
}

TEST_F(SlingFlight, StrangeStoredValuesDoNotStopPlay) {
  for (int value : {-7, 6, std::numeric_limits<int>::max()}) {
    Seed([value] {
      for (const char* key :
           {kRoundsKey, kBestKey, kBankKey, kEffectsVolumeKey, kMusicVolumeKey, kShipKey, kTutorialKey})
        prefs::SetInt(key, value);
    });
    StartIn("AerlowShop");
    driver->Wait(1);
    EXPECT_THAT(CutShortTexts(), testing::IsEmpty());
    ASSERT_TRUE(driver->PlayUntil([] { return Variables().playerGemScore > 0; }, 200));
    EXPECT_EQ(ShownShip(), "sling_flight/ships/dart.svg");
    EXPECT_THAT(CutShortTexts(), testing::IsEmpty());
    driver->Release();
    Crash();
    driver->Wait(2.5f);
    EXPECT_THAT(CutShortTexts(), testing::IsEmpty());
    // A negative store counts as nothing, so -7 must end at 1 or more, while the largest int must
    // stay as it is and not wrap round.
    EXPECT_GE(prefs::GetInt(kBankKey), std::max(value, 1));
    EXPECT_GE(prefs::GetInt(kRoundsKey), std::max(value, 1));
  }
}

TEST_F(SlingFlight, RestartsLeaveNothingBehind) {
  StartAndEnter();
  int first = CountObjects();
  for (int round = 0; round < 20; ++round) {
    TakeOff();
    Crash();
    Click("Restart");
    // Lets the scene change and its fade finish, so that the count is taken at rest.
    driver->Wait(2);
  }
  EXPECT_EQ(CountObjects(), first);
}

TEST_F(SlingFlight, BearsRandomInput) { ExpectToBearRandomInput(); }

}  // namespace
}  // namespace tapyard::sling_flight
