#include "platform/host/application.h"

#include <fmt/format.h>
#include <malloc.h>

#include "platform/animation/tween.h"
#include "platform/audio/mixer.h"
#include "platform/physics/contacts.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/physics_3d.h"
#include "platform/physics/pointer.h"
#include "platform/render/capture.h"
#include "platform/render/font.h"
#include "platform/render/picture.h"
#include "platform/scene/aside.h"
#include "platform/scene/per_run.h"
#include "platform/scene/random.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"
#include "platform/services/house_adverts.h"
#include "platform/services/log.h"
#include "platform/services/results.h"
#include "platform/services/sheets.h"
#include "platform/storage/config.h"
#include "platform/storage/prefs.h"
#include "platform/ui/immediate.h"
#include "platform/ui/taps.h"

namespace tapyard {
namespace {

PerRun<bool> screenMaySleep{true};

// Pictures, tunes and meshes are made and dropped in large blocks. Handed straight back to the system when they are
// freed, instead of being kept for the next, they do not hold the memory at its peak for the rest of the run. The
// threads that make them and the driver's own share two pools, so that what one frees the others use again.
// Smaller blocks come and go with every frame, the driver's above all: up to 2 MiB of them stay free at a pool's
// end, where handing them back would have the next frame fault them in again page by page.
void ReturnLargeBlocks() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 256 << 10);
  mallopt(M_TRIM_THRESHOLD, 2 << 20);
  mallopt(M_ARENA_MAX, 2);
#endif
}

void BeforeScene(const SceneEntry& scene) {
  Atmosphere::Get() = {};
  ResetLayers();
  Mixer::Get().EnterGame(scene.game);
}

void TakeInput(World& world) {
  world.StartPending();
  DeliverDueResults();
  Input::Get().BeginFrame(false);
  DeliverTaps();
  DeliverPointerCalls();
}

void RunFixedSteps(World& world) {
  while (Clock::Get().NextFixedStep()) {
    world.CallFixedStep();
    StepPhysics2D();
    StepPhysics3D();
    Contacts::Get().Deliver();
    Scheduler::Get().ResumeAll(Wait::FixedStep);
  }
}

void RunRules(World& world) {
  world.CallFrame();
  Scheduler::Get().RunDueCalls();
  Scheduler::Get().ResumeTimed();
  world.CallAnimate();
  Tween::AdvanceAll();
  world.CallLateFrame();
  immediate::EndFrame();
  Canvas::PlaceAll();
}

void ForgetUnused() {
  ForgetUnusedPictures();
  ForgetUnusedSounds();
}

}  // namespace

// The data folder's lock goes last, with the run's other values, once nothing works aside any more.
Application::Run::~Run() {
  World::Get().DestroyEverything();
  prefs::Commit();
  StopWorkAside();
  EndRun();
}

Application::Application(Launch launch) {
  ReturnLargeBlocks();
  SetVerbose(launch.verbose);
  World::Get().sceneList = std::move(launch.scenes);
  World::Get().beforeSingleLoad = BeforeScene;
  firstScene_ = launch.firstScene.empty() ? FindScene(0) : FindScene(launch.firstScene);
  if (!firstScene_) throw StartError(fmt::format("there is no scene \"{}\"", launch.firstScene));
  config::Load(launch.configFile);
  OpenDataFolder(launch.dataFolder);
  prefs::Open();
  SeedRun(launch.seed);
  Clock::Get().date = launch.date;
}

Application::~Application() { World::Get().TellAll(&Component::OnApplicationQuit); }

void Application::Begin() {
  World::Get().AskToLoad(*firstScene_, LoadMode::Single);
  World::Get().LoadPending();
}

bool Application::RunFrame(double seconds, Display& display) {
  bool loaded = false;
  if (paused_) return false;
  if (IsGameCovered()) RunCoveredFrame(seconds, display);
  else loaded = RunGameFrame(seconds, display);
  Mixer::Get().Suspend(adverts::CurrentCover() != adverts::Cover::None);
  Scheduler::Get().DropEnded();
  World::Get().Bury();
  // What the scene that was left behind alone used would otherwise stay for the rest of the run.
  if (loaded) ForgetUnused();
  return loaded;
}

bool Application::RunGameFrame(double seconds, Display& display) {
  World& world = World::Get();
  Clock::Get().BeginFrame(seconds);
  TakeInput(world);
  world.DestroyDoomed();
  world.StartPending();
  RunFixedSteps(world);
  RunRules(world);
  world.DestroyDoomed();
  display.Show();
  if (IsCaptureWanted() && !display.PhotographLater()) DeliverCapture(display.Photograph());
  Font::Get().PlaceExpected();
  Scheduler::Get().ResumeAll(Wait::FrameEnd);
  prefs::Commit();
  if (!world.LoadPending()) return false;
  prefs::Commit();
  Input::Get().SceneArrived();
  return true;
}

void Application::RunCoveredFrame(double seconds, Display& display) {
  WakeNewComponents();
  Input::Get().BeginFrame(true);
  adverts::AdvanceCover(float(seconds));
  DeliverTaps();
  display.Show();
}

void Application::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  World::Get().TellAll([paused](Component& component) { component.OnApplicationPause(paused); });
  Mixer::Get().Suspend(paused || adverts::CurrentCover() != adverts::Cover::None);
  prefs::Commit();
}

bool Application::WantsToQuit() const { return World::Get().quitAsked; }

void RequestResolution(int width, int height) {
  LogVerbose(fmt::format("resolution asked for: {} x {}", width, height));
}
void AllowScreenSleep(bool allowed) { *screenMaySleep = allowed; }
bool IsScreenSleepAllowed() { return *screenMaySleep; }

}  // namespace tapyard
