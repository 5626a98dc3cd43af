#pragma once

#include "tests/support/probe.h"
#include "tests/support/run_test.h"

namespace tapyard {

using testing::ElementsAre;
using testing::IsEmpty;

// Starts in an empty scene, which each test fills.
class PlatformTest : public RunTest {
 protected:
  PlatformTest() {
    StartWith([](Object&) {});
  }
  ~PlatformTest() override { Quit(); }

  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
  // Runs a frame, and forgets the calls up to its end.
  void Settle() {
    driver->Frame();
    calls.clear();
  }

  std::vector<std::string> calls;
};

inline testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
  if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format("it is ({}, {}, {})", actual.x, actual.y, actual.z);
}

}  // namespace tapyard
