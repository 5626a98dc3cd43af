/*
 * Plays the block puzzle and its level editor through the driver, and checks the level files, the
 * board, the panels and the stored progress. Blocks are addressed by grid cells: At turns a cell
 * into a point on the screen for a drag, and CellOf reads back where a block of the board has come
 * to rest. StartPlaying with a list of blocks swaps the level for a small known one through the
 * shared Data. Panels slide and lock the input meanwhile, so the waits after clicks are part of
 * what is tested.
 */
#include "games/sliding_block/audio_root.h"
#include "games/sliding_block/editor.h"
#include "games/sliding_block/game_manager.h"
#include "games/sliding_block/localisation.h"
#include "games/sliding_block/scenes/scenes.h"
#include "games/sliding_block/utilities.h"
#include "platform/services/links.h"
#include "tests/support/game_test.h"
#include "tools/sliding_block_levels/solver.h"

namespace tapyard::sliding_block {

std::unique_ptr<tools::Player> MakePlayer();

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The target, a long block across its way, and a short one above it.
const Blocks kSmallJam{{0, 2, 2, 1}, {3, 1, 1, 3}, {0, 4, 2, 1}};
// The target can leave at once, for tests that are about winning and not about solving.
const Blocks kOpenWay{{0, 2, 2, 1}};

class SlidingBlock : public GameTest {
 protected:
  SlidingBlock() : GameTest("sliding_block", Scenes(), MakePlayer) {}

  static Vec2 OnScreen(Vec3 point) { return Vec2(Camera::Main()->WorldToScreen(point)); }
  // The half added to both coordinates leads to the middle of the cell, so that a press lands on
  // the block and not on its edge.
  static Vec2 At(Vec2 cell) { return OnScreen(Data().CornerOf(cell + 0.5f)); }
  static Object& Board() { return *Ref(FindObject("gridContainer")); }
  // The children of the board stand in the order of the level's blocks, so block 0 is the target.
  static Cell CellOf(int block) { return Data().CellAt(Board().Child(block).Position()); }

  // The default wait outlasts a panel's slide; tests that want to act during one pass a shorter
  // time.
  void ClickAndWait(const std::string& control, float seconds = 1.1f) {
    Click(control);
    driver->Wait(seconds);
  }

  void OpenLevels(const std::string& difficulty = "btneasy") {
    ClickAndWait("btnStart");
    ClickAndWait(difficulty);
  }

  void StartPlaying() {
    StartIn("Qal_Start");
    OpenLevels();
    ClickAndWait("confirm");
  }

  // Every board of this run is made of these blocks.
  void StartPlaying(const Blocks& blocks) {
    StartPlaying();
    // The normal level is already open; these two lines only take effect when the retry below
    // builds the board again.
    Data().isTesting = true;
    Data().testData = ParseLevel(BlockLevel{blocks, {6, 2}, 6, 6}.Line());
    ClickAndWait("btnRetry", 0.1f);
  }

  void Slide(Vec2 from, Vec2 to) {
    driver->Drag(At(from), At(to));
    driver->Wait(0.3f);
  }

  void Win(float seconds = 4) {
    // Five cells are more than the four that the target has room for, so the drag also reaches the
    // end if it is cut short there.
    Slide({0, 2}, {5, 2});
    driver->Wait(seconds);
  }

  void DoubleTap(const std::string& control) {
    Click(control);
    // The second tap goes to the same point whether or not the control is still there, as a hasty
    // finger's would.
    driver->Tap(Finger().position);
    driver->Wait(0.6f);
  }

  // Drags a block of the editor so that its origin comes to that cell.
  void Drop(const std::string& name, Cell cell) {
    Qal_LevelEditor& editor = *FindFirst<Qal_LevelEditor>();
    Vec3 corner = editor.chessBoard->Position() + Vec3(Vec2(cell) * editor.CellSize(), 0);
    // The same 10 are added at both ends, so the block is gripped inside its corner and still
    // moves by exactly the distance between the two corners.
    driver->Drag(OnScreen(FindObject(name)->Position()) + 10.f, OnScreen(corner) + 10.f);
  }

  static std::string Output() { return FindFirst<InputField>()->text; }
};

TEST_F(SlidingBlock, AllLevelsAreDifferentSolvableAndRisingInLength) {
  // The fewest and the most moves that the shortest solution may take, for each difficulty in
  // turn.
  constexpr std::pair<size_t, size_t> kMoves[] = {{3, 7}, {8, 12}, {13, 18}, {19, 25}, {26, 99}};
  std::set<Blocks> seen;
  for (int difficulty = 0; auto [fewest, most] : kMoves) {
    std::vector<std::string> lines =
        SplitLines(ReadAsset(fmt::format("sliding_block/cratejam/{}.txt", difficulty++)));
    // Fifty levels and the empty rest behind the last line break, which is dropped next.
    ASSERT_EQ(lines.size(), 51u);
    lines.pop_back();
    for (const std::string& line : lines) {
      LevelObject level = ParseLevel(line).value();
      CellGrid grid({6, 6});
      for (const BlockNode& block : level.b) {
        // Each block is marked in the grid once it has passed, so a later one that overlaps it or
        // sticks out finds no room.
        ASSERT_TRUE(grid.HasRoom({block.x, block.y}, {block.w, block.h})) << line;
        grid.Fill({block.x, block.y}, {block.w, block.h}, 1);
      }
      EXPECT_TRUE(level.w == 6 && level.h == 6 && level.e == Vec2(6, level.b[0].y) && level.b[0].w == 2) << line;
      size_t moves = Solve(level.b).size();
      // The lower bound moves along with the levels: after one of 5 moves, the next may take 5 or
      // 6 but not 4.
      EXPECT_TRUE(moves >= std::exchange(fewest, moves) && moves <= most) << moves << " moves: " << line;
      // Sorting makes two boards equal that differ only in the order of their blocks. It comes
      // last because the checks above rely on the target being first.
      std::sort(level.b.begin(), level.b.end());
      EXPECT_TRUE(seen.insert(level.b).second) << line;
    }
  }
}

TEST_F(SlidingBlock, ThePlayerWinsFiveLevelsOfEachDifficultyAndTheyStaySolved) {
  StartAndEnter();
  // Five difficulties with five levels each make 25.
  ASSERT_TRUE(driver->PlayUntil([] { return Data().bestScore == 25; }, 600));
  LeaveForHub();
  Enter();
  OpenLevels();
  EXPECT_THAT(Mixer::Get().AudibleMusic(), ElementsAre("sliding_block/bgmusic"));
  // Leaving for the hub and coming back must not leave a second music object behind.
  EXPECT_EQ(FindAll<Qal_musicScript>().size(), 1u);
  EXPECT_LE(FindFirst<Qal_musicScript>()->Owner().AllBelow<AudioSource>().size(), 32u);

  // From here on the progress can only come from what was stored.
  StartAndEnter();
  OpenLevels("btnexpert");
  EXPECT_THAT(Data().levelPass, testing::Each(5));
  EXPECT_EQ(Data().bestScore, 25);
  // Difficulty and level are both counted from zero in the key, so this is the fifth level of the
  // last difficulty.
  EXPECT_EQ(prefs::GetInt("cratejam_4_4"), 1);
  EXPECT_NE(FindObject("level5/Face")->Get<Image>().color, FindObject("level6/Face")->Get<Image>().color);
  // Five levels are solved, so the sixth is open and the seventh is not.
  ClickAndWait("level7");
  EXPECT_FALSE(FindObject("gridContainer")) << "it is locked";
  ClickAndWait("level6");
  EXPECT_TRUE(FindObject("gridContainer") && driver->Shows("6"));
}

TEST_F(SlidingBlock, BlocksKeepToTheirFreeCellsAndSnapToTheNearest) {
  StartPlaying(kSmallJam);
  // The target moves only along its row and stops before the long block in column 3, so its two
  // cells end at 1 and 2.
  Slide({0, 2}, {5, 4});
  EXPECT_EQ(CellOf(0), Cell(1, 2));
  // A drag of 0.4 cells falls back to the start, while the one of 1.6 goes on to cell 2.
  Slide({0, 4}, {0.4f, 4});
  EXPECT_EQ(Board().Child(2).Position(), Data().CornerOf({0, 4}));
  Slide({0, 4}, {1.6f, 4});
  EXPECT_NEAR(Board().Child(2).Position().x, Data().CornerOf({2, 4}).x, 1e-4f);
  Slide({3, 1}, {3, 5});
  EXPECT_EQ(CellOf(1), Cell(3, 1)) << "the short block is above it now";
  // The short block makes way to the right, the long one then goes up to rows 3 to 5, and row 2 is
  // free for the target.
  Slide({2, 4}, {5, 4});
  Slide({3, 1}, {3, 5});
  // At 3 the target covers columns 3 and 4. It has won only when it reaches the edge in column 5.
  Slide({1, 2}, {3, 2});
  EXPECT_FALSE(Data().isLock) << "one cell short";
  Slide({3, 2}, {4, 2});
  EXPECT_TRUE(driver->WaitUntil([] { return Data().isWin; }, 2));
}

TEST_F(SlidingBlock, APressUnderTheLockMovesNothingWhenTheLockClears) {
  StartPlaying(kSmallJam);
  Slide({0, 4}, {4, 4});
  Slide({3, 1}, {3, 3});
  // The long block now stands across row 4, so the short one cannot come back.
  Slide({4, 4}, {0, 4});
  ClickAndWait("btnTip", 0.3f);
  // Closing the hint panel keeps the lock for a moment, and the press falls into that moment.
  driver->Key("Escape");
  driver->Press(At({3, 3}));
  driver->Wait(0.4f);
  ASSERT_FALSE(Data().isLock);
  // The finger is still down when the lock has gone. As the press began under it, this move must
  // not take the block along.
  driver->Move(At({3, 0}));
  driver->Release();
  EXPECT_EQ(CellOf(1), Cell(3, 3));
}

TEST_F(SlidingBlock, TheWinPanelActsOnlyWhenItReallyCloses) {
  // Level 49 comes next, so one win leads to the last level of the difficulty.
  Seed([] { prefs::SetInt("levelPassed0", 48); });
  StartPlaying(kOpenWay);
  Win();
  EXPECT_FALSE(driver->CanTap("btnBack"));
  // The second tap must neither act again nor disturb the next level.
  DoubleTap("btnConti");
  EXPECT_TRUE(driver->Shows("50"));

  // On the last level there is nothing to continue to, and the panel offers btnBack instead. The
  // shorter wait makes that click arrive while the panel is still opening.
  Win(3.2f);
  EXPECT_FALSE(driver->CanTap("btnConti"));
  ClickAndWait("btnBack");
  ClickAndWait("btnRetry");
  ASSERT_EQ(CellOf(0), Cell(0, 2)) << "OK came while the panel opened";

  Win();
  ClickAndWait("btnBack");
  EXPECT_GT(CellOf(0).x, 5) << "the finished board stays";
  ClickAndWait("btnRetry");
  Win();
  // This time the retry comes without an OK before it; the one given after the previous win must
  // have no effect here.
  ClickAndWait("btnRetry");
  EXPECT_EQ(CellOf(0), Cell(0, 2)) << "an earlier OK is forgotten";
  // The last level was won three times, but the count stops at the number of levels.
  EXPECT_EQ(prefs::GetInt("levelPassed0"), 50);
}

TEST_F(SlidingBlock, AHintIsSpentOnceAndOnlyForABlock) {
  auto useHint = [this](const std::string& label) {
    ClickAndWait("btnTip", 0.3f);
    EXPECT_THAT(driver->Texts(), testing::Contains(testing::EndsWith(label)));
    // The quick second tap must not spend another hint.
    DoubleTap("btnYes");
    // Until a hint is spent nothing need be stored, and 3 stands for that.
    return prefs::GetInt("tipRemain", 3);
  };
  StartPlaying(kOpenWay);
  // Nothing bars the target's way, so the hint is not spent.
  EXPECT_EQ(useHint("\u00a03"), 3);
  StartPlaying(kSmallJam);
  EXPECT_EQ(useHint("\u00a03"), 2);
  // One hint has opened the way: the target gets to column 3, where the long block stood.
  Slide({0, 2}, {3, 2});
  EXPECT_EQ(CellOf(0), Cell(3, 2));
  EXPECT_EQ(useHint("\u00a02"), 1);
  EXPECT_FALSE(driver->CanTap("btnTip"));
  ClickAndWait("btnRetry");
  EXPECT_EQ(useHint("\u00a01"), 0);
  EXPECT_EQ(useHint("no hints left."), 0);
  EXPECT_EQ(Board().ChildCount(), 3);
}

TEST_F(SlidingBlock, TheBackKeyGoesOnePanelBackAndLeavesOtherScenesAlone) {
  StartPlaying();
  // Each control belongs to the panel that one more press of the key should bring back: the
  // levels, the difficulties, the main menu.
  for (const char* control : {"confirm", "btneasy", "btnStart"}) {
    driver->Key("Escape");
    driver->Wait(1.5f);
    EXPECT_TRUE(driver->CanTap(control)) << control;
  }
  LeaveForHub();
  // A stopped clock shows whether the game still reacts to the key after it has been left.
  SetTimeScale(0);
  driver->Key("Escape");
  EXPECT_EQ(TimeScale(), 0);
}

TEST_F(SlidingBlock, TapsDuringSlidesLeaveOnePanelInView) {
  StartIn("Qal_Start");
  ClickAndWait("btnStart");
  Click("btneasy");
  // The click comes right after the one before, while the level panel is still sliding in.
  ClickAndWait("confirm", 0.7f);
  EXPECT_TRUE(Data().isLock);
  driver->Wait(0.4f);
  ClickAndWait("btnLevels", 0.8f);
  ClickAndWait("confirm");
  // The two controls belong to different panels; exactly one may be tapped, neither both nor none.
  EXPECT_NE(driver->CanTap("confirm"), driver->CanTap("btnLevels"));
}

TEST_F(SlidingBlock, ContinueActsEvenDuringASlide) {
  StartPlaying();
  // Half a second is less than the slide takes, so the next click arrives while the input is
  // locked.
  ClickAndWait("btnLevels", 0.5f);
  EXPECT_TRUE(Data().isLock);
  ClickAndWait("confirm", 1.2f);
  EXPECT_TRUE(driver->CanTap("btnLevels") && !driver->CanTap("confirm"));
  EXPECT_FALSE(Data().isLock);
  EXPECT_GT(Board().ChildCount(), 0);
}

TEST_F(SlidingBlock, TheSwitchesSilenceAndAreKept) {
  StartIn("Qal_Start");
  ClickAndWait("ToggleMusic");
  ClickAndWait("ToggleSfx");
  // The switches are turned off before this start and not touched after it, so the silence below
  // comes from the stored setting.
  StartIn("Qal_Start");
  ClickAndWait("btnMore");
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_THAT(Mixer::Get().AudibleMusic(), IsEmpty());
  ClickAndWait("ToggleMusic");
  ClickAndWait("ToggleSfx");
  ClickAndWait("btnGC");
  EXPECT_THAT(Heard(), testing::Not(IsEmpty()));
  Click("LeaderboardClose");
  driver->Wait(0.2f);
  EXPECT_THAT(Mixer::Get().AudibleMusic(), ElementsAre("sliding_block/bgmusic"));
}

TEST_F(SlidingBlock, InterstitialsFollowSomeWins) {
  UseAllAdverts();
  StartPlaying(kOpenWay);
  int shown = 0;
  for (int win = 0; win < 15; ++win) {
    // The wait is split so that an advert can be closed between the win and the panel; together
    // both parts are as long as the usual wait.
    Win(2);
    shown += driver->CloseSheet();
    driver->Wait(2.1f);
    ClickAndWait("btnConti", 0.5f);
  }
  // Both ends matter: adverts must come more than once in 15 wins, but not after nearly every one.
  EXPECT_THAT(shown, testing::AllOf(testing::Gt(1), testing::Lt(11)));
}

TEST_F(SlidingBlock, ABrokenLineIsLoggedAndThePlayerCanGoBack) {
  // The second block would reach from column 5 to column 7 in a grid of six.
  StartPlaying({{0, 2, 2, 1}, {5, 0, 3, 1}});
  testing::internal::CaptureStderr();
  ClickAndWait("btnRetry");
  Data().cLevel = 50;
  ClickAndWait("btnRetry");
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::AllOf(HasSubstr("difficulty 0, line 1:"), HasSubstr("difficulty 0, line 51:")));
  ClickAndWait("btnLevels", 1.5f);
  EXPECT_TRUE(driver->CanTap("confirm"));
}

TEST_F(SlidingBlock, OddLinesReadAsFarAsTheyCan) {
  // Without a complete object there is no level at all.
  for (const char* line : {"", "[1]", R"({"w":)"}) EXPECT_FALSE(ParseLevel(line)) << line;
  // Wrong or absent parts read as zero: the text for h, the number for e, the block's lost y. The
  // 7 among the blocks becomes an empty block, and the carriage return at the end does no harm.
  LevelObject level = ParseLevel(R"({"w":6,"h":"six","e":3,"b":[{"x":1,"w":2,"h":2},7]})"
                                 "\r")
                          .value();
  EXPECT_TRUE(level.w == 6 && level.h == 0 && level.e == Vec2(0));
  EXPECT_EQ(level.b, (Blocks{{1, 0, 2, 2}, {}}));
  EXPECT_EQ(KindOf({2, 2, 0, 0}, true), 2);
}

TEST_F(SlidingBlock, StrangeStoredValuesDoNotStopPlay) {
  for (int value : {-7, std::numeric_limits<int>::max()}) {
    Seed([value] {
      for (const char* key : {"levelPassed0", "tipRemain", "sound", "sfx", "cratejam_0_0"})
        prefs::SetInt(key, value);
      prefs::SetText("levelPassed1", "many");
    });
    StartPlaying(kOpenWay);
    // The stored count is brought into the range of the levels: -7 opens the first and the largest
    // int the last of fifty, index 49.
    EXPECT_EQ(Data().cLevel, value < 0 ? 0 : 49);
    Win();
    EXPECT_TRUE(driver->Shows("Level complete!"));
  }
}

TEST_F(SlidingBlock, ALevelDrawnInTheEditorIsCopiedAndPlayedButNeverStored) {
  const std::string line =
      R"({"b":[{"x":0,"y":2,"w":2,"h":1},{"x":5,"y":3,"w":1,"h":3}],"e":{"x":6,"y":2},"w":6,"h":6})";
  StartIn("Qal_LevelEditor");
  EXPECT_EQ(Output(), "") << "nothing is written before the grid changes";
  // Taking a row away and adding it again brings the grid back to six but counts as a change.
  Click("Minus");
  Click("Plus");
  Drop("blocks5", {5, 3});
  Click("Play");
  // A block that is not the start block does not make a level that can be played.
  EXPECT_EQ(Output(), "level map is empty or without the startBlock");
  Drop("blocks1", {1, 2});
  // The block already placed goes by the name new_blocks1 and can be moved on, here from column 1
  // to column 0.
  Drop("new_blocks1", {0, 2});
  Drop("blocks1", {0, 0});
  Drop("blocks4", {4, 0});
  Drop("blocks3", {1, 1});
  Click("JsonField");
  driver->Key("Copy");
  // None of the last three blocks may appear. The start block comes first in the line although it
  // was placed after the other one.
  EXPECT_EQ(Desktop::Get().clipboard, line) << "a second start block, one sticking out and one on another";

  ClickAndWait("Play");
  Win();
  EXPECT_EQ(FindObject("testCube")->Get<MeshRenderer>().material->color, Hex(0xff0000));
  // A tap on the cube builds the test level again, so the target is back at its start.
  driver->Tap(OnScreen(FindObject("testCube")->Position()));
  EXPECT_EQ(CellOf(0), Cell(0, 2));
  EXPECT_FALSE(prefs::Has("levelPassed0"));

  LeaveForHub();
  Enter();
  OpenLevels();
  ClickAndWait("confirm");
  // The drawn level has two blocks, so more than three can only be a level of the game.
  EXPECT_GT(Board().ChildCount(), 3) << "the test level ended with the editor";
}

TEST_F(SlidingBlock, TheOtherScreensRunAloneAndLeadToTheMainMenu) {
  // The game scene is started directly, without the menus that usually choose a level first.
  StartIn("Qal_Game");
  ClickAndWait("btnLevels");
  ClickAndWait("btnMainMenu");
  OpenLevels();
  ClickAndWait("level1");
  ClickAndWait("btnTitle");
  EXPECT_TRUE(driver->CanTap("btnStart"));
}

TEST_F(SlidingBlock, LanguageTablesFeedTheLabels) {
  StartWith([](Object& scene) {
    // The first "=" parts key and text, blanks and the carriage return around them go, and the
    // written \n becomes a line break. A line without "=" gives no entry, so Get returns the key
    // itself.
    scene.AddChild("Texts").Add<Qal_Localization>().languages = {{"one", "note\n a = b = c \r\nd=e\\nf"},
                                                                 {"two", "a=z"}};
    Keyed(AddLabel(scene, "Label", "", {}).Owner(), "a");
  });
  EXPECT_EQ(CaptionOf(*FindObject("Label")), "b = c");
  EXPECT_EQ(Qal_Localization::Get("d"), "e\nf");
  EXPECT_EQ(Qal_Localization::Get("note"), "note");
  // Languages are counted from zero: 1 is the second table, and 2 does not exist and must change
  // nothing.
  for (int id : {1, 2}) Qal_Localization::Instance()->SetLanguage(id);
  EXPECT_EQ(CaptionOf(*FindObject("Label")), "z");
}

TEST_F(SlidingBlock, TheFingerPushesBodiesAndDragsTheCameraWithinItsMap) {
  StartWith([](Object& scene) {
    Object& camera = scene.AddChild("Camera").At(0, 0, -10);
    camera.Add<Camera>().orthographic = true;
    camera.Add<Qal_CameraControls>().dragAxes = DragAxes::y;
    Object& ball = scene.AddChild("Ball").At(1, 0);
    // Without gravity, the velocity checked below comes from the push alone.
    ball.Add<Body2D>().gravityScale = 0;
    auto& push = ball.Add<Qal_Explosion>();
    push.Power = 6;
    push.Radius = 2;
  });
  // The drag goes sideways as well as down, but the camera may move only along y, so its x stays
  // 0.
  driver->Drag(kScreenSize / 2.f, Vec2(0));
  EXPECT_NEAR(FindFirst<Body2D>()->velocity.x, 5, 0.01f);
  EXPECT_EQ(Camera::Main()->Owner().Position(), Vec3(0, 5, -10));
}

TEST_F(SlidingBlock, SegmentsCrossAsSeenFromAbove) {
  Vec3 point;
  // The results in turn: 0 for parallel segments, -1 for one that ends before it reaches the
  // other, 1 for a crossing. Height is ignored, so the 7 in the third case does not matter.
  EXPECT_EQ(Qal_Util::GetIntersection({0, 0, 0}, {2, 0, 2}, {0, 0, 1}, {2, 0, 3}, point), 0);
  EXPECT_EQ(Qal_Util::GetIntersection({0, 0, 0}, {2, 0, 2}, {0, 0, 2}, {0.5f, 0, 1.5f}, point), -1);
  EXPECT_EQ(Qal_Util::GetIntersection({0, 7, 0}, {2, 0, 2}, {0, 0, 2}, {2, 0, 0}, point), 1);
  EXPECT_EQ(point, Vec3(1, 0, 1));
}

TEST_F(SlidingBlock, RestartsLeaveNothingBehind) {
  StartPlaying();
  // The count is taken after the first board is up, so the rebuilt boards are compared with one
  // like them.
  int first = CountObjects();
  for (int round = 0; round < 20; ++round) ClickAndWait("btnRetry", 0.1f);
  EXPECT_EQ(CountObjects(), first);
}

TEST_F(SlidingBlock, TheEditorBearsRandomInput) {
  StartIn("Qal_LevelEditor");
  // The fixed seed makes a failure repeat itself.
  Dice dice(1);
  for (int round = 0; round < 300; ++round) {
    // Plus is listed twice so that the grid grows more often than it shrinks.
    driver->ClickAny({std::array{"Plus", "Plus", "Minus", "Play"}[size_t(dice.Int(0, 4))]});
    for (int drag = 0; drag < 6; ++drag)
      driver->Drag({dice.Real(30, 690), dice.Real(400, 1100)}, {dice.Real(0, 720), dice.Real(0, 1280)}, 2);
    driver->Play(dice.Real(0, 1));
  }
}

TEST_F(SlidingBlock, BearsRandomInput) { ExpectToBearRandomInput(); }

}  // namespace

}  // namespace tapyard::sliding_block
