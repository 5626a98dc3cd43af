#pragma once

#include <gmock/gmock.h>

#include "tools/driver/driver.h"

namespace tapyard {

// A test with a data folder of its own and a driven application. Any fault fails it.
class RunTest : public testing::Test {
 protected:
  RunTest();
  ~RunTest() override;

  // Quits the program if it runs, and starts it in that scene of `launch.scenes`, on the same data folder.
  void StartIn(const std::string& scene);
  // Starts it in a scene that the test builds, and runs the first frame.
  void StartWith(std::function<void(Object& scene)> build);
  void Quit() { driver.reset(); }
  // Puts values in the store before the program starts: Seed([] { prefs::SetInt("Coins", 5); }).
  void Seed(const std::function<void()>& write);
  // JSON to lay over the shipped configuration from the next start on.
  void Configure(const std::string& json);
  void UseAllAdverts() { launch.configFile = AssetPath("config.all-adverts.json"); }

  // Waits for a tap to reach the control, and taps it. It fails the test if none does within ten seconds.
  void Click(const std::string& control);
  bool WaitForScene(const std::string& name, float seconds = 10);
  // The effects that were heard since the last call.
  static std::vector<std::string> Heard() { return Mixer::Get().TakeStarted(); }

  Launch launch;
  tools::PlayerMaker makePlayer;
  std::unique_ptr<tools::Driver> driver;
};

}  // namespace tapyard
