/*
 * Plays the runner's shop, loadout, score tables, settings and consent screens by clicking named
 * controls, then checks the profile and the objects of the scene. The tests prepare a profile with
 * StartWithProfile or begin at a named scene with StartIn. A further StartIn starts the program
 * again, so a profile read after it has been through the save file. Values that live in the scene,
 * such as a run's score, are read before the restart.
 */
#include "games/runner/music.h"
#include "games/runner/profile/databases.h"
#include "games/runner/screens/leaderboard.h"
#include "tests/games/runner/runner_fixture.h"

namespace tapyard::runner {
namespace {

using testing::ElementsAre;

// The sums are chosen to run out exactly: three purchases bring 3650 coins down to 400, the advert
// adds the 100 that the hat still lacks, and the 3 gems left over pay for the second wind.
TEST_F(Runner, WhatIsBoughtIsUsedInARunWithASecondWindAndAMission) {
  StartWithProfile([](PlayerData& profile) {
    profile.coins = 3650;
    profile.premium = 5;
    profile.missions = {MissionBase::GetNewMissionFromType(MissionType::SINGLE_RUN)};
    profile.missions[0]->max = 50;
    profile.missions[0]->reward = 4;
  });
  Click("Shop");
  for (const char* control : {"Buy x2", "Runners", "Buy Pembly", "Themes", "Buy Night", "Hats"}) Click(control);
  EXPECT_FALSE(driver->Click("Buy Top hat")) << "400 coins do not pay 500";
  Click("AdvertForCoins");
  WatchAdvert();
  Click("Buy Top hat");
  EXPECT_EQ(std::pair(Profile().coins, Profile().premium), std::pair(0, 3));
  for (const char* control : {"ShopClose", "NextCharacter", "NextAccessory", "PreviousTheme", "NextPowerup"})
    Click(control);
  StartRunning();
  EXPECT_TRUE(FindObject("Runner/Body/Pembly/Rig/Head/Top hat")->IsOn());
  EXPECT_EQ(Track().currentTheme()->themeName, "Night");
  Click("Inventory");
  EXPECT_EQ(Track().multiplier(), 2);

  Die();
  int score = Track().score();
  Click("PremiumForLife");
  EXPECT_EQ(std::tuple(Profile().premium, Controller().currentLife, Track().score()), std::tuple(0, 1, score));
  Die();
  ASSERT_TRUE(driver->WaitUntil([] { return State() == "GameOver"; }, 2.2f)) << "there is only one second wind";
  Click("Claim");
  Click("AdvertForMission");
  WatchAdvert();
  // The claimed mission pays 4 and the gems picked up in the run come on top. The run's count has
  // to be read before the restart below.
  int gems = 4 + Controller().premium;

  StartIn("main");
  EXPECT_EQ(Profile().premium, gems);
  EXPECT_EQ(Profile().missions.size(), 3u);
  EXPECT_THAT(Profile().consumables, testing::IsEmpty());
  EXPECT_EQ(Profile().characters.at(size_t(Profile().usedCharacter)), "Pembly");
}

// The themes take a few frames to come; until they have, the theme's chooser shows no blank icon.
TEST_F(Runner, TheThemesChooserShowsItsIconOnlyOnceTheThemeIsThere) {
  StartIn("main");
  const Image& icon = FindObject("LoadoutCanvas/Choosers/Theme/Icon")->Get<Image>();
  EXPECT_FALSE(ThemeDatabase::loaded());
  // Only an enabled icon without a picture is wrong; a hidden one passes here.
  EXPECT_FALSE(icon.IsEnabled() && !icon.picture);
  ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanTap("Run"); }));
  EXPECT_TRUE(icon.IsEnabled() && icon.picture);
}

TEST_F(Runner, ThePlayersRowTakesItsPlaceInTheTables) {
  auto rows = [] {
    std::vector<std::string> texts;
    for (HighscoreUI* row : FindAll<HighscoreUI>()) texts.push_back(row->number->text + " " + row->score->text);
    return texts;
  };
  StartWithProfile([](PlayerData& profile) {
    // The table keeps ten rows: of these eleven scores the 1 falls out and the 2 is last. The
    // run's own score later pushes out the 2, so row ten then shows 3.
    for (int score : {1, 90000, 2, 3, 4, 5, 6, 7, 8, 9, 10}) profile.InsertScore(score, "Old");
  });
  EXPECT_EQ(Profile().highscores.back().score, 2);
  StartRunning();
  FinishRun();
  std::string own = fmt::format("2 {}", Track().score());
  EXPECT_THAT(rows(), ElementsAre("1 90000", own, "3 10", "4 9"));
  Click("Scores");
  // FindAll still finds the four rows of the game over screen, so the ten of the full table make
  // 14 and the player's own row occurs twice.
  EXPECT_THAT(rows(),
              testing::AllOf(testing::SizeIs(14), testing::Contains(own).Times(2), testing::Contains("10 3")));
}

TEST_F(Runner, VolumesAreKeptAndDeletionSparesThemAndTheScores) {
  StartWithProfile([](PlayerData& profile) {
    profile.coins = 50;
    profile.consumables = {{ConsumableType::EXTRALIFE, 2}};
    profile.InsertScore(77, "Ada");
  });
  for (const char* control : {"NextPowerup", "Settings", "MusicVolume", "DeleteData", "DeleteNo"}) Click(control);
  EXPECT_EQ(Profile().coins, 50);
  for (const char* control : {"DeleteData", "DeleteYes", "SettingsClose"}) Click(control);
  StartRunning();
  EXPECT_FALSE(Controller().inventory) << "the chosen power-up was deleted too";
  StartIn("main");
  driver->Frame();
  EXPECT_EQ(std::pair(Profile().coins, Profile().highscores.size()), std::pair(0, size_t(1)));
  EXPECT_NEAR(Mixer::Get().GroupDecibels("Music"), -40, 1);
  EXPECT_EQ(MusicPlayer::Instance()->stems[0].source->group, "Master/Music");
}

TEST_F(Runner, ConsentIsAskedUntilItIsGiven) {
  StartIn("HplStart");
  Click("Refuse");
  EXPECT_TRUE(driver->WantsToQuit());
  StartIn("HplStart");
  Click("Accept");
  StartIn("HplStart");
  Click("Start");
  EXPECT_EQ(Profile().ftueLevel, 1);
  // A second Start adds nothing: the level goes from 1 to 2 with the run, not to 3.
  Click("Title");
  Click("Start");
  StartRunning();
  EXPECT_EQ(Profile().ftueLevel, 2);
}

}  // namespace

}  // namespace tapyard::runner
