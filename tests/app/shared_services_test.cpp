// The knife-throw game and the wall game each have their own services, over the same stored values.
#include "app/scene_list.h"
#include "games/knife/game_manager.h"
#include "games/knife/shop.h"
#include "games/wall/characters.h"
#include "tests/players/all_players.h"
#include "tests/support/game_test.h"

namespace tapyard {
namespace {

// Both games run here in one application over one store, so what one game's services leave behind
// can reach the other. The helpers stop at fixed stages of a run: the revive offered, or the run
// lost.
class SharedServices : public GameTest {
 protected:
  SharedServices() : GameTest(app::AllScenes(), tools::MakeAnyPlayer) {}

  static int Coins() { return prefs::GetInt("DREVIN_COINS"); }

  // The knife game has a key for it, and a wall comes by itself.
  void EnterAndGetOfferedARevive(const std::string& game) {
    Enter(game);
    driver->Click("Play");
    driver->Wait(0.5f);
    if (game == "knife") driver->Key("O");
    // A failed assertion returns from this helper alone, so EnterAndLose would still go on to its
    // click on Skip.
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanTap("Skip"); }, 60));
  }

  void EnterAndLose(const std::string& game) {
    EnterAndGetOfferedARevive(game);
    Click("Skip");
    driver->Wait(1);
  }

  void WatchAdvert() {
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->CloseSheet(); }));
    driver->Wait(0.1f);
  }
};

// Each pair is read as first game, then second. The tests that loop over it name the halves
// differently, by the part that each game plays.
const std::pair<std::string, std::string> kBothWays[] = {{"wall", "knife"}, {"knife", "wall"}};

TEST_F(SharedServices, CoinsWonAtTheWallsBuyAKnife) {
  StartInHub();
  // This first visit comes before any coins are won. A coin count that the knife game kept from it
  // would be stale at the purchase below.
  Enter("knife");
  LeaveForHub();
  Enter("wall");
  ASSERT_TRUE(driver->PlayUntil([] { return Coins() >= 40; }, 200));
  LeaveForHub();
  int won = Coins();
  Enter("knife");
  Click("Shop");
  Click("Knife chef");
  Click("Unlock");
  LeaveForHub();
  Enter("wall");
  // With 43 coins won, the wall game must show 3 after the purchase.
  EXPECT_EQ(FindObject("Coins/Text")->Get<Text>().text, std::to_string(won - 40));
}

TEST_F(SharedServices, ADailyRewardTakenInOneGameCountsDownInTheOther) {
  for (const auto& [taker, other] : kBothWays) {
    // Seven hours is more than the countdown of nearly six that is checked below, so the reward
    // taken in the first pass is due again in the second.
    launch.date += std::chrono::hours(7);
    StartInHub();
    EnterAndLose(taker);
    int before = Coins();
    Click("DailyReward");
    LeaveForHub();
    EXPECT_GE(Coins() - before, 50) << taker;
    EnterAndLose(other);
    EXPECT_FALSE(driver->CanTap("DailyReward")) << other;
    EXPECT_THAT(driver->Texts(), testing::Contains(testing::StartsWith("5:59:"))) << other;
  }
}

TEST_F(SharedServices, ARewardedAdvertOfOneGamePaysNothingInTheOther) {
  for (const auto& [other, shower] : kBothWays) {
    StartInHub();
    // The other game has reached its own lost screen before the advert runs, so anything of it
    // that still waits for a reward would show up as extra coins.
    EnterAndLose(other);
    LeaveForHub();
    EnterAndGetOfferedARevive(shower);
    int before = Coins();
    Click("Revive");
    WatchAdvert();
    EXPECT_NEAR(Coins(), before, 1) << "a revive in " << shower << " is worth no coins, but for one picked up";
    // The knife game needs its key again to end the revived run, while in the wall game the next
    // wall ends it.
    if (shower == "knife") driver->Key("O"), Click("Skip");
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanTap("FreeCoins"); }, 60));
    before = Coins();
    Click("FreeCoins");
    WatchAdvert();
    // The pause lets the payment, and a second one if there were any, arrive before the coins are
    // compared.
    driver->Wait(5);
    EXPECT_THAT(Coins() - before, testing::AnyOf(20, 25, 30, 35, 40, 45)) << shower;
  }
}

TEST_F(SharedServices, AReviveAdvertThatEndsInTheOtherGameLeavesThatAlone) {
  StartInHub();
  EnterAndGetOfferedARevive("wall");
  Click("Revive");
  // The scene changes while the advert is still open, so its reward arrives when the knife game is
  // the one running. That game must stay in Prepare.
  LoadScene("Gameplay");
  WatchAdvert();
  EXPECT_EQ(knife::SpndGameManager::Instance()->GetGameState(), knife::GameState::Prepare);
}

TEST_F(SharedServices, NoCharacterSharesItsUnlockWithAKnife) {
  StartInHub();
  Enter("knife");
  LeaveForHub();
  Enter("wall");
  // The knife game's manager is read while the wall game is open, so both games have to be visited
  // first.
  for (const Template& knife : knife::CharacterManager::Instance()->characters)
    for (const Template& block : wall::Brk_CharacterManager::Instance()->characters)
      EXPECT_STRCASENE(knife->Get<knife::CharacterInfo>().characterName.c_str(),
                       block->Get<wall::Brk_CharacterInfo>().characterName.c_str());
}

}  // namespace
}  // namespace tapyard
