/*
 * Walks through the splash, the menu with its lists and panels, and the scoreboard, and checks
 * what they show and open. Most tests start in the hub, click controls by name and read the
 * resulting scene, texts or rectangles. Configuration and stored values are set before the start,
 * so the hub sees them from its first frame. Time limits are checked from both sides, with one
 * wait just short of the moment and a brief one across it.
 */
#include <climits>

#include "hub/decoration.h"
#include "platform/services/links.h"
#include "platform/services/network.h"
#include "tests/hub/hub_test.h"

namespace tapyard::hub {
namespace {

using testing::ElementsAre;

TEST_F(Hub, TheSplashOpensTheMenuAfterFourSeconds) {
  StartIn("");
  // The two answers must differ, so exactly one of the grounds is there.
  EXPECT_NE(bool(FindObject("FlatGround")), bool(FindObject("SlantedGround")));
  driver->Wait(3.9f);
  EXPECT_EQ(ActiveScene().name, "Splash");
  EXPECT_TRUE(WaitForScene("TopMenu", 0.2f));
}

TEST_F(Hub, TheListsShowTheirOwnGames) {
  StartInHub();
  EXPECT_TRUE(driver->CanTap("knife") && driver->CanTap("wall") && driver->CanTap("vantrel"));
  EXPECT_FALSE(driver->CanTap("runner"));
  Click("Top");
  EXPECT_TRUE(driver->CanTap("knife") && !driver->CanTap("wall"));
  Click("New");
  EXPECT_FALSE(driver->CanTap("knife"));
  Click("All");
  EXPECT_TRUE(driver->CanTap("wall"));
}

TEST_F(Hub, GamesOpenByNameAtOnceAndByPositionAfterTheLoadingPanel) {
  StartInHub();
  for (auto [tile, scene] :
       {std::pair("knife", "Gameplay"), {"grumvoid", "GrvStartMenu"}, {"vantrel", "Vantrel"}}) {
    Click(tile);
    EXPECT_EQ(ActiveScene().name, scene);
    LeaveForHub();
  }
  Click("wall");
  driver->Wait(2.9f);
  EXPECT_TRUE(driver->Shows("Loading..."));
  // While the panel loads nothing can be tapped, so a second game cannot be chosen before the
  // scene opens.
  EXPECT_THAT(driver->Controls(), testing::IsEmpty());
  EXPECT_TRUE(WaitForScene("Wall", 0.2f));
}

TEST_F(Hub, TheSplashAndTheMenuSayWhenProgressCannotBeSaved) {
  const std::string line = "Play goes on, but progress is not saved";
  StartIn("");
  EXPECT_FALSE(driver->Shows(line));
  StartInHub();
  EXPECT_FALSE(driver->Shows(line));
  // Makes the store report a failure while the menu is already open, so the note has to appear
  // without a new scene.
  ReportUnwritable("No space left on device");
  driver->Frame();
  ASSERT_TRUE(driver->Shows(line)) << "a store that fails in the menu goes unsaid";
  // Offline, the strip and the note are on screen together, and neither may cover the other or the
  // tiles.
  PretendReachable(false);
  driver->Wait(4.5f);
  auto place = [](const char* name) { return FindObject(name)->Get<Rect>().OnScreen(); };
  EXPECT_TRUE(place("Unsaved").Within(place("Tiles")).IsEmpty());
  EXPECT_TRUE(place("Unsaved").Within(place("OfflineStrip")).IsEmpty());
  EXPECT_TRUE(place("OfflineStrip").Within(place("Tiles")).IsEmpty());
  // A folder under /proc cannot be created, so saving fails from the start. The old folder is put
  // back at the end, and the EXPECT checks in between cannot skip that.
  Path own = std::exchange(launch.dataFolder, "/proc/no/such/place");
  StartIn("");
  EXPECT_TRUE(driver->Shows(line)) << "a folder that cannot be written goes unsaid on the splash";
  EXPECT_TRUE(WaitForScene("TopMenu", 4.2f));
  EXPECT_TRUE(driver->Shows(line));
  launch.dataFolder = own;
}

TEST_F(Hub, TheExitPanelDoesNotPauseAndLeavingUndoesAGamesSettings) {
  StartIn("Gameplay");
  SetTimeScale(0.5f);
  Click("Home");
  EXPECT_EQ(TimeScale(), 0.5f);
  Click("ExitNo");
  // Closing the panel sets the normal scale of 1 and does not bring back the 0.5 from before.
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_FALSE(driver->CanTap("ExitYes"));
  // Time scale, frame rate and listener are all put out of order here, and leaving for the hub
  // must reset all three.
  SetTimeScale(0);
  SetTargetFrameRate(30);
  Mixer::Get().PauseListener(true);
  LeaveForHub();
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_EQ(TargetFrameRate(), 60);
  EXPECT_FALSE(Mixer::Get().IsListenerPaused());
}

TEST_F(Hub, TheScoreboardShowsEachBestWithItsGoalAndStar) {
  struct Case {
    const char *game, *key;
    std::variant<int, float, std::string> stored;
    std::string best, goal;
    // Number of the one star that is on, or 0 when none is.
    int star;
  };
  // The key "other" leaves the row's own key empty and shows its default text. Meeting a target
  // counts at once: 19 still aims at 20, while 20 aims at 40. NAN and text under a number's key
  // count as 0. The runner's text is shown as stored, but it counts only if it is a number: " +750
  // " earns three stars, while "750m" and 500 nines earn none.
  const std::vector<Case> cases{
      {"stack_smash", "other", 0, "LEVEL :1", "Complete the target level 5", 0},
      {"runner", "other", 0, "SCORE :", "Maximum Running Distance 250m", 0},
      {"knife", "PkrBestScore", 19, "LEVEL :19", "Complete the target level 20", 1},
      {"knife", "PkrBestScore", 20, "LEVEL :20", "Complete the target level 40", 2},
      {"knife", "PkrBestScore", 80, "LEVEL :80", "Missions Complete ! ", 5},
      {"wall", "BrkBestScore", -3, "SCORE :-3", "Goal High Score 15", 0},
      {"line_draw", "BestScore", "text", "SCORE :0", "Number of Target Baskets 5", 0},
      {"car_chase", "RvkTopMenuScore", INT_MAX, "SCORE :2147483647", "Missions Complete !", 5},
      {"stacking", "PlbMainMenu", 29.99f, "SCORE :29.99", "Highest Building Length 30m", 1},
      {"stacking", "PlbMainMenu", NAN, "SCORE :0", "Highest Building Length 15m", 0},
      {"tube_runner", "ZphHScore", 10000.f, "SCORE :10000", "Longest Flight 15000m", 4},
      {"sling_flight", "farthestDistance", 90, "SCORE :90", "Longest Flight 120m", 3},
      {"tree_shooter", "CurrentLevel", 5, "LEVEL :5", "Complete the target level 10", 1},
      {"runner", "Hlit", " +750 ", "SCORE : +750 ", "Maximum Running Distance 1000m", 3},
      {"runner", "Hlit", "750m", "SCORE :750m", "Maximum Running Distance 250m", 0},
      {"runner", "Hlit", std::string(500, '9'), "SCORE :" + std::string(500, '9'), "Maximum Running Distance 250m",
       0}};
  for (const Case& one : cases) {
    Seed([&] {
      // get_if gives null for the alternatives that are not held, so one of the three stores the
      // value with its own type.
      if (auto* whole = std::get_if<int>(&one.stored)) prefs::SetInt(one.key, *whole);
      if (auto* real = std::get_if<float>(&one.stored)) prefs::SetReal(one.key, *real);
      if (auto* text = std::get_if<std::string>(&one.stored)) prefs::SetText(one.key, *text);
    });
    StartInHub();
    Click("Scoreboard");
    Object& row = *FindObject(fmt::format("Row {}", one.game));
    EXPECT_EQ(row.Child("Best").Get<Text>().text, one.best);
    EXPECT_EQ(row.Child("Goal").Get<Text>().text, one.goal);
    // All five are checked, so a star left on beside the right one fails too.
    for (int star = 1; star <= 5; ++star)
      EXPECT_EQ(row.Child(fmt::format("Star{}", star)).IsOn(), star == one.star) << one.best;
  }
}

TEST_F(Hub, ThePanelsOpenTheirLinksAndQuit) {
  // Just applications 2 and 6 have links, so the click on OtherApp1 must open nothing.
  Configure(R"({"hub": {"storePage": "market://own", "developerPage": "market://all", "ratePage": "market://rate",
                        "socialPage": "https://social", "otherApps": {"2": "market://two", "6": "market://six"}}})");
  StartInHub();
  // The links must be opened in the order of these clicks. The last Quit opens the panel again, so
  // QuitYes can be pressed.
  for (const char* control :
       {"MoreGames", "StorePage", "OtherApp1", "OtherApp2", "MoreGamesClose", "About", "SocialPage", "OtherApp6",
        "AboutClose", "Quit", "DeveloperPage", "RateUs", "QuitNo", "Quit"})
    Click(control);
  EXPECT_THAT(Desktop::Get().opened, ElementsAre("market://own", "market://two", "https://social", "market://six",
                                                 "market://all", "market://rate"));
  Click("QuitYes");
  EXPECT_TRUE(driver->WantsToQuit());
}

TEST_F(Hub, APanelOpenedAgainAsItsAnimationIsStoppedIsWhollyThere) {
  StartInHub();
  Click("Quit");
  Click("QuitNo");
  // The second opening falls close to the end of the closing animation. If stopping that animation
  // touched the new opening, the panel would stay partly transparent.
  driver->Wait(0.9f);
  Click("Quit");
  driver->Wait(0.5f);
  EXPECT_EQ(FindObject("QuitPanel")->Get<Group>().alpha, 1);
}

TEST_F(Hub, TheRatePopupComesOnAboutOneEntryInFive) {
  StartInHub();
  int shown = 0;
  for (int entry = 0; entry < 100; ++entry) {
    LoadScene("TopMenu");
    driver->Wait(0.05f);
    // Click answers whether the button was there, so it both counts the popup and closes it before
    // the next entry.
    shown += driver->Click("RateGo");
    ASSERT_FALSE(driver->CanTap("RateGo"));
  }
  // A chance of one in five over 100 entries gives 20, with a standard deviation of 4.
  EXPECT_NEAR(shown, 20, 10);
}

TEST_F(Hub, APropTravelsAndTurnsAndJumpsBackOnArriving) {
  StartWith([](Object& scene) {
    auto& prop = scene.AddChild("Prop").Turned(0, 10, 0).Add<PropMovementScript>();
    prop.isMoving = prop.isRotating = true;
    prop.targetPosition = {6, 0, 0};
    prop.targetRotation = {0, 50, 0};
    prop.speed = 6;
  });
  Object& prop = *FindObject("Prop");
  driver->Wait(0.95f);
  // At 60 frames a second a speed of 6 is 0.1 a frame, so 5.8 means 58 frames. The turn goes from
  // 10 to 50 degrees in 40 of them and starts again, and the other 18 bring it to 28.
  EXPECT_NEAR(prop.Position().x, 5.8f, 0.01f);
  EXPECT_NEAR(prop.Angles().y, 28, 0.1f) << "a degree a frame, and back after forty";
  driver->Frame();
  EXPECT_EQ(prop.Position().x, 0);
}

TEST_F(Hub, BearsRandomInput) { ExpectToBearRandomInput(); }

}  // namespace
}  // namespace tapyard::hub
