/*
 * Checks the shared toolkit in a bare scene, from time text and frame steps to tweens, pooled
 * sounds, a button and a marquee. Most tests build objects, set their fields, call
 * WakeNewComponents and then let the driver run time forward. Expected values depend on how much
 * time has passed and on whether a component follows the scaled clock.
 */
#include "games/lattice/toolkit/audio.h"
#include "games/lattice/toolkit/displays.h"
#include "games/lattice/toolkit/timing.h"
#include "games/lattice/toolkit/tweens.h"
#include "tests/support/run_test.h"

namespace tapyard::lattice {
namespace {

class ThrendaToolkit : public RunTest {
 protected:
  ThrendaToolkit() {
    StartWith([](Object&) {});
  }
};

TEST_F(ThrendaToolkit, TimeTextAndFrameSteps) {
  // The number counts hundredths of a second: 600345 is 6003.45 seconds, or 100 minutes and 3.45
  // seconds. The second argument keeps that many trailing fields, so 6543 gives "05:43" with 2 and
  // "43" with 1.
  EXPECT_EQ(Orvik_GameTool::TimeString(5), "00:00:05");
  EXPECT_EQ(Orvik_GameTool::TimeString(600345), "100:03:45");
  EXPECT_EQ(Orvik_GameTool::TimeString(6543, 2), "05:43");
  EXPECT_EQ(Orvik_GameTool::TimeString(6543, 1), "43");
  EXPECT_EQ(Orvik_FrameTools::inter().GetValueFromFrameRate(2, 2, 30), 0);
  driver->Frame();
  EXPECT_NEAR(Orvik_FrameTools::inter().GetValueFromFrameRate(2, 9, 30), 0.5f, 0.01f);
}

TEST_F(ThrendaToolkit, TweensFinishOnceOrSwingAndReadTheirOwnClock) {
  auto &once = NewObject("Once").Add<Orvik_PositionTween>(), &swing = NewObject("Swing").Add<Orvik_PositionTween>();
  int finishes = 0;
  for (Orvik_PositionTween* tween : {&once, &swing}) {
    tween->toVector = kRight;
    tween->AddOnFinished([&] { ++finishes; });
  }
  swing.playType = Orvik_TweenBase::PlayType::PingPong;
  swing.lgnoreTimeScale = false;
  WakeNewComponents();
  driver->Wait(0.5f);
  SetTimeScale(0);
  driver->Wait(1.5f);
  // The first tween ignores the time scale, so it has run for 2 seconds and stands halfway. The
  // swinging one saw just the 0.5 seconds before the scale became 0.
  EXPECT_NEAR(once.Owner().Position().x, 0.5f, 0.05f);
  EXPECT_NEAR(swing.Owner().Position().x, 0, 0.05f);
  SetTimeScale(1);
  driver->Wait(3);
  EXPECT_EQ(once.Owner().Position(), kRight);
  EXPECT_EQ(finishes, 1);
}

TEST_F(ThrendaToolkit, SoundsShareAPoolAndMusicFollowsItsSwitch) {
  AudionManger& audio = AudionManger::inter();
  for (int round = 0; round < 2; ++round) {
    for (int play = 0; play < 3; ++play) audio.Play(ClickSound());
    driver->Wait(0.5f);
  }
  EXPECT_EQ(Heard().size(), 6u);
  // Six sounds fit in three children because the second round reuses sources that had finished.
  EXPECT_EQ(audio.Owner().ChildCount(), 3);
  EXPECT_FALSE(audio.Play("Missing"));

  Ref<AudionObject> music = audio.Play(ClickSound(), true);
  for (bool off : {false, true, false}) {
    AudionManger::SetMusiceOff(off);
    driver->Wait(0.5f);
    EXPECT_EQ(music->isPlaying, !off);
  }
  EXPECT_EQ(audio.Play(ClickSound(), true), music);
}

TEST_F(ThrendaToolkit, AButtonHasOneListenerWhichHearsNothingWhileItIsGrey) {
  auto& button = AddWidget(AddCanvas(NewObject("Root"), "Canvas"), "Button").Add<GUI_Button>();
  int first = 0, second = 0;
  button.SetNewListener([&](Object&) { ++first; });
  button.SetNewListener([&](Object&) { ++second; });
  WakeNewComponents();
  button.SetGrayShader();
  Click("Button");
  button.SetActive(true);
  Click("Button");
  // The second listener replaced the first, and the click on the grey button was dropped, which
  // leaves one count.
  EXPECT_EQ(std::pair(first, second), std::pair(0, 1));
}

TEST_F(ThrendaToolkit, AMarqueeRunsRoundAndFlashes) {
  auto& marquee = NewObject("Marquee").Add<GUI_MiLightList>();
  marquee.lightType = GUI_MiLightList::LightType::move;
  marquee.curLight = 6;
  for (int bulb = 0; bulb < 10; ++bulb)
    AddPicture(marquee.Owner(), "Bulb", {}, {}, {}).Owner().Add<GUI_Milight>().openSprite = SpotPicture(Spot::Disc);
  auto lit = [&] {
    std::string bulbs;
    for (Image* image : marquee.Owner().AllBelow<Image>()) bulbs += image->picture ? 'o' : '.';
    return bulbs;
  };
  WakeNewComponents();
  driver->Frame();
  EXPECT_EQ(lit(), "ooo...oooo");
  marquee.lightType = GUI_MiLightList::LightType::flash;
  driver->Wait(0.35f);
  EXPECT_EQ(lit(), "o.o.o.o.o.");
}

}  // namespace
}  // namespace tapyard::lattice
