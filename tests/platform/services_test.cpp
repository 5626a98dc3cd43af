#include "platform/services/adverts.h"
#include "platform/services/bundles.h"
#include "platform/services/games_service.h"
#include "platform/services/links.h"
#include "platform/services/sheets.h"
#include "tests/platform/platform_test.h"

namespace tapyard {
namespace {

using Services = PlatformTest;
using adverts::Result;

TEST_F(Services, ARewardedAdvertFreezesTheGameAndPaysOnlyWhenWatched) {
  NewObject("Game").Add<Probe>(calls, true);
  // Closing after 2.5 seconds counts as skipped, after 3 as finished. The probe notes its steps,
  // so an empty list shows that the game stood still, and the result is there after the next
  // frame.
  for (auto [seconds, expected] : {std::pair(2.5f, Result::Skipped), {3.f, Result::Finished}}) {
    std::optional<Result> result;
    Settle();
    adverts::ShowPlacement("rewardedVideo", [&](Result outcome) { result = outcome; });
    driver->Wait(seconds);
    Click("AdvertClose");
    EXPECT_THAT(calls, IsEmpty());
    driver->Frame();
    EXPECT_EQ(result, expected);
    EXPECT_FALSE(Finger().released) << "the closing tap does not reach the game";
  }
  EXPECT_FALSE(adverts::IsPlacementReady("video"));
}

TEST_F(Services, AnAdvertLoadsLaterAndOnlyForItsOwnIdentifier) {
  auto& video = adverts::RewardedVideo::Get();
  adverts::Interstitial nameless("");
  nameless.Load();
  video.Load("mine");
  EXPECT_FALSE(video.IsLoaded("mine"));
  driver->Frame();
  EXPECT_TRUE(video.IsLoaded("mine"));
  EXPECT_FALSE(video.IsLoaded("theirs") || nameless.IsLoaded());
  // A slow load takes more than 5 seconds and is done by 7.
  adverts::SetCondition(adverts::Condition::Slow);
  video.Load("theirs");
  driver->Wait(5);
  EXPECT_FALSE(video.IsLoaded("theirs"));
  driver->Wait(2);
  EXPECT_TRUE(video.IsLoaded("theirs"));
}

TEST_F(Services, OnlyWebAndStoreAddressesAreOpened) {
  for (const char* address :
       {"https://example.org/a b", "market://details", "", "file:///etc/passwd", "-x", "?text=Hey"})
    OpenLink(address);
  EXPECT_THAT(Desktop::Get().opened, ElementsAre("https://example.org/a b", "market://details"));
  driver->Frame();
  EXPECT_TRUE(driver->Shows("This link has no address yet"));
  driver->Wait(3);
  EXPECT_THAT(driver->Texts(), IsEmpty());
}

TEST_F(Services, TheLeaderboardKeepsTheBestScoresOfASignedInPlayer) {
  games_service::Submit("Board", 99);
  games_service::SignIn();
  // The 99 sent before signing in is dropped. The second 8 adds no entry, and 1 falls off the list
  // of five. The new run then shows that the scores are stored.
  for (int score : {3, 8, 8, 1, 5, 7, 2}) games_service::Submit("Board", score);
  StartWith([](Object&) {});
  EXPECT_THAT(games_service::Scores("Board"), ElementsAre(8, 7, 5, 3, 2));
}

TEST_F(Services, TheBackKeyClosesTheLeaderboardAndTheShareSheet) {
  // The plus turns both lambdas into plain function pointers, since the list needs a single type.
  for (auto open : {+[] { games_service::ShowLeaderboard("Board"); },
                    +[] { OpenShareSheet("Subject", "Text", DataFolder() / "none.png"); }}) {
    open();
    driver->Frame();
    ASSERT_TRUE(IsGameCovered());
    driver->Key("Escape");
    EXPECT_FALSE(IsGameCovered());
  }
}

TEST_F(Services, ABundleArrivesInALaterFrame) {
  bundles::Register("numbers", [] { return 7; });
  for (const char* name : {"numbers", "missing"})
    bundles::Load(name,
                  [&](const std::any& content) { calls.push_back(content.has_value() ? "content" : "none"); });
  EXPECT_THAT(calls, IsEmpty());
  driver->Frame();
  EXPECT_THAT(calls, ElementsAre("content", "none"));
}

TEST_F(Services, ABundleThatIsPreparedInStepsArrivesInTheFrameAfterTheLast) {
  int steps = 0;
  // The step function returns true while work is left: true, true, then false on the third call.
  // One step runs in a frame, and the content, built after the last, arrives in the fourth.
  bundles::Register(
      "large", [&] { return steps; }, [&] { return ++steps < 3; });
  bundles::Load("large",
                [&](const std::any& content) { calls.push_back(std::to_string(std::any_cast<int>(content))); });
  for (int frame = 1; frame <= 3; ++frame) {
    driver->Frame();
    EXPECT_EQ(steps, frame);
    EXPECT_THAT(calls, IsEmpty());
  }
  driver->Frame();
  EXPECT_THAT(calls, ElementsAre("3"));
}

}  // namespace
}  // namespace tapyard
