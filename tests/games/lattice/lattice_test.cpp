/*
 * Plays the path drawing game on its real scenes and checks the board, the stars, the map and what
 * is stored. The Threnda fixture opens a level by placing it in the controller's static slot and
 * loading the Game scene; Trace then draws paths with a simulated finger. Rules of drawing are
 * tested on a tiny level written out below, while limits and completeness are tested on the
 * shipped levels. The controller's status tells the tests when a board is ready, solved or fully
 * celebrated, and they wait on it before they go on.
 */
#include "tests/players/lattice.h"

#include "games/lattice/level_map.h"
#include "games/lattice/panels.h"
#include "games/lattice/scenes/scenes.h"
#include "tests/support/game_test.h"

namespace tapyard::lattice {
namespace {

using Status = GameController::GameStatus;
using testing::ElementsAre;
using testing::IsEmpty;

// Two pairs, and a hole at the top right:
//   . B #
//   . . B
//   . . A
//   A . .
const std::string kSmallLevel = R"({"group":0,"w":3,"h":4,"holes":[[2,3]],"pairs":[)"
                                R"([[0,0],[0,1],[1,1],[1,0],[2,0],[2,1]],[[2,2],[1,2],[0,2],[0,3],[1,3]]]})";

class Threnda : public GameTest {
 protected:
  Threnda() : GameTest("lattice", Scenes(), MakePlayer) {}

  static GameController& Game() { return *GameController::instance(); }
  static bool Is(Status status) { return GameController::instance() && Game().gameStatus == status; }
  static const CoordList& PathOf(size_t pair) { return Game().gamingData.targetPoints[pair].lineLatticeCoords; }
  static LevelUI_Main& Map() { return *FindFirst<LevelUI_Main>(); }
  // Reads the stored best of group 0 only, so the argument runs from 0 to 29.
  static int Stars(int level) { return prefs::GetInt(fmt::format("StarCount:GroupID0LevelID{}", level)); }
  // Groups hold 30 levels: id 99 is level 9 of group 3, and id 539 is level 29 of group 17.
  static SharedLevel Shipped(int id) { return GameLevelManger::Shipped()->LevelFrom(id / 30, id % 30); }

  bool WaitFor(Status status) {
    return driver->WaitUntil([&] { return Is(status); });
  }
  void WaitForMap() {
    ASSERT_TRUE(WaitForScene("Levels"));
    driver->Wait(0.5f);
  }
  // The level has to be in the static slot before the scene loads, because the scene is given no
  // other hint of what to play.
  void Open(SharedLevel level) {
    *GameController::assetGameLevel = std::move(level);
    LoadScene("Game");
    driver->Frame();
    ASSERT_TRUE(WaitFor(Status::Gaming));
  }
  void OpenSmallLevel() {
    StartIn("Levels");
    SharedLevel level = GameLevelManger(kSmallLevel).LevelFrom(0, 0);
    // The manager was a temporary and is gone after the line above, while the shared level lives
    // on. Clearing the pointer keeps the level from reaching into a destroyed object.
    level->levelManager = nullptr;
    Open(level);
  }
  void Solve() {
    for (const CoordList& path : Game().gameLevel->solution) Trace(*driver, path);
  }
  // Icons live in the world and the map scrolls, so the place has to be worked out anew after each
  // movement.
  Vec2 IconPlace(size_t index) {
    const Object& icon = Map().levelIcons[index]->Owner();
    return ScreenPoint(icon, icon.Position());
  }
  void ExpectTenWonOnTheMap() {
    WaitForMap();
    // The map shows the levels up to the open one and 16 more. With ten won, levels 0 to 10 make
    // 11; a new player sees 1 + 16 = 17.
    ASSERT_EQ(Map().levelIcons.size(), 11u + 16);
    // Goes one past the open level, so that index 11 proves a locked icon stays closed.
    for (size_t index = 0; index < 12; ++index) {
      const LevelUI_LevelIcon& icon = *Map().levelIcons[index];
      EXPECT_EQ(icon.openUI->IsActive(), index <= 10) << index;
      for (const Ref<Sprite>& star : icon.stars)
        EXPECT_EQ(star->Owner().IsActive() && star->color == kWhite, index < 10) << index;
    }
    EXPECT_EQ(Map().playerIcon->Position(), Map().levelIcons[10]->Owner().Position());
  }
};

TEST_F(Threnda, ThePlayerWinsTenLevelsAndTheMapShowsThem) {
  StartAndEnter();
  ASSERT_TRUE(
      driver->PlayUntil([] { return Is(Status::LevelCompletions) && Game().gameLevel->levelID == 9; }, 200));
  Click("Map");
  ExpectTenWonOnTheMap();
  LeaveForHub();
  Enter();
  ExpectTenWonOnTheMap();
  StartAndEnter();
  ExpectTenWonOnTheMap();
}

TEST_F(Threnda, EveryLevelIsInViewUnlikeTheOthersAndWonByItsSolution) {
  StartIn("Levels");
  // Sets inside sets make the order of the pairs and the direction of a path irrelevant, so the
  // same puzzle written down differently still counts as a repeat.
  std::set<std::set<std::set<LatticeCoord>>> seen;
  for (SharedLevel level = Shipped(0); level; level = level->NextLevel()) {
    // One entry is added per level, so the size of the set is also the id expected next; a skipped
    // level shows at once.
    ASSERT_EQ(level->levelID, int(seen.size()));
    Open(level);
    std::set<std::set<LatticeCoord>> ends;
    for (const CoordList& path : level->solution) {
      ends.insert({path.front(), path.back()});
      // The inner parentheses keep the commas between the braces from splitting the macro's
      // argument.
      for (LatticeCoord cell : path) ASSERT_TRUE((Area{{100, 250}, {620, 1030}}.Contains(PlaceOf(cell))));
    }
    ASSERT_TRUE(seen.insert(ends).second) << level->levelID;
    Solve();
    ASSERT_TRUE(Is(Status::GameOver)) << level->levelID;
  }
  EXPECT_EQ(seen.size(), 540u);
}

TEST_F(Threnda, PathsGrowAreCutAndShrink) {
  struct Case {
    const char* name;
    std::vector<CoordList> touches;
    // The paths expected for the first and second pair once the touches have been traced in order.
    CoordList a, b;
  };
  const CoordList a{{0, 0}, {1, 0}, {1, 1}}, joined{{0, 0}, {1, 0}, {2, 0}, {2, 1}},
      b{{2, 2}, {1, 2}, {0, 2}, {0, 3}};
  // In the crossing case the first pair runs down into (0,2), which the second pair holds, and the
  // second keeps just the cells before it, (2,2) and (1,2). In the jump case (1,2) is not next to
  // (0,0), so the second pair is still cut there but the first gains no cell.
  const Case cases[] = {
      {"the other end starts afresh", {a, {{2, 1}}}, {{2, 1}}, {}},
      {"the middle takes hold", {a, {{1, 0}, {2, 0}}}, {{0, 0}, {1, 0}, {2, 0}}, {}},
      {"a crossing cuts", {b, {{0, 0}, {0, 1}, {0, 2}}}, {{0, 0}, {0, 1}, {0, 2}}, {{2, 2}, {1, 2}}},
      {"a jump cuts and adds nothing", {b, {{0, 0}, {1, 2}}}, {{0, 0}}, {{2, 2}}},
      {"a strange end is refused", {b, {{2, 1}, {2, 2}}}, {{2, 1}}, b},
      {"a joined path does not grow", {{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}}}, joined, {}},
      {"a joined path shrinks", {{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 0}}}, {{0, 0}, {1, 0}, {2, 0}}, {}},
      {"an empty cell draws nothing", {{{1, 0}, {0, 0}, {0, 1}}}, {}, {}}};
  for (const Case& one : cases) {
    // Each case gets a new board, or paths left by the one before would change its result.
    OpenSmallLevel();
    for (const CoordList& touch : one.touches) Trace(*driver, touch);
    EXPECT_EQ(PathOf(0), one.a) << one.name;
    EXPECT_EQ(PathOf(1), one.b) << one.name;
  }
}

TEST_F(Threnda, JoinedPairsThatLeaveCrystalsMarkThemUntilTheNextPress) {
  auto marked = [] {
    CoordList cells;
    for (Game_LatticeGUI* view : FindAll<Game_LatticeGUI>())
      if (view->exclamationIcon->IsOn()) cells.push_back(view->lattice.Coord());
    return cells;
  };
  OpenSmallLevel();
  Trace(*driver, {{0, 0}, {1, 0}, {2, 0}, {2, 1}});
  // One joined pair is not enough for marks; they appear when both are joined and cells are still
  // empty.
  EXPECT_THAT(marked(), IsEmpty());
  Trace(*driver, Game().gameLevel->solution[1]);
  EXPECT_EQ(marked(), (CoordList{{0, 1}, {1, 1}}));
  // The level has 12 cells less one hole and four ends, which leaves 7 crystals. The short first
  // path crosses 2 of them and the second 3, hence 5 of 7.
  EXPECT_TRUE(Is(Status::Gaming) && driver->Shows("5/7") && driver->Shows("2/2"));
  driver->Press(PlaceOf({0, 1}));
  EXPECT_THAT(marked(), IsEmpty());
}

TEST_F(Threnda, TheNotesRiseAndFallUntilSoundIsSwitchedOff) {
  const CoordList snake{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 2}, {1, 2}};
  OpenSmallLevel();
  // With three notes the scale turns round twice within the six cells of the snake: up to 2, down
  // to 0 and up again.
  Game().gameAudioSetting.linkAudio.resize(3);
  Heard();
  Trace(*driver, snake);
  EXPECT_THAT(Heard(), ElementsAre("lattice/link_0", "lattice/link_1", "lattice/link_2", "lattice/link_1",
                                   "lattice/link_0", "lattice/link_1"));
  Click("Pause");
  Click("Sound");
  OpenSmallLevel();
  Solve();
  // Long enough for sounds that come after the win to be caught too.
  driver->Wait(5);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Threnda, TimeDecidesTheStarsAndOnlyTheBestAreKept) {
  struct Case {
    int level;
    float wait;
    int stars;
  };
  StartIn("Levels");
  // The limits change with the level: 28 on level 29 still earns three stars, but 20 on level 30
  // earns two. The other ids stand in the same way on both sides of such a change, at 99 and 100
  // and at 499 and 500.
  for (Case one : {Case{29, 28, 3},
                   {29, 58, 2},
                   {29, 60, 1},
                   {30, 20, 2},
                   {99, 18, 3},
                   {99, 45, 1},
                   {100, 12, 2},
                   {499, 10, 3},
                   {499, 38, 2},
                   {500, 10, 2},
                   {500, 30, 1}}) {
    Open(Shipped(one.level));
    driver->Wait(one.wait);
    driver->Frame();
    const auto& stars = GameGUI_GamingUI::instance()->stars;
    // The stars shown during play must already agree with the count awarded at the end.
    EXPECT_EQ(std::count_if(stars.begin(), stars.end(), [](auto& star) { return star->IsOn(); }), one.stars);
    Solve();
    ASSERT_TRUE(WaitFor(Status::LevelCompletions));
    EXPECT_EQ(Game().gamingData.starCount, one.stars) << one.level << " after " << one.wait;
  }
  // Level 29 was won with 3, then 2, then 1 star, and the later wins must not lower the record. It
  // is the last of its group, so its win opens the first level of the next.
  EXPECT_EQ(Stars(29), 3);
  EXPECT_EQ(prefs::GetText("LevelUnlock:GroupID1LevelID0"), "True");
}

TEST_F(Threnda, AQuickPlayerEarnsThreeStarsOnTheLastLevelAndGoesOnToTheFirst) {
  StartIn("Levels");
  Open(Shipped(539));
  ASSERT_TRUE(driver->PlayUntil([] { return Is(Status::LevelCompletions); }, 30));
  EXPECT_EQ(Game().gamingData.starCount, 3);
  // The last level has no next one, as the walk over the shipped levels relies on, so the game has
  // to start over at level 0 by itself.
  EXPECT_TRUE(driver->PlayUntil([] { return Is(Status::Gaming) && Game().gameLevel->levelID == 0; }, 10));
}

TEST_F(Threnda, LeavingDuringTheCelebrationKeepsTheUnlockAndASlowWinKeepsTheBest) {
  Seed([] { prefs::SetInt("StarCount:GroupID0LevelID0", 3); });
  StartIn("Game");
  ASSERT_TRUE(WaitFor(Status::Gaming));
  // Slow enough to lose a star, so the 3 stored beforehand is put at risk.
  driver->Wait(31);
  Solve();
  // Leaves straight after the last path, without waiting for the celebration, so the unlock must
  // have been stored by then.
  LeaveForHub();
  EXPECT_EQ(Stars(0), 3);
  EXPECT_EQ(prefs::GetText("LevelUnlock:GroupID0LevelID1"), "True");
}

TEST_F(Threnda, PanelsHoldTheClockOrTheFingerAndLeadOut) {
  OpenSmallLevel();
  Click("Home");
  // Drawn while the exit panel is up; the check further down that the path is empty shows that the
  // panel took the finger.
  Trace(*driver, {{0, 0}, {1, 0}});
  Click("ExitNo");
  Click("Pause");
  int time = Game().gamingData.gameTime;
  driver->Wait(5);
  Click("Resume");
  EXPECT_NEAR(Game().gamingData.gameTime, time, 10);
  EXPECT_THAT(PathOf(0), IsEmpty());
  for (auto [button, scene] : {std::pair("Map", "Levels"), {"AllGames", "TopMenu"}}) {
    OpenSmallLevel();
    Click("Pause");
    Click(button);
    EXPECT_TRUE(WaitForScene(scene));
    // A pause left from its own menu must not leave time stopped for the next scene.
    EXPECT_EQ(TimeScale(), 1);
  }
}

TEST_F(Threnda, RestartsGiveAFreshBoardAndLeaveNothingBehind) {
  OpenSmallLevel();
  std::vector<int> counts;
  for (int round = 0; round < 20; ++round) {
    Trace(*driver, {{0, 0}, {1, 0}});
    Click("Pause");
    Click("Restart");
    // Waiting for the loading status first proves that the board was rebuilt; the Gaming status
    // alone could still be that of the old one.
    ASSERT_TRUE(WaitFor(Status::LoadGround) && WaitFor(Status::Gaming));
    EXPECT_THAT(PathOf(0), IsEmpty());
    counts.push_back(CountObjects());
  }
  EXPECT_THAT(counts, testing::Each(counts.front()));
}

TEST_F(Threnda, TheMapScrollsWithinItsRangeAndOpensOnlyATappedOpenLevel) {
  StartIn("ThrendaInit");
  WaitForMap();
  driver->Tap(IconPlace(1));
  // The drag starts on an open level, which a tap would have started, and must count as scrolling.
  driver->Drag(IconPlace(0), IconPlace(0) - Vec2(0, 100), 10);
  // Far more movement than the map has room for, so the camera must come to rest at the end of its
  // range.
  for (int swipe = 0; swipe < 12; ++swipe) driver->Drag({20, 1000}, {20, 300});
  driver->Wait(2);
  ASSERT_EQ(ActiveScene().name, "Levels");
  EXPECT_NEAR(Camera::Main()->Owner().Position().z, Map().levelIcons[10]->Owner().Position().z + 9.9f, 0.1f);
  EXPECT_FALSE(Map().levelIcons[0]->Owner().IsOn());
  // The open level is now out of sight, and the player has to be able to get back to it.
  EXPECT_TRUE(driver->PlayUntil([] { return Is(Status::Gaming); }, 20));
}

TEST_F(Threnda, ABrokenLineKeepsItsPlaceAndBarsNoOne) {
  StartIn("Levels");
  std::string lines = ReadAsset("lattice/levels.jsonl"), broken;
  std::istringstream stream(lines);
  const std::map<int, std::string> damage{{0, ""},
                                          {2, R"({"group":0,"w":1e99,"h":5,"pairs":[]})"},
                                          {3, R"({"group":0,"w":3,"h":2,"pairs":[[[0,0],[1,0],[2,0]]]})"},
                                          {29, "[1]"},
                                          {30, "{\"gro"}};
  int number = 0;
  for (std::string line; std::getline(stream, line); ++number)
    broken += (damage.contains(number) ? damage.at(number) : line) + "\n";
  // The capture has to begin before the levels are read, since the constructor is what writes the
  // message.
  testing::internal::CaptureStderr();
  GameLevelManger levels(broken);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("level line 31 is broken"));
  EXPECT_TRUE(levels.groups[0].GetLevel(1)->isUnlock());
  EXPECT_EQ(levels.groups[0].GetLevel(1)->NextLevel()->levelID, 4);
  SharedLevel after = levels.groups[0].GetLevel(28)->NextLevel();
  EXPECT_EQ(std::tuple(after->levelID, after->myGroupID, after->levelInGroupID), std::tuple(31, 1, 1));
}

TEST_F(Threnda, AShortMapTakesItsRangeFromItsLastIcon) {
  StartWith([](Object& scene) {
    BuildMap(scene);
    scene.FirstBelow<LevelUI_Main>()->levelManger =
        std::make_shared<GameLevelManger>(kSmallLevel + "\n" + kSmallLevel);
  });
  // Two levels give two icons, so index 1 is the last one and sets the end of the range.
  EXPECT_FLOAT_EQ(Map().cloudMask->Position().z, Map().levelIcons.at(1)->Owner().Position().z + 16);
}

TEST_F(Threnda, StrangeStoredValuesDoNotStopPlay) {
  Seed([] {
    prefs::SetInt("StarCount:GroupID0LevelID0", -7);
    prefs::SetInt("StarCount:GroupID0LevelID1", std::numeric_limits<int>::max());
    prefs::SetText("LevelUnlock:GroupID0LevelID1", "true");
    prefs::SetInt("LevelUnlock:GroupID0LevelID2", 1);
    prefs::SetInt("AudionSetting_SoundOff", 1);
  });
  StartAndEnter();
  // One open level and 16 more: the lower case "true" does not unlock level 1, nor does a number
  // stored for level 2.
  EXPECT_EQ(Map().levelIcons.size(), 17u);
  // The huge stored count is read as the most a level can have.
  EXPECT_EQ(Map().levelIcons[1]->gameLevel->starCount(), 3);
  ASSERT_TRUE(driver->PlayUntil([] { return Is(Status::LevelCompletions); }, 30));
  EXPECT_EQ(Stars(0), 3);
  EXPECT_THAT(Heard(), testing::Contains("lattice/star"));
}

TEST_F(Threnda, AnInterstitialFollowsSomeWins) {
  UseAllAdverts();
  OpenSmallLevel();
  int shown = 0;
  for (int round = 0; round < 20; ++round) {
    Open(Game().gameLevel);
    Solve();
    driver->Wait(1);
    shown += driver->CloseSheet();
    ASSERT_TRUE(WaitFor(Status::LevelCompletions));
  }
  // Showing an advert is partly chance, so anything from 4 to 16 in 20 wins will do; the bool from
  // CloseSheet adds one for each advert closed.
  EXPECT_NEAR(shown, 10, 6);
}

TEST_F(Threnda, BearsRandomInput) { ExpectToBearRandomInput(); }

}  // namespace
}  // namespace tapyard::lattice
