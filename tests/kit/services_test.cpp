/*
 * Checks the services that games share: the wallet, daily reward, sounds, sharing, rewarded
 * videos, advert schedule and easing curves. The fixture starts an empty scene, and New puts a
 * service on an object of its own in it. Services that store their state are checked through the
 * store or through a second instance, so what one writes another must see.
 */
#include <climits>

#include "kit/advert_manager.h"
#include "kit/daily_reward.h"
#include "kit/easing.h"
#include "kit/sharer.h"
#include "kit/singleton.h"
#include "kit/sound_player.h"
#include "kit/wallet.h"
#include "platform/services/links.h"
#include "tests/support/run_test.h"

namespace tapyard::kit {
namespace {

using testing::ElementsAre;

class Kit : public RunTest {
 protected:
  Kit() {
    StartWith([](Object&) {});
  }

  template <class T, class... Args>
  T& New(Args... args) {
    Object& object = NewObject("Service");
    // The audio source goes on first, so a service that looks for one on its object finds it, and
    // the short wait lets the service start.
    object.Add<AudioSource>();
    T& service = object.Add<T>(args...);
    driver->Wait(0.05f);
    return service;
  }
};

TEST_F(Kit, TheFirstServiceSurvivesAndLaterOnesVanish) {
  struct Purse : Service<Purse, Wallet> {};
  StartWith([](Object& scene) { scene.AddChild("Purse").Add<Purse>(); });
  Ref<Purse> first = Purse::Instance();
  // Loading the scene builds a second Purse, which must remove itself and leave the first.
  LoadScene("Test");
  driver->Wait(0.1f);
  EXPECT_THAT(FindAll<Purse>(), ElementsAre(first.Get()));
}

TEST_F(Kit, TwoWalletsShareOneBalanceThatStopsAtTheEndsOfItsRange) {
  Wallet &one = New<Wallet>(), &other = New<Wallet>();
  one.initialCoins = 100;
  one.AddCoins(1);
  // The balance is 100 + 1, so 102 is one coin too many. CHEAP takes 60 once and answers true the
  // second time without payment, which leaves 41.
  EXPECT_FALSE(other.Unlock("DEAR", 102));
  EXPECT_TRUE(other.Unlock("CHEAP", 60) && other.Unlock("CHEAP", 60));
  EXPECT_EQ(one.Coins(), 41);
  one.AddCoins(INT_MAX);
  EXPECT_EQ(one.Coins(), INT_MAX);
  // Three rounds are needed to reach the end: INT_MAX falls to 0, then to INT_MIN + 1, and the
  // third is held at INT_MIN.
  for (int time = 0; time < 3; ++time) one.RemoveCoins(INT_MAX);
  EXPECT_EQ(one.Coins(), INT_MIN);
}

// The test's clock stands at 2030-05-17 12:00 UTC, which is 640408464000000000 ticks after the year 1 began.
TEST_F(Kit, TheRewardTimeIsStoredAsAPackedDate) {
  // A tick is 100 nanoseconds, so the added part is one day, 2 hours, 3 minutes and 4 seconds. The
  // two top bits say whether the ticks are marked as local or as UTC.
  constexpr int64_t kInADay = 640408464000000000 + 937840000000, kLocal = INT64_MIN, kUtc = int64_t(1) << 62;
  DailyReward& reward = New<DailyReward>();
  Clock::Get().date = launch.date;
  // The sign is reversed in TZ, so this zone is two hours ahead of UTC.
  setenv("TZ", "EAST-2", 1);
  tzset();
  // Ticks with either mark count from UTC, and the caption leaves out the day. Without a mark they
  // are local time, and since it is already 14:00 here, two hours fewer remain. Empty, past,
  // unreadable or overflowing values offer the reward at once.
  const std::vector<std::pair<std::string, std::string>> captions{{std::to_string(kInADay | kLocal), "2:3:4"},
                                                                  {std::to_string(kInADay | kUtc), "2:3:4"},
                                                                  {std::to_string(kInADay), "0:3:4"},
                                                                  {"", "Grap"},
                                                                  {"5", "Grap"},
                                                                  {"soon", "Grap"},
                                                                  {"99999999999999999999", "Grap"}};
  for (const auto& [stored, caption] : captions) {
    prefs::SetText(DailyReward::NextRewardTimePPK, stored);
    EXPECT_EQ(reward.Caption(), caption) << stored;
  }
  reward.ResetNextRewardTime();
  // The new time lies 216000000000 ticks ahead, which is six hours, and carries the local mark.
  EXPECT_EQ(prefs::GetText(DailyReward::NextRewardTimePPK), std::to_string(640408680000000000 | kLocal));
  unsetenv("TZ");
}

TEST_F(Kit, SevenPlaysOfASoundRunTogetherAndMusicFollowsItsSwitch) {
  struct Sounds : SoundPlayer {
    Sound beep{Synthesise("test/beep", {{.length = 1}})},
        tune{Compose("test/loop", 100, {{Instrument::Bass, "C2 G2"}})};
  };
  Sounds& sounds = New<Sounds>();
  for (int play = 0; play < 8; ++play) sounds.PlaySound(sounds.beep);
  // The eighth play is dropped, and the count below returns to 0 once the sounds are over.
  EXPECT_EQ(Heard().size(), 7u);
  driver->Wait(0.7f);
  EXPECT_EQ(sounds.beep.simultaneousPlayCount, 0);

  // The comma toggles first and then asks whether music is heard.
  auto heardAfterToggle = [&] { return sounds.ToggleMusic(), !Mixer::Get().AudibleMusic().empty(); };
  sounds.PlayMusic(sounds.tune);
  EXPECT_FALSE(heardAfterToggle());
  EXPECT_TRUE(heardAfterToggle());
  sounds.StopMusic();
  // Both toggles run when the first is silent, so the switch ends up on again and a stopped tune
  // stays stopped.
  EXPECT_FALSE(heardAfterToggle() || heardAfterToggle());

  // A play start with the music off leaves nothing that a resume or a pause could wake.
  sounds.PlayMusic(sounds.tune);
  sounds.ToggleMusic();
  sounds.PlayMusic(sounds.tune);
  sounds.PauseMusic();
  sounds.ResumeMusic();
  EXPECT_THAT(Mixer::Get().AudibleMusic(), testing::IsEmpty());
}

TEST_F(Kit, ShareLinksAreBuiltFromTheConfiguration) {
  Configure(R"({"share": {"appUrl": "https://a.example", "tweetAddress": "https://t.example/tweet",
                          "feedAddress": "https://f.example/dialog/feed?app_id=", "feedAppId": "7"}})");
  // The fixture has already started a scene, so another start is needed for the new configuration
  // to apply.
  StartWith([](Object&) {});
  Sharer& sharer = New<Sharer>();
  sharer.TwitterShare();
  sharer.FacebookShare();
  EXPECT_THAT(Desktop::Get().opened,
              ElementsAre("https://t.example/tweet?text=Hey%20Guys%21%20Check%20out%20my%20score%3A%20&lang=en",
                          testing::StartsWith("https://f.example/dialog/feed?app_id=7&link=https://"
                                              "a.example&caption=Check out My New Score: &description=Enjoy")));
}

TEST_F(Kit, AManagerHearsOnlyOfTheRewardedVideosThatItShowed) {
  struct Manager : AdvertManager {
    explicit Manager(const char* game) : AdvertManager(game) { rewardedVideoAdType = AdType::Teldra; }
    void HandleOnRewardedVideoClosed(bool watched) override { outcomes.push_back(watched); }
    std::vector<bool> outcomes;
  };
  Manager &one = New<Manager>("knife"), &other = New<Manager>("wall");
  one.ShowRewardedVideoAd();
  // Waiting past a second before closing counts as watched, while the other manager's video is
  // closed at once and does not.
  driver->Wait(1.1f);
  driver->CloseSheet();
  other.ShowRewardedVideoAd();
  Click("AdvertClose");
  driver->Frame();
  // With no advert to show, the manager must still hear an outcome, and it is false.
  adverts::SetCondition(adverts::Condition::Absent);
  one.ShowRewardedVideoAd();
  driver->Wait(1.1f);
  EXPECT_THAT(one.outcomes, ElementsAre(true, false));
  EXPECT_THAT(other.outcomes, ElementsAre(false));
}

TEST(Schedule, RulesCountApart) {
  AdvertSchedule schedule;
  schedule.AddRule('a', 2);
  schedule.AddRule('a', 3);
  schedule.AddRule('b', 0);
  std::vector<size_t> counts;
  for (char state : std::string("aaabaaa")) counts.push_back(schedule.Enter(state).size());
  // The sixth entry into a meets both the rule of 2 and the rule of 3. The b in between does not
  // advance the count of a, and its own rule of 0 fires on that entry.
  EXPECT_THAT(counts, ElementsAre(0, 1, 1, 1, 1, 0, 2));
}

TEST(Easing, KindsRunFromZeroToOneAndAreNotClamped) {
  for (int kind = 0; kind <= 13; ++kind)
    for (float end : {0.f, 1.f}) EXPECT_EQ(EasyType::MatchedLerpType(LerpType(kind), end), end);
  // The expected values are 4 * 0.25^3 and 1 - 0.5^5. At 1.2 the last curve gives 1 - 0.2^2, so it
  // falls back below 1 beyond its end and is not held there.
  EXPECT_FLOAT_EQ(EasyType::MatchedLerpType(LerpType::EaseInOutCubic, 0.25f), 0.0625f);
  EXPECT_FLOAT_EQ(EasyType::MatchedLerpType(LerpType::EaseOutQuint, 0.5f), 0.96875f);
  EXPECT_FLOAT_EQ(EasyType::EaseOutQuad(1.2f), 0.96f);
}

}  // namespace
}  // namespace tapyard::kit
