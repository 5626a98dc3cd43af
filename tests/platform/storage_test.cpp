#include "tests/platform/platform_test.h"

namespace tapyard {
namespace {

class Storage : public PlatformTest {
 protected:
  void Restart() {
    StartWith([](Object&) {});
  }
};

TEST_F(Storage, ValuesOutliveTheRunAndAnotherTypeReadsAsTheDefault) {
  prefs::SetInt("Best", -5);
  prefs::SetReal("BEST", 2);
  prefs::SetText("it's", "12");
  Restart();
  EXPECT_EQ(prefs::GetInt("Best"), -5);
  EXPECT_EQ(prefs::GetReal("BEST"), 2);
  EXPECT_EQ(prefs::GetText("it's"), "12");
  EXPECT_EQ(prefs::GetInt("BEST", 9), 9);
  EXPECT_EQ(prefs::GetInt("it's", 9), 9);
  EXPECT_EQ(prefs::GetText("Best", "none"), "none");
  EXPECT_FALSE(prefs::Has("best"));
}

TEST_F(Storage, ADamagedStoreIsKeptAsideAndANewOneStarted) {
  prefs::SetInt("Best", 1);
  Quit();
  std::string whole = *ReadFile(launch.dataFolder / "prefs.db");
  const std::map<std::string, std::string> damages{
      {"prefs.db.damaged", "no database at all, only some words"},
      {"prefs.db.damaged2", whole.substr(0, 4096) + std::string(8192, '\x55')}};
  for (const auto& [kept, bytes] : damages) {
    TryReplaceFile(launch.dataFolder / "prefs.db", bytes);
    Restart();
    prefs::SetInt("Best", 2);
    Restart();
    EXPECT_EQ(prefs::GetInt("Best"), 2);
    EXPECT_EQ(ReadFile(launch.dataFolder / kept), bytes);
    Quit();
  }
}

TEST_F(Storage, AFolderThatCannotBeWrittenIsReportedOnceAndPlayGoesOn) {
  Path own = std::exchange(launch.dataFolder, "/proc/no/such/place");
  testing::internal::CaptureStderr();
  Restart();
  prefs::SetInt("Best", 3);
  driver->Frame();
  EXPECT_FALSE(ReplaceFile(DataFolder() / "save.bin", "bytes"));
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("cannot write to /proc/no[^\n]*\n"));
  EXPECT_EQ(prefs::GetInt("Best"), 3);
  launch.dataFolder = own;
}

TEST_F(Storage, ABrokenConfigurationStopsTheStartAndSaysWhy) {
  const std::map<std::string, std::string> cases{
      {R"({"hub": {"storPage": ""}})", "unknown key \"hub.storPage\""},
      {R"({"placements": {"video": "yes"}})", "\"placements.video\": expected boolean"},
      {R"({"device": "watch"})", "expected \"phone\" or \"computer\""},
      {"{", "not valid JSON"}};
  for (const auto& [json, reason] : cases) {
    Configure(json);
    EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<StartError>(testing::AllOf(
                                        testing::HasSubstr("test-config.json"), testing::HasSubstr(reason))));
  }
  Configure(R"({"device": "computer"})");
  Restart();
  EXPECT_FALSE(config::IsPhone());
  EXPECT_TRUE(config::Flag("placements.rewardedVideo"));
}

}  // namespace
}  // namespace tapyard
