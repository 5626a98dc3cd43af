// Leaving a game for the hub, as a hurried player does.
#include "tests/app/collection_test.h"

namespace tapyard {
namespace {

using WayHome = CollectionTest;

// Leave tapped again and again goes home once, and the taps after it open nothing in the hub: not the path-joining
// game whose tile lies under the finger there.
TEST_F(WayHome, LeaveTappedInABurstGoesHomeAndStaysThere) {
  StartInHub();
  Enter("knife");
  Click("Home");
  std::vector<tools::ControlPlace> controls = driver->Controls();
  auto leave = FindBy(controls, &tools::ControlPlace::name, "ExitYes");
  ASSERT_NE(leave, controls.end());
  Vec2 spot = leave->area.Centre();
  // Eight taps a twentieth of a second apart: a press, a release and a frame between.
  for (int tap = 0; tap < 8; ++tap) {
    driver->Press(spot);
    driver->Release();
    driver->Frame();
  }
  driver->Wait(4);
  EXPECT_EQ(ActiveScene().name, "TopMenu");
  controls = driver->Controls();
  auto under = std::find_if(controls.begin(), controls.end(),
                            [&](const tools::ControlPlace& control) { return control.area.Contains(spot); });
  ASSERT_NE(under, controls.end());
  EXPECT_EQ(under->name, "lattice") << "the tile under the finger";
}

}  // namespace
}  // namespace tapyard
