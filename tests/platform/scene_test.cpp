/*
 * Checks when components, routines, scheduled calls and scene loads act, and what references,
 * copies and transforms keep. Probes and waiters write notes into the fixture's list of calls; a
 * test settles to drop the notes of creation, acts, runs frames and compares the list, so the
 * order of notes is the order of events. Changes that wait for the end of a frame are checked both
 * before and after it.
 */
#include "tests/platform/platform_test.h"

namespace tapyard {
namespace {

using Scene = PlatformTest;

// Notes "Wait" each time one of its waits ends.
class Waiter : public Probe {
 public:
  using Probe::Probe;

  // The note is taken by value because the coroutine keeps its own copy; a reference to the
  // caller's temporary would dangle once the routine waits.
  Routine WaitFor(Wait wait, std::string note = "Wait") {
    co_yield wait;
    Note(note);
  }
  Routine Parent() {
    RoutineHandle child = Start(WaitFor(Seconds(0.1f), "Child"));
    co_yield child;
    Note("Parent");
  }
  // The note stands in the loop's step, so it is written after a wait ends and not when the
  // routine starts.
  Routine EveryFrameEnd() {
    for (;; Note("End")) co_yield EndOfFrame;
  }
  // Switching off its own object ends the routine, but the code already running goes on to its
  // next co_yield. So After is noted and Never is not.
  Routine GoOff() {
    Owner().SetActive(false);
    Note("After");
    co_yield NextFrame;
    Note("Never");
  }
  Routine UseNothing() {
    co_yield NextFrame;
    Ref<Object>()->SetActive(true);
    Note("Never");
  }
};

struct Linked : Component {
  Ref<Object> inside, outside;
  Event<> event;
  int value = 0;

  void Count() { ++value; }
};

TEST_F(Scene, ComponentsWakeInCreationOrderOnceTheSceneIsBuilt) {
  StartWith([&](Object& scene) {
    Object &a = scene.AddChild("A"), &b = scene.AddChild("B");
    // B's probe is added first, so B wakes before A although A is the older object. C is off and
    // stays silent until it is switched on; then it is created and enabled at once, but starts
    // only in the next frame.
    b.Add<Probe>(calls);
    a.Add<Probe>(calls);
    scene.AddChild("C").Add<Probe>(calls).Owner().Off();
    calls.push_back("built");
  });
  EXPECT_THAT(TakeCalls(),
              ElementsAre("built", "B.Create", "B.Enable", "A.Create", "A.Enable", "B.Start", "A.Start"));
  EXPECT_FALSE(FindObject("C"));
  SceneRoots().back()->Child("C").SetActive(true);
  EXPECT_THAT(TakeCalls(), ElementsAre("C.Create", "C.Enable"));
  Ref<Object> a = FindObject("A");
  Destroy(a);
  EXPECT_TRUE(a);
  driver->Frame();
  EXPECT_THAT(TakeCalls(), ElementsAre("C.Start", "A.Disable", "A.Destroy"));
  // A reference to a destroyed object must be empty even after a newer object has been made.
  NewObject("TakesItsSlot");
  EXPECT_FALSE(a);
}

TEST_F(Scene, AFrameRunsInItsOrder) {
  auto& waiter = NewObject("A").Add<Waiter>(calls, true);
  Settle();
  waiter.Start(waiter.EveryFrameEnd());
  waiter.Start(waiter.WaitFor(NextFrame, "Routine"));
  waiter.Start(waiter.WaitFor(NextFixedStep, "AfterStep"));
  waiter.Schedule(0, [&] { waiter.Note("Call"); });
  TweenValue(waiter.Owner(), 0, 1, 0, [&](float) { waiter.Note("Tween"); });
  driver->Frame();
  EXPECT_THAT(TakeCalls(),
              ElementsAre("A.Step", "A.AfterStep", "A.Frame", "A.Call", "A.Routine", "A.Tween", "A.Late", "A.End"));
  // A frame at 30 a second lasts two fixed steps of 1/60, hence two steps before one Frame. The
  // single waits, the call and the tween ended in the frame before.
  SetTargetFrameRate(30);
  driver->Frame();
  EXPECT_THAT(TakeCalls(), ElementsAre("A.Step", "A.Step", "A.Frame", "A.Late", "A.End"));
}

TEST_F(Scene, EachKindOfWaitTakesItsTime) {
  struct Case {
    Wait wait;
    float timeScale;
    int frames;
  };
  auto& waiter = NewObject("A").Add<Waiter>(calls);
  // At 60 frames a second, 0.5 seconds are 30 frames, or 60 at half speed. Real seconds run on
  // while time stands still. A wait of 0 still takes a frame, and a fixed step at quarter speed
  // comes in the fourth.
  for (auto [wait, timeScale, frames] : {Case{Seconds(0.5f), 1, 30},
                                         {Seconds(0.5f), 0.5f, 60},
                                         {RealSeconds(0.5f), 0, 30},
                                         {Seconds(0), 1, 1},
                                         {NextFrame, 0, 1},
                                         {NextFixedStep, 0.25f, 4}}) {
    Settle();
    SetTimeScale(timeScale);
    int64_t start = FrameNumber();
    waiter.Start(waiter.WaitFor(wait));
    driver->WaitUntil([&] { return !calls.empty(); });
    EXPECT_EQ(FrameNumber() - start, frames) << wait.kind << " at " << timeScale;
    SetTimeScale(1);
  }
  Settle();
  waiter.Start(waiter.Parent());
  driver->Wait(0.1f);
  EXPECT_THAT(TakeCalls(), ElementsAre("A.Child", "A.Parent"));
}

TEST_F(Scene, ARoutineEndsWithItsObjectOrItsComponentButNotWhenDisabled) {
  // The starter runs a routine whose body belongs to the member. It ends with the starter's
  // object, even if that is switched on again at once, and with the member component, whose fields
  // it uses. Disabling the starter or switching off the member's object leaves it running.
  const std::vector<std::pair<std::function<void(Waiter&, Waiter&)>, bool>> cases{
      {[](Waiter& starter, Waiter&) { starter.SetEnabled(false); }, true},
      {[](Waiter& starter, Waiter&) { starter.Owner().Off().SetActive(true); }, false},
      {[](Waiter& starter, Waiter&) { DestroyNow(starter.Owner()); }, false},
      {[](Waiter&, Waiter& member) { member.Owner().Off(); }, true},
      {[](Waiter&, Waiter& member) { Remove(member); }, false}};
  for (const auto& [happen, goesOn] : cases) {
    Waiter &starter = NewObject("A").Add<Waiter>(calls), &member = NewObject("B").Add<Waiter>(calls);
    Settle();
    starter.Start(member.WaitFor(Seconds(0.1f)));
    happen(starter, member);
    driver->Wait(0.2f);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "B.Wait"), goesOn);
  }
  auto& waiter = NewObject("C").Add<Waiter>(calls);
  Settle();
  waiter.Schedule(0.1f, [&] { waiter.Note("Call"); });
  waiter.Start(waiter.GoOff());
  driver->Wait(0.2f);
  EXPECT_THAT(TakeCalls(), ElementsAre("C.Disable", "C.After", "C.Call"));
}

TEST_F(Scene, AFaultAbandonsOnlyItsCall) {
  auto& waiter = NewObject("A").Add<Waiter>(calls);
  Settle();
  waiter.Start(waiter.UseNothing());
  waiter.Start(waiter.WaitFor(NextFrame));
  // Scheduled calls run before routines in a frame, so the fault about Nowhere comes first. The
  // other routine still gets its note.
  waiter.Schedule(0, [] { LoadScene("Nowhere"); });
  driver->Frame();
  EXPECT_THAT(TakeCalls(), ElementsAre("A.Wait"));
  EXPECT_THAT(TakeFaults(), ElementsAre(testing::HasSubstr("Nowhere"), testing::HasSubstr("empty reference")));
}

TEST_F(Scene, InnerReferencesFollowACopy) {
  Template thing("Thing");
  auto& original = thing->Add<Linked>();
  original.inside = thing->AddChild("Part").Add<Probe>(calls).Owner();
  original.outside = NewObject("Other");
  original.value = 7;
  original.event.Add(Bind(original, &Linked::Count));
  Settle();
  EXPECT_FALSE(FindObject("Thing"));

  // Copying a copy shows that links are moved over each time. The event counts on the copy, 7 to
  // 8, and leaves the original at 7; inside points to the copy's own part, while outside, not
  // being part of the template, stays the same object.
  auto& copy = Copy(Copy(thing), {1, 2, 3}).Get<Linked>();
  EXPECT_THAT(TakeCalls(), ElementsAre("Part.Create", "Part.Enable", "Part.Create", "Part.Enable"));
  copy.event.Raise();
  EXPECT_EQ(copy.value, 8);
  EXPECT_EQ(original.value, 7);
  EXPECT_EQ(copy.inside.Get(), &copy.Owner().Child("Part"));
  EXPECT_EQ(copy.outside, original.outside);
}

TEST_F(Scene, LoadsHappenAtTheEndOfTheFrameAndSpareSurvivors) {
  launch.scenes = {{"Extra", 5, [](Object& scene) { scene.AddChild("Guest"); }}};
  StartWith([](Object& scene) { scene.AddChild("Local"); });
  KeepAcrossScenes(NewObject("Survivor"));
  // Only the last part of the path names the scene. The 5 given with it in launch.scenes is the
  // number by which LoadScene finds it below.
  SceneLoad load = LoadScene("some/path/Extra", LoadMode::Additive);
  EXPECT_FALSE(load.IsDone() || FindObject("Guest"));
  driver->Frame();
  EXPECT_TRUE(load.IsDone() && FindObject("Guest") && FindObject("Local"));
  UnloadScene("Extra");
  driver->Frame();
  EXPECT_FALSE(FindObject("Guest"));
  LoadScene(5);
  driver->Frame();
  EXPECT_TRUE(FindObject("Survivor") && !FindObject("Local"));
}

TEST_F(Scene, AListenerHearsOnlyWhileEnabledAndRunValuesStartAfresh) {
  static PerRun<Event<>> event;
  static PerRun<int> count{3};
  auto& listener = NewObject("A").Add<Linked>();
  Settle();
  event->WhileEnabled(listener, &Linked::Count);
  event->Raise();
  // Switching off ends the listening for good: the second Raise is not heard although the object
  // is on again.
  listener.Owner().Off().SetActive(true);
  event->Raise();
  EXPECT_EQ(listener.value, 1);
  ++*count;
  StartWith([](Object&) {});
  EXPECT_EQ(*count, 3);
}

TEST_F(Scene, SpaceFollowsItsConventions) {
  EXPECT_TRUE(Near(Euler(0, 90, 0) * kForward, kRight));
  EXPECT_TRUE(Near(Euler(0, 0, 90) * kRight, kUp));
  EXPECT_TRUE(Near(ToEuler(Euler(-20, 200, -45)), {340, 200, 315}, 0.01f));
  Object &parent = NewObject("Parent").At(1, 2, 3).Turned(10, 20, 30).Scaled(2),
         &child = NewObject("Child").At(4, 5, 6).Turned(0, 50, 0);
  child.SetParent(parent);
  EXPECT_TRUE(Near(child.Position(), {4, 5, 6}) && Near(child.WorldScale(), Vec3(1)) &&
              Near(child.Angles(), {0, 50, 0}, 0.01f));
  // A parent scaled to zero cannot be inverted to find the child's local place. The results need
  // only be finite, and one NaN or infinity in the sum would spoil its length.
  for (Vec3 scale : {Vec3(0), Vec3(-1, 1, 0)}) {
    child.Detach();
    child.SetParent(parent.Scaled(scale));
    EXPECT_TRUE(std::isfinite(glm::length(child.Position() + child.LocalScale() + child.Angles())));
  }
}

}  // namespace
}  // namespace tapyard
