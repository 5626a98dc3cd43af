/*
 * Plays clips, an animator and tweens in steps of the driver and checks where the moved object
 * stands after each wait. Slide makes the one-second clips, which move a child that must be called
 * Arm in proportion to the time played. Callbacks add words to the fixture's calls, and TakeCalls
 * shows which ran and in what order.
 */
#include "tests/platform/platform_test.h"

namespace tapyard {
namespace {

using Motion = PlatformTest;

Clip Slide(std::string name, float to, bool loops = false) {
  return {std::move(name), {{"Arm", Property::Position, {{0, Vec3(0)}, {1, kRight * to}}, ease::Linear}}, loops};
}

TEST_F(Motion, AClipPlaysForwardAndBackwardAndStandsWhileDisabled) {
  Object &object = NewObject("Thing"), &arm = object.AddChild("Arm");
  auto& animation = object.Add<Animation>(Slide("Out", 10));
  driver->Wait(0.5f);
  animation.speed = 2;
  driver->Wait(0.1f);
  EXPECT_TRUE(Near(arm.Position(), kRight * 7.f));
  animation.SetEnabled(false);
  driver->Wait(1);
  EXPECT_TRUE(Near(arm.Position(), kRight * 7.f));
  animation.speed = -1;
  animation.SetEnabled(true);
  driver->Wait(0.25f);
  // Enabling starts the clip afresh, from its end when the speed is negative: 10 - 2.5 = 7.5,
  // where going on from 7 would give 4.5.
  EXPECT_TRUE(Near(arm.Position(), kRight * 7.5f));
  driver->Wait(1);
  EXPECT_FALSE(animation.IsPlaying());
  EXPECT_TRUE(Near(arm.Position(), {}));
}

TEST_F(Motion, AStateMachineUsesUpItsTriggerAndComesBack) {
  auto note = [this](const char* what) { return [this, what](Animator&) { calls.push_back(what); }; };
  Object& object = NewObject("Thing");
  object.AddChild("Arm");
  auto& animator = object.Add<Animator>(
      std::vector<AnimatorState>{{Slide("Run", 1, true)},
                                 {.clip = Slide("Hit", -1), .onEnter = note("enter"), .onLeave = note("leave")}},
      std::vector<Transition>{{.to = "Hit", .trigger = "Hit"},
                              {.from = "Hit",
                               .to = "Run",
                               .when = [](const Animator& self) { return !self.IsSet("Dead"); },
                               .atEnd = true}});
  animator.SetTrigger("Hit");
  driver->Wait(0.9f);
  EXPECT_TRUE(animator.IsIn("Hit"));
  driver->Wait(0.5f);
  // By 1.4 s the one-second hit is over; a trigger that was not used up would have added a second
  // "enter".
  EXPECT_THAT(TakeCalls(), ElementsAre("enter", "leave"));
  animator.Set("Dead", 1);
  animator.SetTrigger("Hit");
  driver->Wait(3);
  // With Dead set the way back stays shut and the ended clip holds its last pose. Run moves the
  // arm between 0 and 1, so it cannot give this place.
  EXPECT_TRUE(Near(object.Child("Arm").Position(), -kRight));
}

TEST_F(Motion, ATweenWaitsForItsObjectAndANewMoveReplacesIt) {
  Object& object = NewObject("Thing").Off();
  MoveTo(object, kRight * 10.f, 1).Then([this] { calls.push_back("first"); });
  driver->Wait(2);
  object.SetActive(true);
  driver->Wait(0.5f);
  EXPECT_TRUE(Near(object.Position(), kRight * 5.f));
  SetTimeScale(0);
  MoveTo(object, kUp, 0.5f).After(0.5f).Eased(ease::OutBounce).InRealTime().Then([this] {
    calls.push_back("second");
  });
  driver->Wait(1);
  EXPECT_EQ(object.Position(), kUp);
  SetTimeScale(1);
  // Time enough for the half second that the first move had left, whose callback must not come.
  driver->Wait(1);
  EXPECT_THAT(TakeCalls(), ElementsAre("second"));
}

}  // namespace
}  // namespace tapyard
