/*
 * Plays the tree shooting game through a scripted driver and checks its rings, obstacles, stored
 * wins, sounds and adverts. The fixture reaches the running game through the HUD instance and the
 * active shooter. Either can be absent while a scene changes, so conditions that wait across a
 * restart ask for the instance before they use it. StartPlaying takes a test from the start to the
 * game scene, and Fail then steers that run into a loss. Tests that restart fetch the HUD and the
 * level anew instead of keeping references.
 */
#include "games/tree_shooter/ad_manager.h"
#include "games/tree_shooter/level_flow.h"
#include "games/tree_shooter/menu.h"
#include "games/tree_shooter/scenes/scenes.h"
#include "games/tree_shooter/shooter.h"
#include "games/tree_shooter/trees.h"
#include "platform/scene/world.h"
#include "platform/services/house_adverts.h"
#include "tests/support/game_test.h"

namespace tapyard::tree_shooter {

// Has external linkage, so it must stay outside the unnamed namespace below; inside, it would
// declare a different function.
std::unique_ptr<tools::Player> MakePlayer();

namespace {

// Clear of every button, also of those of the panels.
constexpr Vec2 kHoldSpot{30, 700};

class TreeShooter : public GameTest {
 protected:
  TreeShooter() : GameTest("tree_shooter", Scenes(), MakePlayer) {}

  static Klv_InGameUi& Hud() { return *Klv_InGameUi::Instance(); }
  static int Won() { return prefs::GetInt(kLevelKey); }
  // False both while shooting is switched off and while there is no active shooter, so tests also
  // use its negation to notice that a ring has been filled.
  static bool CanShoot() {
    Ref<Klv_Shooter> shooter = ActiveShooter();
    return shooter && shooter->allowShoot;
  }
  static bool ObstacleInPlay() {
    Ref<Klv_Shooter> shooter = ActiveShooter();
    // CanShoot comes first because it is false for a null shooter, which keeps the rest of the
    // expression from dereferencing it.
    return CanShoot() && shooter->Owner().Parent()->Child("Obstacles").IsOn();
  }

  // Whether no post of the obstacle stands in the way of a cube shot at the tree.
  static bool LineIsClear(const Object& obstacle, const Object& tree) {
    // Works in the horizontal plane around the tree. A post blocks when its bearing is closer to
    // 180 degrees, the side the cubes come from, than half the angle that post and cube take up
    // together. A post at x 0, z -5 has the bearing atan2(0, -5), which is 180, and blocks. An
    // obstacle without posts counts as clear.
    std::vector<Object*> posts = obstacle.Children();
    return std::none_of(posts.begin(), posts.end(), [&](const Object* post) {
      Vec3 way = post->Position() - tree.Position();
      // Arc over radius gives the angle in radians: if post and cube are 2 wide together, at
      // distance 5, the berth is 1 / 5 = 0.2, about 11.5 degrees to each side.
      float berth =
          glm::degrees((post->Get<BoxCollider>().size.x + kCubeSize) / 2 / glm::length(Vec2(way.x, way.z)));
      // DeltaAngle takes the short way round, so bearings of 179 and -179 are both 1 degree from
      // the line of fire.
      return std::abs(DeltaAngle(glm::degrees(std::atan2(way.x, way.z)), 180)) < berth;
    });
  }

  void StartPlaying() {
    StartAndEnter();
    Click("Play");
    // With all adverts on, the play button asks for one.
    driver->Wait(0.2f);
    // The result is ignored, since play goes on whether or not a sheet was open.
    driver->CloseSheet();
    ASSERT_TRUE(WaitForScene(kGameScene));
  }

  // Whether an obstacle of the tree in play stands in the line of fire.
  static bool LineIsBlocked() {
    Ref<Klv_Shooter> shooter = ActiveShooter();
    // The null check must precede the use of the shooter's parent, which is the tree that holds
    // the obstacle groups.
    if (!shooter || !ObstacleInPlay()) return false;
    Object& tree = *shooter->Owner().Parent();
    for (Object* group : tree.Child("Obstacles").Children())
      for (Object* obstacle : group->Children())
        if (group->IsOn() && obstacle->IsOn() && !LineIsClear(*obstacle, tree)) return true;
    return false;
  }

  // Holds the finger through rings that have an obstacle, from when it stands in the way, until a cube hits it.
  void Fail() {
    // One pass is one ring. A ring can be filled before a cube meets a post, so up to 12 rings are
    // tried and the final check decides.
    for (int ring = 0; ring < 12 && !Hud().HasFailed(); ++ring) {
      ASSERT_TRUE(driver->WaitUntil(ObstacleInPlay, 20));
      // Unlike the wait before it, this one may run out: the finger then goes down anyway, and an
      // obstacle can still turn into the line during the hold.
      driver->WaitUntil(LineIsBlocked, 10);
      driver->Press(kHoldSpot);
      // Ends on a fail, or when shooting stops because the ring is full. Without the second
      // condition a filled ring would use up the whole wait.
      driver->WaitUntil([] { return Hud().HasFailed() || !CanShoot(); }, 20);
      driver->Release();
    }
    ASSERT_TRUE(Hud().HasFailed());
  }
};

TEST_F(TreeShooter, ThePlayerWinsThreeLevelsAndTheScoreboardShowsThem) {
  StartAndEnter();
  ASSERT_TRUE(driver->PlayUntil([] { return Won() == 3; }, 900));
  LeaveForHub();
  EXPECT_EQ(ScoreboardLabel(), "LEVEL :3");
}

TEST_F(TreeShooter, AFailIsFinalAndARestartPlaysTheLevelAgain) {
  UseAllAdverts();
  StartPlaying();
  Fail();
  EXPECT_THAT(Heard(), testing::Contains("tree_shooter/fail"));
  ASSERT_TRUE(driver->WaitUntil([] { return adverts::CurrentCover() != adverts::Cover::None; }, 3));
  driver->CloseSheet();
  driver->Wait(0.5f);
  EXPECT_TRUE(driver->Shows("Level failed"));

  // The finger stays down, and cubes still in flight change nothing.
  driver->Press(kHoldSpot);
  // Sums the coloured segments of the rings: chil is a ring's segment count and i what is left to
  // colour. A ring with chil 12 and i 5 adds 7.
  auto coloured = [] {
    int count = 0;
    for (Klv_Circle* ring : FindAll<Klv_Circle>()) count += ring->chil - ring->i;
    return count;
  };
  int before = coloured();
  driver->Wait(6);
  driver->Release();
  EXPECT_EQ(coloured(), before);
  EXPECT_FALSE(CanShoot());
  // CloseSheet reports whether there was a sheet to close, so true here would mean that the held
  // finger had brought a second advert.
  EXPECT_FALSE(driver->CloseSheet()) << "one fail asks for one advert";
  EXPECT_FALSE(Hud().win);
  EXPECT_EQ(Won(), 0);

  Click("Restart");
  driver->CloseSheet();
  // The instance is tested first because Hud() dereferences it, and the restart may leave a moment
  // without one.
  ASSERT_TRUE(driver->WaitUntil([] { return Klv_InGameUi::Instance() && !Hud().HasFailed() && CanShoot(); }));
  EXPECT_FALSE(driver->Shows("Level failed"));
  EXPECT_TRUE(driver->PlayUntil([] { return Won() == 1; }, 300));
}

TEST_F(TreeShooter, ProgressOutlivesLosingLeavingAndANewStart) {
  StartAndEnter();
  ASSERT_TRUE(driver->PlayUntil([] { return Won() == 1; }, 300));
  Click("NextLevel");
  // The caption shows the number of levels won, so after the first win the next level reads "Level
  // 1", not "Level 2".
  ASSERT_TRUE(driver->WaitUntil([] { return Klv_InGameUi::Instance() && Hud().LevelNo->text == "Level 1"; }));
  Fail();
  Click("Restart");
  ASSERT_TRUE(driver->WaitUntil([] { return Klv_InGameUi::Instance() && !Hud().HasFailed(); }));
  driver->Frame();
  EXPECT_TRUE(driver->Shows("Level 1"));
  LeaveForHub();
  Enter();
  EXPECT_TRUE(driver->Shows("Level 1"));

  // Starts afresh from the hub, so that the scoreboard and the caption can only come from stored
  // progress.
  StartInHub();
  EXPECT_EQ(ScoreboardLabel(), "LEVEL :1");
  Enter();
  Click("Play");
  ASSERT_TRUE(WaitForScene(kGameScene));
  driver->Wait(0.5f);
  EXPECT_TRUE(driver->Shows("Level 1"));
}

TEST_F(TreeShooter, EachHitTurnsTheRingOneSegmentAndColoursIt) {
  StartPlaying();
  std::set<Object*> full;
  // Each pass plays until shooting stops, inspects the rings filled since the last pass, then
  // plays on until shooting is possible again. The set grows only by rings not seen before, so
  // nine different ones are checked.
  while (full.size() < 9) {
    ASSERT_TRUE(driver->PlayUntil([] { return !CanShoot(); }, 60));
    for (Klv_Circle* ring : FindAll<Klv_Circle>()) {
      // The order matters: a ring with segments left is skipped before the insert, otherwise it
      // would be noted as done and never checked once full.
      if (ring->i > 0 || !full.insert(&ring->Owner()).second) continue;
      // The division is in whole numbers, as each hit turns the ring by whole degrees. With 12
      // segments the sum is 12 * 30 = 360; with 7 it is 7 * 51 = 357.
      EXPECT_FLOAT_EQ(ring->angle, float(ring->chil * (360 / ring->chil)));
      // The ring's own angle keeps counting up while the object's reads below 360, so a sum of 360
      // is compared as 0.
      EXPECT_NEAR(ring->Owner().LocalAngles().y, std::fmod(ring->angle, 360.f), 0.01f);
      EXPECT_FALSE(ring->Owner().Get<SphereCollider>().IsEnabled()) << "later cubes pass through";
      std::set<uint32_t> colours;
      for (Object* segment : ring->Owner().Children()) {
        ASSERT_TRUE(segment->Get<MeshRenderer>().IsEnabled());
        Color color = segment->Get<MeshRenderer>().material->color;
        // Packs the colour into one number with 8 bits a channel, so that the set can compare
        // segments; pure red becomes 255 << 16.
        colours.insert(uint32_t(color.r * 255) << 16 | uint32_t(color.g * 255) << 8 | uint32_t(color.b * 255));
      }
      EXPECT_EQ(colours.size(), 1u) << "a ring shows the colour that was current while it was in play";
      // Each tree's shooter starts its palette one on, so its first ring is fired in slot 1.
      const Klv_TreeScript& tree = *ring->treeScript;
      auto slot = std::find(tree.TreeLevel.begin(), tree.TreeLevel.end(), Ref<Object>(ring->Owner()));
      const auto& palette = tree.Owner().Child("Shooter").Get<Klv_Shooter>().currentColor;
      size_t index = size_t(slot - tree.TreeLevel.begin());
      // The remainder wraps the palette round: with five colours, ring 3 has slot 4 and ring 4 is
      // back at slot 0.
      EXPECT_EQ(ring->Owner().Child(0).Get<MeshRenderer>().material->color, palette[(index + 1) % palette.size()])
          << "ring " << index;
    }
    ASSERT_TRUE(driver->PlayUntil(CanShoot, 60));
  }
  EXPECT_LE(Won(), 1);
}

TEST_F(TreeShooter, TheLastRingBringsTheGemAndNoObstacle) {
  StartPlaying();
  Klv_TreeScript& tree = Hud().Level()->TreeForLevel.front()->Get<Klv_TreeScript>();
  Klv_Circle& first = tree.TreeLevel.front()->Get<Klv_Circle>();
  // The check of chil keeps a ring that has no segments yet from passing as a full one.
  ASSERT_TRUE(driver->PlayUntil([&] { return first.chil > 0 && first.i == 0; }, 60));
  if (Finger().held) driver->Release();
  // Shooting is off now, and a cube sent through the full ring ends in the tree's middle.
  Ref<Object> cube = Copy(*ActiveShooter()->Cubes, ActiveShooter()->Owner().Position());
  float angle = first.angle;
  driver->Wait(0.6f);
  // The reference turns false once the cube is destroyed, and the unchanged angle below shows that
  // its passage did not count as a hit.
  EXPECT_FALSE(cube);
  EXPECT_EQ(first.angle, angle);

  ASSERT_TRUE(driver->PlayUntil([&] { return tree.TreeLevel.back()->IsOn(); }, 120));
  // The last ring needs about a second to come into place, and the gem is expected at its resting
  // height of 0 only after that.
  driver->Wait(1.1f);
  EXPECT_FALSE(tree.ObstacleObject->IsActive());
  EXPECT_TRUE(tree.currentGem->IsOn());
  EXPECT_NEAR(tree.currentGem->LocalPosition().y, 0, 1e-4f);
}

TEST_F(TreeShooter, ALastRingFilledAtOnceCompletesTheTreeOnce) {
  StartPlaying();
  Klv_LevelScript& level = *Hud().Level();
  Klv_TreeScript& tree = level.TreeForLevel.front()->Get<Klv_TreeScript>();
  ASSERT_TRUE(driver->PlayUntil([&] { return tree.TreeLevel.back()->IsOn() && CanShoot(); }, 120));
  if (Finger().held) driver->Release();
  // As the ring does when its last segment is coloured, within a second of its start.
  tree.NextCirclef();
  driver->Wait(6);
  // The two counters differ by one: after a single completed tree currenttree reads 2 and the
  // HUD's i reads 1. A second completion would raise both.
  EXPECT_EQ(level.currenttree, 2) << "the next tree came into play once";
  EXPECT_EQ(Hud().i, 1);
}

TEST_F(TreeShooter, AHeldFingerFiresTenCubesASecondAndNotThroughAControlOrAPanel) {
  StartPlaying();
  ASSERT_TRUE(driver->WaitUntil(CanShoot));
  Object& aim = *ActiveShooter()->ShootCube;
  // Called for its side effect: it empties the record of sounds, so the next call returns only
  // what was heard since.
  Heard();
  driver->Press(kHoldSpot);
  driver->Wait(0.5f);
  std::vector<std::string> heard = Heard();
  int shots = int(std::count(heard.begin(), heard.end(), "tree_shooter/shot"));
  // Ten shots a second make 5 in half a second; one more or less is allowed for where the hold
  // falls between two shots.
  EXPECT_THAT(shots, testing::AllOf(testing::Ge(4), testing::Le(6)));
  // The aim stretches along z while the finger fires and shrinks back on release, so its length
  // tells whether the shooter takes the finger as aiming.
  EXPECT_GT(aim.LocalScale().z, 8);
  driver->Release();
  // A frame passes before the record is emptied, so that a shot from the end of the hold is not
  // counted against the release.
  driver->Frame();
  Heard();
  driver->Wait(0.4f);
  EXPECT_THAT(Heard(), testing::Not(testing::Contains("tree_shooter/shot")));
  EXPECT_LT(aim.LocalScale().z, 0.2f);

  std::vector<tools::ControlPlace> controls = driver->Controls();
  // Copied out of the list, which is kept in a variable because FindBy returns a pointer into it.
  const tools::ControlPlace home = *FindBy(controls, &tools::ControlPlace::name, "Home");
  driver->Press(home.area.Centre());
  driver->Wait(0.5f);
  EXPECT_THAT(Heard(), testing::Not(testing::Contains("tree_shooter/shot")));
  EXPECT_LT(aim.LocalScale().z, 0.2f);
  // Letting go on the Home button opens the exit panel, which then lies over the spot pressed
  // next.
  driver->Release();
  driver->Press(kHoldSpot);
  driver->Wait(0.5f);
  EXPECT_THAT(Heard(), testing::Not(testing::Contains("tree_shooter/shot"))) << "through the exit panel";
  driver->Release();
}

TEST_F(TreeShooter, ALevelHasThreeOrFourTreesAndAMarkerForEach) {
  std::set<int> sizes;
  StartPlaying();
  // The size can differ from one restart to the next. Eight rounds give both sizes a chance to
  // appear, and the check at the end fails if either is missing or a third turns up.
  for (int round = 0; round < 8; ++round) {
    int markers = int(std::count_if(Hud().Steps.begin(), Hud().Steps.end(),
                                    [](const Ref<Object>& step) { return step->IsActive(); }));
    EXPECT_EQ(markers, Hud().n);
    EXPECT_EQ(int(Hud().Level()->TreeForLevel.size()), Hud().n);
    sizes.insert(Hud().n);
    Hud().Restart();
    driver->Frame();
    driver->Frame();
  }
  EXPECT_THAT(sizes, testing::ElementsAre(3, 4));
}

TEST_F(TreeShooter, AWonLevelCountsOnceAndKeepsItsLastTreeInView) {
  StartAndEnter();
  ASSERT_TRUE(driver->PlayUntil([] { return Klv_InGameUi::Instance() && Hud().levelwin; }, 300));
  Klv_LevelScript& level = *Hud().Level();
  int trees = int(level.TreeForLevel.size());
  // The level is already won, so these two calls repeat its completion by hand. The stored count
  // must stay at 1, while currenttree is expected at 5 for three trees or 6 for four.
  Hud().LevelCompleteFun();
  level.MoveCamera();
  EXPECT_EQ(Won(), 1);
  EXPECT_EQ(level.currenttree, trees + 2);
  driver->Wait(2);
  EXPECT_TRUE(level.TreeForLevel.back()->IsOn());
  // The camera holder stays where the last tree's completion took it.
  Object& holder = *level.CameraParent;
  Vec3 view = level.TreeForLevel.back()->Position() + Vec3(0, 15, -30);
  EXPECT_NEAR(glm::length(holder.Position() - view), 0, 1e-3f);
  // Angles read from 0 to 360, so 340 is a tilt of -20 degrees.
  EXPECT_NEAR(holder.LocalAngles().x, 340, 0.01f);
  for (int tree = 0; tree < trees; ++tree) EXPECT_TRUE(Hud().Steps[size_t(tree)]->Child(0).IsActive()) << tree;
  EXPECT_TRUE(driver->Shows("Level complete!"));
  EXPECT_THAT(Heard(), testing::Contains("common/win"));
}

TEST_F(TreeShooter, StrangeStoredLevelsReadAsTheNearestSoundValue) {
  struct Case {
    std::function<void()> seed;
    std::string caption;
    int after;
  };
  // A negative number and a text both read as 0, and the win then makes 1. The largest int must
  // stay as it is after a win, since adding one would overflow.
  const Case cases[] = {
      {[] { prefs::SetInt(kLevelKey, -5); }, "Level 0", 1},
      {[] { prefs::SetText(kLevelKey, "many"); }, "Level 0", 1},
      {[] { prefs::SetInt(kLevelKey, std::numeric_limits<int>::max()); }, "Level 2147483647",
       std::numeric_limits<int>::max()},
  };
  for (const Case& each : cases) {
    Seed(each.seed);
    StartIn(kGameScene);
    driver->Frame();
    EXPECT_TRUE(driver->Shows(each.caption)) << each.caption;
    ASSERT_TRUE(driver->PlayUntil([] { return Klv_InGameUi::Instance() && Hud().win; }, 300)) << each.caption;
    EXPECT_EQ(Won(), each.after);
  }
}

TEST_F(TreeShooter, EveryObstacleLeavesAFairOpeningAndNoCubeSlipsThrough) {
  StartPlaying();
  Object& tree = *Hud().Level()->TreeForLevel.front();
  Object& cube = *ActiveShooter()->Cubes;
  // The distance a cube covers in one physics step; if it were longer than a post is thick, a cube
  // could pass from one side to the other between two steps.
  float step = cube.Get<Klv_Cuber>().speed * kFixedStep;
  EXPECT_TRUE(cube.Get<BoxCollider>().fast);
  EXPECT_LT(step, 0.5f) << "thinner than a post or a ring";
  for (Object* group : tree.Child("Obstacles").Children()) {
    ASSERT_GE(group->ChildCount(), 19);
    for (Object* variant : group->Children())
      for (Object* post : variant->Children()) EXPECT_NE(post->name.find("Obstacle"), std::string::npos);
  }
  std::set<RotationType> rules;
  Object& group = tree.Child("Obstacles").Child(0);
  group.SetActive(true);
  // All variants are switched on together, so one run of frames samples each of them; LineIsClear
  // looks at one variant at a time and is not disturbed by the others.
  for (Object* variant : group.Children()) variant->SetActive(true);
  std::map<Object*, int> clear;
  constexpr int kFrames = 600;
  for (int frame = 0; frame < kFrames; ++frame) {
    driver->Frame();
    for (Object* variant : group.Children()) {
      rules.insert(variant->Get<Klv_RotateScript>().rotType);
      // A new map entry starts at 0 and a clear line adds 1, so the value counts the frames with
      // an opening.
      clear[variant] += LineIsClear(*variant, tree);
    }
  }
  EXPECT_EQ(rules.size(), 3u);
  // More than 200 of the 600 frames must be clear for each variant.
  for (auto [variant, frames] : clear) EXPECT_GT(frames, kFrames / 3) << variant->name;
}

// Every obstacle goes by the level's clock, also one whose ring comes into play late: a stop-and-go one stands
// only in the level's first two seconds, and a swinging one is where the level's time puts it.
TEST_F(TreeShooter, ObstaclesTurnByTheLevelsClock) {
  // The return type is spelled out because a plain lambda would deduce Object and return a copy
  // instead of the post in the scene.
  auto add = [](Object& posts, const char* name, RotationType rule) -> Object& {
    Object& post = posts.AddChild(name).Turned(0, 30, 0);
    auto& turning = post.Add<Klv_RotateScript>();
    turning.rotType = rule;
    // Equal limits fix the speed at 90 degrees a second, which makes the angles below predictable.
    turning.Speedlimit = {90, 90};
    turning.AngleLimit = 40;
    turning.RotationFrequency = 1.5f;
    return post;
  };
  StartWith([&](Object& scene) {
    Object& posts = scene.AddChild("Posts");
    add(posts, "Early", RotationType::rotateAndStop);
    add(posts, "Late", RotationType::rotateAndStop).Off();
    add(posts, "Swing", RotationType::Trignometric).Off();
  });
  Object &early = *FindObject("Posts/Early"), &late = *FindObject("Posts/Late"),
         &swing = *FindObject("Posts/Swing");
  driver->Wait(1.9f);
  EXPECT_NEAR(early.LocalAngles().y, 30, 0.01f);
  driver->Wait(1);
  // At 2.9 seconds the post has turned for about 0.9 seconds: 30 + 81 = 111 degrees, well over 80.
  EXPECT_GT(early.LocalAngles().y, 80);
  late.SetActive(true);
  swing.SetActive(true);
  driver->Wait(0.5f);
  // Half a second at 90 degrees adds 45 to the starting 30, about 75. Had it waited two seconds of
  // its own, it would still be at 30.
  EXPECT_GT(late.LocalAngles().y, 60) << "past the level's first two seconds it turns at once";
  // The swing reaches from -10 to 70 degrees, and -10 may read as 350, so the difference is taken
  // with DeltaAngle.
  EXPECT_NEAR(DeltaAngle(swing.LocalAngles().y, 30 + std::sin(LevelTime() * 1.5f) * 40), 0, 0.01f);
}

TEST_F(TreeShooter, OneSoundHolderAndOneAdvertManagerServeAllScenes) {
  StartPlaying();
  Click("Home");
  Click("ExitNo");
  Hud().Home();
  ASSERT_TRUE(WaitForScene(kMenuScene));
  Click("Play");
  ASSERT_TRUE(WaitForScene(kGameScene));
  // The menu and the game scene have each been entered twice by now, so a holder made anew on
  // entry would show up as a second one.
  EXPECT_EQ(FindAll<Klv_SoundController>().size(), 1u);
  EXPECT_EQ(FindAll<Klv_AdManager>().size(), 1u);
  EXPECT_EQ(Klv_AdManager::instance()->Owner().name, "AdManager");
  LeaveForHub();
  EXPECT_TRUE(Klv_SoundController::_soundController());
}

TEST_F(TreeShooter, TheShippedScenesHaveColoursAndTreesEnoughAndNoDebugTools) {
  StartAndEnter();
  EXPECT_TRUE(FindAll<Klv_takeScreenShot>().empty());
  Click("Play");
  ASSERT_TRUE(WaitForScene(kGameScene));
  driver->Frame();
  EXPECT_TRUE(FindAll<Klv_takeScreenShot>().empty());
  EXPECT_GE(Hud().Level()->ComboTree.size(), 15u);
  for (const Ref<Object>& each : Hud().Level()->TreeForLevel) {
    std::set<std::tuple<float, float, float>> shapes;
    for (const Ref<Object>& grown : each->Get<Klv_TreeScript>().treegroup) {
      Vec3 size = grown->Get<MeshRenderer>().mesh->bounds.Size();
      // Trees are told apart by the size of their mesh bounds. Two different meshes of equal size
      // count as one, so the test can undercount but not overcount.
      shapes.insert({size.x, size.y, size.z});
    }
    EXPECT_GE(shapes.size(), 4u) << "different trees to grow";
  }
  // This game's adverts pay nothing, so none is named as shipped, and its debug buttons are off.
  Klv_AdManager& adverts = *Klv_AdManager::instance();
  EXPECT_FALSE(adverts.isDebug);
  for (const std::string* id :
       {&adverts.VantorGameID, &adverts.bannerAdId, &adverts.interstitialAdId, &adverts.rewardVideoAdId})
    EXPECT_EQ(*id, "");
}

TEST_F(TreeShooter, TheDebugCaptureNumbersItsPicturesAcrossRuns) {
  auto build = [](Object& scene) { scene.AddChild("Capture").Add<Klv_takeScreenShot>(); };
  StartWith(build);
  driver->Wait(5.2f);
  driver->Wait(2);
  driver->Key("G");
  driver->Wait(3);
  // By 10.2 seconds there are the pictures of seconds 5 and 10 and the one for the key. They are
  // numbered 0 to 2, and the second run goes on with 3.
  EXPECT_EQ(prefs::GetInt(Klv_takeScreenShot::kCounterKey), 3) << "G adds one and leaves the schedule";
  StartWith(build);
  driver->Wait(5.2f);
  Quit();
  for (int number : {0, 1, 2, 3})
    EXPECT_TRUE(exists(launch.dataFolder / fmt::format("ScreenShot-720X1280-{}.png", number))) << number;
}

TEST_F(TreeShooter, TheAdvertDebugButtonsWorkWhenSwitchedOn) {
  UseAllAdverts();
  StartWith([](Object& scene) {
    auto& manager = scene.AddChild("Adverts").Add<Klv_AdManager>();
    manager.isDebug = manager.isOnTop = true;
  });
  driver->Wait(1);
  // Capturing starts only after the wait, so messages from the first loading are left out of the
  // exact comparison.
  testing::internal::CaptureStderr();
  Click("Show Full");
  EXPECT_EQ(adverts::CurrentCover(), adverts::Cover::Interstitial);
  driver->CloseSheet();
  driver->Frame();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "OnAdLoaded event received.\nOnAdLoaded event received.\n")
      << "its opening and its closing";
  Click("Load Video");
  driver->Wait(1);
  Click("Show Video");
  EXPECT_EQ(adverts::CurrentCover(), adverts::Cover::Rewarded);
  driver->CloseSheet();
  Click("Show Banner");
  driver->Wait(0.2f);
  Object* strip = World::Get().Outside().FindChild("Banner/Strip");
  ASSERT_TRUE(strip);
  // The y of the screen grows upwards here, so a value above 1100 is near the top edge.
  EXPECT_GT(ScreenPoint(*strip, strip->Position()).y, 1100) << "the banner lies at the top";
  Click("Hide Banner");
  driver->Frame();
  EXPECT_FALSE(World::Get().Outside().FindChild("Banner/Strip"));
}

TEST_F(TreeShooter, AnAdvertRequestTakesAVideoThenTheRewardedVideoAndNeverWaits) {
  UseAllAdverts();
  StartWith([](Object& scene) { scene.AddChild("Adverts").Add<Klv_AdManager>(); });
  driver->Wait(1);
  Klv_AdManager& manager = *Klv_AdManager::instance();
  manager.ShowAd("");
  EXPECT_EQ(adverts::CurrentCover(), adverts::Cover::Interstitial) << "the video service first";
  driver->Frame();
  ASSERT_TRUE(driver->CloseSheet());
  driver->Frame();
  // From now on the video service needs a while, and so does each new load.
  adverts::SetCondition(adverts::Condition::Slow);
  manager.ShowAd("");
  EXPECT_EQ(adverts::CurrentCover(), adverts::Cover::Rewarded) << "then the rewarded video loaded at the start";
  driver->Frame();
  ASSERT_TRUE(driver->CloseSheet());
  driver->Frame();
  manager.ShowAd("");
  EXPECT_EQ(adverts::CurrentCover(), adverts::Cover::None) << "nothing ready: a new load, and nothing shown";
  driver->Wait(7);
  EXPECT_TRUE(adverts::RewardedVideo::Get().IsLoaded(manager.rewardVideoAdId)) << "that request loaded a new one";
}

TEST_F(TreeShooter, RestartsLeaveNothingBehind) {
  StartPlaying();
  // Levels of three and of four trees differ, so each size is compared with itself.
  std::map<int, std::set<int>> counts;
  for (int round = 0; round < 20; ++round) {
    driver->Wait(0.5f);
    counts[Hud().n].insert(CountObjects());
    Hud().Restart();
  }
  // The sets are sorted, so last minus first is the spread. Counts of 210, 212 and 214 differ by 4
  // and pass; one object left behind by each restart would soon exceed that.
  for (const auto& [trees, seen] : counts) EXPECT_LE(*seen.rbegin() - *seen.begin(), 4) << trees << " trees";
}

TEST_F(TreeShooter, BearsRandomInput) { ExpectToBearRandomInput(); }

}  // namespace
}  // namespace tapyard::tree_shooter
