/*
 * Runs the program for a test, as often as the test needs, on one temporary data folder.
 * Everything that should outlast a restart is kept in `launch`, while the driver is made anew by
 * StartIn. Changes to `launch` therefore count only from the next start.
 */
#include "tests/support/run_test.h"

#include <unistd.h>

#include "platform/services/network.h"

namespace tapyard {

RunTest::RunTest() {
  using namespace std::chrono;
  std::string folder = std::filesystem::temp_directory_path() / "tapyard-test-XXXXXX";
  // mkdtemp writes the real name over the X's, so it needs a string that may be changed.
  launch.dataFolder = mkdtemp(folder.data());
  launch.seed = 1;
  launch.date = sys_days(2030y / 5 / 17) + 12h;
}

RunTest::~RunTest() {
  // Quitting first lets faults of the shutdown count, and ends the program before its folder goes.
  Quit();
  EXPECT_THAT(TakeFaults(), testing::IsEmpty());
  remove_all(launch.dataFolder);
}

void RunTest::StartIn(const std::string& scene) {
  // Read while the old program still runs, so that the date does not jump back at a restart.
  if (driver) launch.date = std::max(launch.date, Now());
  Quit();
  launch.firstScene = scene;
  driver = std::make_unique<tools::Driver>(launch, makePlayer);
  PretendReachable(true);
  driver->Frame();
}

void RunTest::StartWith(std::function<void(Object& scene)> build) {
  std::erase_if(launch.scenes, [](const SceneEntry& scene) { return scene.name == "Test"; });
  launch.scenes.push_back({"Test", -1, std::move(build)});
  StartIn("Test");
}

void RunTest::Seed(const std::function<void()>& write) {
  StartWith([](Object&) {});
  write();
  Quit();
}

void RunTest::Configure(const std::string& json) {
  launch.configFile = launch.dataFolder / "test-config.json";
  ASSERT_EQ(TryReplaceFile(launch.configFile, json), "");
}

void RunTest::Click(const std::string& control) {
  EXPECT_TRUE(driver->WaitUntil([&] { return driver->Click(control); }))
      << "no tap reaches \"" << control << "\" in " << ActiveScene().name;
}

bool RunTest::WaitForScene(const std::string& name, float seconds) {
  bool arrived = driver->WaitUntil([&] { return ActiveScene().name == name; }, seconds);
  driver->Frame();
  return arrived;
}

}  // namespace tapyard
