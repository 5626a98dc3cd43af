/*
 * Drives the car chase through its start screen, garage, runs and result, and checks money,
 * damage, spawning, sound, pausing and steering. Most tests load the game scene, go through the
 * shop into a run, and then change the live controller, cars or spawners directly to reach a case
 * quickly. Money, the chosen car and the volumes pass between scenes through the stored
 * preferences, so Seed comes before StartIn. The controller and the player's car are looked up
 * afresh by the helpers, because a load replaces the first and a crash removes the second.
 */
#include "games/car_chase/audio_control.h"
#include "games/car_chase/car.h"
#include "games/car_chase/game_controller.h"
#include "games/car_chase/pickups.h"
#include "games/car_chase/scenes/scenes.h"
#include "games/car_chase/spawners.h"
#include "games/car_chase/utilities.h"
#include "tests/support/game_test.h"

namespace tapyard::car_chase {

std::unique_ptr<tools::Player> MakePlayer();

namespace {

using testing::Contains;

class CarChase : public GameTest {
 protected:
  CarChase() : GameTest("car_chase", Scenes(), MakePlayer) {}

  static RvkGameController& Game() { return *Ref(FindFirst<RvkGameController>()); }
  // This is polled across scene loads, so it allows for there being no controller. A run counts
  // only once the countdown in startDelay has run out.
  static bool IsRunning() {
    auto* game = FindFirst<RvkGameController>();
    return game && game->gameStarted && game->startDelay <= 0 && !game->isGameOver;
  }
  // Needs a living car: the reference is empty once the car is gone, which is why Lose tests it
  // first.
  static RvkCar& Player() { return *Game().playerObject; }
  static int Money() { return prefs::GetInt("Money"); }

  // Into the run with the chosen car, by the start screen and the shop.
  void Drive() {
    Click("Play");
    Click("SelectItem");
    ASSERT_TRUE(driver->WaitUntil(IsRunning));
  }
  void StartRun() {
    StartIn(kGameScene);
    Drive();
  }
  // Ends the run at once, as a last hit would.
  static void Crash() { Player().ChangeHealth(-1000); }
  static bool ShowsResult() { return Game().gameOverCanvas->IsOn(); }
  // Ends the run, unless the chasers have done so, and waits for its result.
  void Lose() {
    if (Game().playerObject) Crash();
    ASSERT_TRUE(driver->WaitUntil(ShowsResult, 5));
  }

  // A car that is not the player's, far from the play, which chases a still point there.
  static RvkCar& PlaceCar(Vec3 at, float yaw) {
    Object& car = Copy(*Game().shopMenu->items[0].itemIcon, at, Euler(0, yaw, 0));
    auto& rules = car.Get<RvkCar>();
    // The mark lies 50 units along the world's forward axis whatever the yaw, so a car placed at
    // 180 degrees has it behind.
    rules.chaseTarget = NewObject("Mark").At(at + kForward * 50.f);
    return rules;
  }
};

TEST_F(CarChase, ThePlayerSurvivesTakesPickupsAndBuysACarThatTheScoreboardFollows) {
  StartAndEnter();
  Ref<RvkGameController> run;
  float since = 0, longest = 0;
  int pickups = 0, runs = 0;
  ASSERT_TRUE(driver->PlayUntil(
      [&] {
        auto* game = FindFirst<RvkGameController>();
        // A load brings a new controller, so a changed reference marks a new run and restarts the
        // clock of survival.
        if (game && IsRunning() && Ref<RvkGameController>(game) != run) run = game, since = RealTime(), ++runs;
        if (game && IsRunning() && game->playerObject) longest = std::max(longest, RealTime() - since);
        std::vector<std::string> heard = Heard();
        // The sounds are gathered on each poll and added up, since the condition is evaluated many
        // times over the runs.
        pickups += int(std::count(heard.begin(), heard.end(), "car_chase/pickup"));
        return prefs::GetInt("RvkBolt") == 1 && longest >= 45;
      },
      900))
      << "the player lives for 45 s";
  EXPECT_GT(pickups, 0);
  EXPECT_GT(runs, 1);
  EXPECT_EQ(prefs::GetInt("CurrentCar"), 1);
  ASSERT_TRUE(driver->PlayUntil([] { return IsRunning() && Player().Owner().name == "RvkBolt"; }, 60));
  // The run in the bought car is played to its result, so that its score is already stored when
  // the best is read. The controller is tested first because ShowsResult dereferences it.
  ASSERT_TRUE(driver->PlayUntil([] { return FindFirst<RvkGameController>() && ShowsResult(); }, 300));
  int best = prefs::GetInt("RvkGameHighScore");
  EXPECT_GT(best, 45);
  LeaveForHub();
  EXPECT_EQ(ScoreboardLabel(), fmt::format("SCORE :{}", best));
}

TEST_F(CarChase, TheGarageHoldsFiveDifferentCarsAndBothSpawnersBringChasersOfThreeKindsAndPickups) {
  StartIn(kGameScene);
  const auto& items = Game().shopMenu->items;
  ASSERT_GE(items.size(), 5u);
  // A lockState of 1 means that the car is owned. Only the first car is checked to be so from the
  // start.
  EXPECT_EQ(items[0].lockState, 1);
  EXPECT_NE(items[1].lockState, 1);
  std::set<std::tuple<float, float, float, int>> drives;
  std::set<const void*> looks;
  for (const ShopItem& item : items) {
    const auto& car = item.itemIcon->Get<RvkCar>();
    // Two cars with the same four values would fall together in the set and make it smaller than
    // the garage.
    drives.insert({car.speed, car.rotateSpeed, car.health, car.damage});
    looks.insert(item.itemIcon->Child("Base/Chasis").Get<MeshRenderer>().mesh.operator->());
  }
  EXPECT_EQ(drives.size(), items.size());
  EXPECT_EQ(looks.size(), items.size());

  std::set<std::string> chasers;
  // The groups also hold things that are not cars, so the component decides what counts as a
  // chaser.
  for (const auto& group : Game().Owner().Get<RvkSpawnAroundObject>().spawnGroups)
    for (const Template& thing : group.spawnObjects)
      if (thing->TryGet<RvkCar>()) chasers.insert(thing->name);
  EXPECT_GE(chasers.size(), 3u);
  std::set<std::string> pickups;
  for (const auto& group : Game().Owner().Get<RvkSpawnOnPoints>().spawnGroups)
    for (const Template& thing : group.spawnObjects)
      if (thing->TryGet<RvkItem>()) pickups.insert(thing->name);
  EXPECT_FALSE(pickups.empty());

  Drive();
  std::set<std::string> met;
  EXPECT_TRUE(driver->WaitUntil(
      [&] {
        // Health is refilled at each poll, so the chasers cannot end the run before every kind has
        // appeared.
        Player().health = Player().healthMax;
        for (const std::string& name : chasers)
          if (FindObject(name)) met.insert(name);
        for (const std::string& name : pickups)
          if (FindObject(name)) met.insert(name);
        return met.size() == chasers.size() + pickups.size();
      },
      60))
      << fmt::format("{}", fmt::join(met, " "));
}

TEST_F(CarChase, TheScoreIsBankedOnceAtTheEndOfTheDelayOrOnLeaving) {
  Seed([] { prefs::SetInt("Money", 50); });
  StartRun();
  Game().ChangeScore(120);
  Crash();
  // The second crash falls within the delay of the first and must not bank the score again.
  Crash();
  EXPECT_EQ(TimeScale(), 0.5f);
  EXPECT_FALSE(Game().gameOverCanvas->IsOn());
  EXPECT_EQ(Money(), 50) << "not before the delay ends";
  ASSERT_TRUE(driver->WaitUntil(ShowsResult, 3));
  int banked = Money();
  // The 50 seeded and the 120 added make 170. The run's own score may add a little more, so this
  // is a lower bound.
  EXPECT_GE(banked, 170);
  EXPECT_EQ(prefs::GetInt("RvkTopMenuScore"), banked - 50) << "a new best reaches the hub at once";
  driver->Wait(0.3f);
  EXPECT_TRUE(driver->Shows(fmt::format("SCORE {}", banked - 50)));
  // A second banking would come late, so the money is compared again after a further pause.
  driver->Wait(3);
  EXPECT_EQ(Money(), banked);

  Click("Restart");
  // Both ways out cut the delay short: the first pass restarts by key, the second goes to the hub.
  // The run's money must be banked by each.
  for (bool restart : {true, false}) {
    SCOPED_TRACE(restart);
    Drive();
    int before = Money();
    Game().ChangeScore(7);
    Crash();
    // The score is read after the crash, with one point of tolerance below for what may still be
    // added.
    int score = Game().score;
    driver->Frame();
    if (restart) driver->Key("Return");
    else LeaveForHub();
    driver->Wait(0.5f);
    EXPECT_NEAR(Money(), before + score, 1);
  }
  Enter();
  Drive();
  int before = Money();
  Crash();
  int score = Game().score;
  Quit();
  StartIn(kGameScene);
  EXPECT_NEAR(Money(), before + score, 1) << "quitting in the delay keeps the run's money too";
}

TEST_F(CarChase, CarsHurtEachOtherFromTheFirstStepOfATouchOnceInEachDelayAndAChaserSpinsOut) {
  StartRun();
  RvkCar& one = PlaceCar({40, 0, 40}, 0);
  // The cars stand half a unit apart, face to face and with no speed, so they touch from the first
  // step and stay in touch.
  RvkCar& other = PlaceCar({40, 0, 40.5f}, 180);
  one.speed = other.speed = 0;
  driver->Frame();
  // PlaceCar copies the first car of the garage, so the health that both began with is that of the
  // first entry.
  float start = PlayerCars()[0].health;
  EXPECT_EQ(one.health, start - 1);
  EXPECT_EQ(other.health, start - 1);
  driver->Wait(1.5f);
  EXPECT_EQ(one.health, start - 1);
  // The second hit has not come at 1.5 s but has by 2.2 s, so the delay between hits lies in that
  // span.
  driver->Wait(0.7f);
  EXPECT_EQ(one.health, start - 2);

  // The component goes with its object, so the end is watched through a reference that turns
  // empty.
  Ref<Object> car = one.Owner();
  one.ChangeHealth(-100);
  EXPECT_TRUE(one.IsDying());
  EXPECT_TRUE(car) << "a chaser spins before it goes";
  driver->Wait(1);
  EXPECT_FALSE(car);
}

// The delay is held while the car has no health, so each case shows one step of the flash.
TEST_F(CarChase, AHurtCarFlashesInTenthsOfASecondAndAHalfGoesToTheDarkStep) {
  StartRun();
  RvkCar& car = PlaceCar({40, 0, -40}, 0);
  car.speed = 0;
  driver->Frame();
  car.health = 0;
  // The time left is rounded to tenths: odd is lit, even is dark. 0.3 gives 3 and 0.14 gives 1,
  // both lit. 0.25 gives 2.5, which goes to 2, and 0.75 gives 7.5, which goes to 8, so both halves
  // are dark.
  for (auto [left, lit] : {std::pair(0.25f, false), {0.3f, true}, {0.75f, false}, {0.14f, true}}) {
    car.hurtDelayCount = left;
    driver->Frame();
    EXPECT_EQ(car.Owner().FirstBelow<MeshRenderer>()->material->emission, lit ? car.hurtFlashColor : kBlack)
        << left;
  }
}

TEST_F(CarChase, AChaserTurnsOnlyOnceItsTargetLiesFarEnoughOff) {
  EXPECT_EQ(RvkCar::ChaseAngle(kForward, kRight, kUp), 1);
  EXPECT_EQ(RvkCar::ChaseAngle(kForward, -kRight, kUp), -1);
  // A target straight behind lies on neither side, so the answer is 0 and not a turn.
  EXPECT_EQ(RvkCar::ChaseAngle(kForward, -kForward, kUp), 0);
  StartRun();
  for (auto [offset, turns] : {std::pair(15.f, false), {30.f, true}}) {
    RvkCar& car = PlaceCar({-60, 0, -60}, 0);
    // An angle of 90 is straight ahead for a car with no yaw, so an offset of 15 gives 75, a
    // little to the right.
    Vec2 way = Direction(90 - offset);
    car.chaseTarget->SetPosition(car.Owner().Position() + Vec3(way.x, 0, way.y) * 30.f);
    driver->Frame();
    // The threshold of 20 lies between the two offsets. It is set after a frame, so a value given
    // on the car's first frame would not replace it.
    car.chaseAngle = 20;
    float before = car.Owner().Angles().y;
    driver->Frame();
    EXPECT_EQ(std::abs(DeltaAngle(before, car.Owner().Angles().y)) > 1, turns) << offset;
    Destroy(car.Owner());
  }
}

TEST_F(CarChase, APickupIsForThePlayerAndAnObstacleHurtsEveryStep) {
  StartRun();
  auto& spawner = Game().Owner().Get<RvkSpawnOnPoints>();
  Object& coin = Copy(*spawner.spawnGroups[0].spawnObjects[0], Player().Owner().Position() + Vec3(0, 0, 60));
  // The coin is destroyed when it is taken, so the checks use this reference and not the coin
  // itself.
  Ref<Object> item = coin;
  RvkCar& chaser = PlaceCar(coin.Position(), 0);
  driver->Wait(0.2f);
  EXPECT_TRUE(item) << "a chaser drives through it";
  Destroy(chaser.Owner());
  int score = Game().score;
  Player().Owner().SetPosition(coin.Position());
  driver->Frame();
  driver->Frame();
  EXPECT_FALSE(item);
  EXPECT_GE(Game().score, score + 100);

  auto& around = Game().Owner().Get<RvkSpawnAroundObject>();
  Object& barrier = Copy(*around.spawnGroups[2].spawnObjects[1], Player().Owner().Position() + Vec3(0, 0, 80));
  RvkCar& victim = PlaceCar(barrier.Position(), 0);
  victim.speed = 0;
  // A long delay would hold back further hits from a car. The barrier must hurt at every step in
  // spite of it.
  victim.hurtDelay = 100;
  float health = victim.health;
  driver->Frame();
  driver->Frame();
  driver->Frame();
  // Three frames at 0.08 take at least 0.24, with a small allowance for rounding.
  EXPECT_LT(victim.health, health - 0.08f * 3 + 0.001f);
  EXPECT_TRUE(barrier.IsOn());
}

TEST_F(CarChase, AMessageReachesEveryReceiverOfTheController) {
  StartIn(kGameScene);
  Game().Owner().Send({"StartGame"});
  ASSERT_TRUE(driver->WaitUntil(IsRunning));
  // The number tells whether the pause screen is shown: 0 stops the game without it, 1 brings it
  // up.
  Game().Owner().Send({"Pause", 0.f});
  EXPECT_TRUE(Game().isPaused && !Game().pauseCanvas->IsOn());
  Game().Owner().Send({"Unpause"});
  EXPECT_FALSE(Game().isPaused);
  Game().Owner().Send({"Pause", 1.f});
  EXPECT_TRUE(Game().pauseCanvas->IsOn());
  EXPECT_EQ(TimeScale(), 0);
  for (const char* leave : {"Restart", "MainMenu"}) {
    // The reference turns empty when the scene is replaced, which proves the load even where the
    // new scene is the same one.
    Ref<RvkGameController> before = Game();
    Game().Owner().Send({leave});
    driver->Frame();
    EXPECT_FALSE(before) << leave;
    EXPECT_EQ(TimeScale(), 1) << leave;
  }
}

TEST_F(CarChase, TheShopWrapsBuysAndRemembersTheChosenCar) {
  Seed([] {
    prefs::SetInt("Money", 1500);
    prefs::SetInt("CurrentCar", 99);
  });
  StartIn(kGameScene);
  Click("Play");
  auto& shop = *Game().shopMenu;
  // The stored 99 lies outside the garage, so the shop falls back to the first car.
  EXPECT_EQ(shop.currentItem, 0);
  Click("PrevItem");
  EXPECT_EQ(shop.currentItem, int(shop.items.size()) - 1);
  Click("NextItem");
  // The first step wraps from the last car to car 0 and the second reaches car 1, which is still
  // locked.
  Click("NextItem");
  EXPECT_TRUE(driver->Shows("900$"));
  EXPECT_EQ(prefs::GetInt("CurrentCar"), 0) << "a locked car is not chosen";
  Click("SelectItem");
  // The 1500 seeded less the price of 900 leaves 600, which is too little for the next car.
  EXPECT_EQ(Money(), 600);
  Object* burst = FindObject("UnlockEffect");
  ASSERT_TRUE(burst);
  EXPECT_TRUE(shop.shopCamera->Get<Camera>().layers & LayerBit(burst->Layer())) << "the garage's camera shows it";
  EXPECT_EQ(prefs::GetInt("RvkBolt"), 1);
  EXPECT_EQ(prefs::GetInt("CurrentCar"), 1);
  EXPECT_TRUE(driver->Shows("GO!") && driver->Shows("600$"));
  Click("NextItem");
  Click("SelectItem");
  EXPECT_EQ(Money(), 600) << "too little money buys nothing";
  driver->Key("Left");
  // The key goes from car 2 to car 1. A step on every frame that it is down would go further.
  EXPECT_EQ(shop.currentItem, 1) << "a held key steps once";

  StartIn(kGameScene);
  Drive();
  EXPECT_EQ(Player().Owner().name, "RvkBolt");
}

TEST_F(CarChase, SpawnersGoRoundTheirTemplatesAndPlaceThingsFacingTheCar) {
  StartRun();
  Player().health = Player().healthMax = 1e6f;
  auto& around = Game().Owner().Get<RvkSpawnAroundObject>();
  // Plain named templates take the place of the real ones, so each arrival can be told by its name
  // and nothing chases the car.
  around.spawnGroups = {{.spawnObjects = {Template("A"), Template("B"), Template("C")}, .spawnRate = 5}};
  driver->Frame();
  Object& first = *FindObject("A");
  Vec3 toCar = Player().Owner().Position() - first.Position();
  EXPECT_THAT(glm::length(Vec3(toCar.x, 0, toCar.z)), testing::AllOf(testing::Ge(9.5f), testing::Le(20.5f)));
  EXPECT_GT(glm::dot(Normalized(toCar), first.Forward()), 0.98f);
  std::vector<std::string> made;
  for (int second = 0; second < 17; ++second) {
    for (const char* name : {"A", "B", "C"})
      if (Object* found = FindObject(name)) made.push_back(name), DestroyNow(*found);
    driver->Wait(1);
  }
  // One comes at the start and then one every 5 seconds, at about 5, 10 and 15. The next would
  // come at 20, after the loop.
  EXPECT_EQ(made, (std::vector<std::string>{"A", "B", "C", "A"}));
}

TEST_F(CarChase, OnPointsAThingComesByTheFirstOfTheNearestPointsAndByDefaultCloseToIt) {
  StartRun();
  Player().health = Player().healthMax = 1e6f;
  auto& spawner = Game().Owner().Get<RvkSpawnOnPoints>();
  Vec3 at = Player().Owner().Position();
  Object& first = NewObject("First").At(at + kRight * 30.f);
  Object& second = NewObject("Second").At(at - kRight * 30.f);
  // Both points lie 30 units from the car, so the tie must go to the one listed first.
  spawner.spawnPoints = {first, second};
  RvkSpawnOnPoints::SpawnGroup group;
  group.spawnObjects = {Template("A")};
  spawner.spawnGroups = {group};
  driver->Frame();
  Vec3 gap = FindObject("A")->Position() - first.Position();
  // A group with default settings scatters its things by up to one unit, and the rest is
  // tolerance.
  EXPECT_LE(glm::length(Vec3(gap.x, 0, gap.z)), 1.01f);
}

TEST_F(CarChase, TheMusicStaysOnceAndTheSwitchesAreStored) {
  Seed([] {
    prefs::SetReal("MusicVolume", 0);
    prefs::SetReal("SoundVolume", 0.5f);
  });
  StartIn(kGameScene);
  EXPECT_TRUE(driver->Shows("MUSIC:OFF") && driver->Shows("SOUND:ON"));
  EXPECT_EQ(Mixer::Get().ListenerVolume(), 0.5f);
  Click("SoundSwitch");
  // A stored 0.5 counts as on, yet the first click raises it to 1 and does not switch it off. Only
  // the next click goes to 0.
  EXPECT_EQ(prefs::GetReal("SoundVolume"), 1);
  Click("SoundSwitch");
  EXPECT_TRUE(driver->Shows("SOUND:OFF"));
  EXPECT_EQ(Mixer::Get().ListenerVolume(), 0);
  Click("MusicSwitch");
  EXPECT_TRUE(driver->Shows("MUSIC:ON"));
  Ref<Object> music = FindTagged("Music");
  Drive();
  Crash();
  driver->Wait(3);
  driver->Key("Return");
  driver->Wait(1);
  // The restart loads the scene again, and the music that is already playing must be kept and not
  // joined by a second.
  EXPECT_EQ(FindAllTagged("Music").size(), 1u);
  EXPECT_TRUE(music);
  LeaveForHub();
  EXPECT_TRUE(music) << "the music plays on in the hub";
  EXPECT_EQ(Mixer::Get().ListenerVolume(), 0);
}

TEST_F(CarChase, AColourCyclerStaysInItsListAndAPlayedSoundFollowsTheTimeScale) {
  StartIn(kGameScene);
  Object& lamp = NewObject("Lamp");
  lamp.Add<Sprite>();
  auto& cycle = lamp.Add<RvkAnimateColors>();
  cycle.colorList = {kGold, kGo, kCalm};
  driver->Frame();
  EXPECT_LT(glm::distance(lamp.Get<Sprite>().color, kGold), 0.05f);
  driver->Wait(0.3f);
  EXPECT_EQ(cycle.colorIndex, 1);
  driver->Wait(1);
  EXPECT_EQ(cycle.colorIndex, 2);
  driver->Wait(1);
  // From the last of the three colours the index goes back to 0, so it never leaves the list.
  EXPECT_EQ(cycle.colorIndex, 0);

  SetTimeScale(0.5f);
  auto& sound = lamp.Add<RvkPlaySound>();
  // A range of one value takes chance out of the pitch, so 1 times the time scale of 0.5 must give
  // 0.5.
  sound.pitchRange = {1, 1};
  sound.PlaySound(CrashSound());
  EXPECT_EQ(FindTagged("Sound")->Get<AudioSource>().pitch, 0.5f);
}

TEST_F(CarChase, ALoadAskedForInAPauseStillComesAndOnlyALoadDrawsTheCurtain) {
  StartRun();
  auto& loader = *FindFirst<RvkLoadLevel>();
  loader.LoadURL();
  driver->Frame();
  EXPECT_FALSE(FindObject("Curtain")) << "a link opens without one";
  Game().Pause(true);
  loader.loadDelay = 1;
  loader.LoadLevel();
  driver->Frame();
  EXPECT_TRUE(FindObject("Curtain")) << "a load of one second draws it at once";
  // The pause has stopped the game's time, so the one-second delay must run on without it.
  EXPECT_TRUE(WaitForScene(kGameScene, 1.1f));
  EXPECT_EQ(TimeScale(), 1);
}

// Both are scheduled calls, which go on while their objects are off.
TEST_F(CarChase, TheHintGoesAndALoadComesThoughTheirObjectsWereOff) {
  StartRun();
  driver->Wait(1);
  Click("ButtonPause");
  Click("Resume");
  EXPECT_TRUE(driver->Shows("Slide the wheel to steer"));
  driver->Wait(4.5f);
  EXPECT_FALSE(driver->Shows("Slide the wheel to steer"));

  auto& loader = *FindFirst<RvkLoadLevel>();
  loader.levelName = "TopMenu";
  loader.LoadLevel();
  // The object is switched off after the load is asked for, and the load must still come on time.
  loader.Owner().SetActive(false);
  EXPECT_TRUE(WaitForScene("TopMenu", 1.1f));
}

TEST_F(CarChase, StrangeStoredValuesDoNotStopPlay) {
  for (int value : {-7, std::numeric_limits<int>::max()}) {
    Seed([value] {
      for (const char* key : {"Money", "CurrentCar", "RvkGameHighScore", "RvkBolt"}) prefs::SetInt(key, value);
      // Text is stored under a key that is read as a number.
      prefs::SetText("MusicVolume", "loud");
      prefs::SetReal("SoundVolume", float(value));
    });
    StartIn(kGameScene);
    // The volume is held between 0 and 1, so -7 gives 0 and the huge value gives 1.
    EXPECT_EQ(Mixer::Get().ListenerVolume(), value > 0 ? 1 : 0);
    Click("Play");
    if (value < 0) Click("NextItem");
    Click("SelectItem");
    ASSERT_TRUE(driver->WaitUntil(IsRunning)) << value;
    EXPECT_EQ(Player().Owner().name, "RvkPip");
    Game().ChangeScore(5);
    Crash();
    driver->Wait(3);
    // Adding to the largest integer must not wrap below zero, and a debt of 7 must not remain
    // after 5 are added.
    EXPECT_GE(Money(), 0);
  }
}

TEST_F(CarChase, PressingPauseInTheCountdownDoesNothingAndLaterStopsTime) {
  StartIn(kGameScene);
  Click("Play");
  Click("SelectItem");
  driver->Key("Escape");
  EXPECT_FALSE(Game().isPaused);
  ASSERT_TRUE(driver->WaitUntil(IsRunning));
  Click("ButtonPause");
  EXPECT_EQ(TimeScale(), 0);
  Click("Resume");
  EXPECT_EQ(TimeScale(), 1);
}

TEST_F(CarChase, OnAComputerTheArrowKeysSteerInPlaceOfTheWheel) {
  Configure(R"({"device": "computer"})");
  StartIn(kGameScene);
  EXPECT_TRUE(driver->Shows("Steer with the arrow keys"));
  Drive();
  EXPECT_FALSE(driver->CanTap("SteeringWheel"));
  // Multiplying by the sign makes a turn to either side positive, so one comparison serves both
  // keys.
  for (auto [key, turn] : {std::pair("Right", 1.f), {"Left", -1.f}}) {
    float before = Player().Owner().Angles().y;
    driver->Key(key);
    EXPECT_GT(DeltaAngle(before, Player().Owner().Angles().y) * turn, 2) << key;
  }
}

TEST_F(CarChase, OnAPhoneTheWheelSteersWhileItIsHeldAndTurnsItsPicture) {
  StartRun();
  Object& wheel = FindObject("SteeringWheel")->Child("Wheel");
  float before = Player().Owner().Angles().y;
  driver->Press({600, 240});
  driver->Frame();
  EXPECT_GT(DeltaAngle(before, Player().Owner().Angles().y), 2);
  // A negative angle about z is clockwise, to match the car's turn to the right.
  EXPECT_LT(DeltaAngle(0, wheel.Angles().z), -20) << "the wheel turns clockwise";
  driver->Release();
  driver->Frame();
  EXPECT_NEAR(DeltaAngle(0, wheel.Angles().z), 0, 0.01f);
}

TEST_F(CarChase, RestartsLeaveNothingBehind) {
  StartRun();
  driver->Wait(20);
  Lose();
  driver->Key("Return");
  Drive();
  driver->Wait(20);
  // The first count is taken after one restart and 20 seconds of play, as the last one is. What
  // lies in the field varies by chance, hence the margin of a half.
  int first = CountObjects();
  for (int round = 0; round < 20; ++round) {
    Lose();
    driver->Key("Return");
    Drive();
    driver->Wait(20);
  }
  EXPECT_LT(CountObjects(), first * 1.5);
}

TEST_F(CarChase, ThingsInTheFieldAreClearedAwaySoTheirNumberStaysBounded) {
  StartRun();
  std::vector<int> counts;
  for (int minute = 0; minute < 4; ++minute) {
    // The health is topped up every minute, so one run lasts through all four counts.
    Player().health = Player().healthMax = 1e6f;
    driver->Wait(60);
    counts.push_back(CountObjects());
  }
  EXPECT_LT(counts.back(), counts[0] * 1.3) << fmt::format("{}", fmt::join(counts, " "));
  EXPECT_LE(FindAll<RvkCar>().size(), 40u);
}

TEST_F(CarChase, BearsRandomInput) { ExpectToBearRandomInput(); }

}  // namespace
}  // namespace tapyard::car_chase
