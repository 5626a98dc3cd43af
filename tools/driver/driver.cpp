/*
 * Plays the application frame by frame on a clock that moves only when Frame is called. Taps, keys
 * and waits change the input and then run frames, and RunFrame calls back into Show and Photograph
 * for pictures. Outside Measure, Show draws nothing; inside it, drawing is timed apart, so that
 * logic can be told from the whole frame. Players are made on demand, one for each game, and
 * PlayUntil alternates their moves with closing sheets.
 */
#include "tools/driver/driver.h"

#include "platform/host/gl_window.h"
#include "platform/scene/world.h"
#include "platform/services/house_adverts.h"
#include "platform/services/sheets.h"

namespace tapyard::tools {
namespace {

// Times are sums of steps such as 1/60, which may end a hair below the goal. Without this slack a
// wait of one second could run 61 frames instead of 60.
constexpr double kRounding = 1e-5;

template <class Work>
double MillisecondsOf(Work work) {
  auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Graphics& Unseen() { return GlWindow::Get(false).GetGraphics(); }

bool IsVisible(const Text& text, const Canvas::Inherited& inherited) {
  // Opacity multiplies down the canvas: 0.1 in a parent of 0.1 gives 0.01, which counts as unseen.
  if (!text.IsLive() || text.text.empty() || text.color.a * inherited.alpha < 0.02f) return false;
  Bounds world = text.WorldBounds();
  // World and screen axes may run in opposite directions, so the corners are sorted again below.
  Vec2 one = ScreenPoint(text.Owner(), world.min), other = ScreenPoint(text.Owner(), world.max);
  return !Area{glm::min(one, other), glm::max(one, other)}.Within(inherited.clip).IsEmpty();
}

// Icons are letters of the private range, and no text to read.
bool IsIcon(const std::string& text) { return text.size() == 3 && (text[0] == '\xee' || text[0] == '\xef'); }

// An advert that covers the game takes its taps at once; a scene that has just come takes none for a moment.
bool TakesPresses() { return IsGameCovered() || Input::Get().TakesPresses(); }

}  // namespace

// Picks the nearest value and does not interpolate: for 1, 2, 3, 4 and 0.5 the place 1.5 rounds to
// index 2, which gives 3. Works on a copy, so the caller's order stays.
double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[size_t(std::lround(fraction * double(values.size() - 1)))];
}

Driver::Driver(Launch launch, PlayerMaker makePlayer, glm::ivec2 size)
    : owned_(std::make_unique<Application>(std::move(launch))),
      application_(*owned_),
      size_([size] { return size; }),
      makePlayer_(std::move(makePlayer)),
      justLoaded_(true) {
  application_.Begin();
}

// The host has to begin the application itself and keep it and the graphics alive as long as the
// driver. The size is asked for at each drawing, so it may change.
Driver::Driver(Application& application, Graphics& graphics, std::function<glm::ivec2()> size,
               PlayerMaker makePlayer)
    : application_(application),
      graphics_(&graphics),
      size_(std::move(size)),
      makePlayer_(std::move(makePlayer)),
      justLoaded_(false) {}

Graphics& Driver::Drawing() {
  if (!graphics_) graphics_ = &Unseen();
  return *graphics_;
}

void Driver::Show() {
  if (!timings_) return;
  drawing_ += MillisecondsOf([this] {
    Drawing().Draw(size_());
    Drawing().Finish();
  });
}

Bitmap Driver::Photograph() {
  Bitmap picture;
  drawing_ += MillisecondsOf([&] {
    // Without a measurement Show has drawn nothing that could be read.
    if (!timings_) Drawing().Draw(size_());
    picture = Drawing().Read();
  });
  return picture;
}

// A frame that loads a scene is timed as a load, together with the first frame of the new scene, and not as a
// frame.
void Driver::Frame() {
  double seconds = 1.0 / TargetFrameRate();
  // Time goes on even after the program wants to quit. Otherwise Wait and PlayUntil, which loop
  // until a time is reached, would never end.
  elapsed_ += seconds;
  if (WantsToQuit()) return;
  Clock::Get().date += std::chrono::duration_cast<Date::duration>(std::chrono::duration<double>(seconds));
  bool wasFirst = justLoaded_;
  drawing_ = 0;
  double took = MillisecondsOf([&] { justLoaded_ = application_.RunFrame(seconds, *this); });
  sound_.resize(size_t(std::lround(seconds * kSampleRate)));
  Mixer::Get().Mix(sound_);
  if (!timings_) return;
  // Say a loading frame takes 50 ms, 10 of them drawing, and the next one 20. The load is entered
  // as 40 and then grows to 60. If measuring began between the two, there is no entry to add to
  // and the frame is left out.
  if (wasFirst && !timings_->load.empty()) timings_->load.back() += took;
  if (justLoaded_) timings_->load.push_back(took - drawing_);
  if (wasFirst || justLoaded_) return;
  timings_->frame.push_back(took);
  timings_->logic.push_back(took - drawing_);
}

void Driver::Wait(float seconds) {
  double end = elapsed_ + seconds - kRounding;
  do Frame();
  while (elapsed_ < end);
}

// The condition is tested before the first frame, so this can succeed without any time passing,
// and once more when the time is up.
bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
  for (double end = elapsed_ + seconds; !condition(); Frame())
    if (elapsed_ >= end) return false;
  return true;
}

// A finger that is down lifts before it presses again, as a press that the scene did not take leaves it down.
void Driver::Press(Vec2 at) {
  if (Input::Get().reportedFinger.held) Release();
  Input::Get().Press(at);
  Frame();
}

void Driver::Move(Vec2 to) {
  Input::Get().Move(to);
  Frame();
}

void Driver::Release() {
  Input::Get().Release();
  Frame();
}

void Driver::Tap(Vec2 at) {
  // The answer is ignored: after a second the press is made in any case.
  WaitUntil(TakesPresses, 1);
  Press(at);
  Release();
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
  Press(from);
  // Starts at one step, as Press has already been at `from`, and ends exactly on `to`: 0 to 60 in
  // 6 frames goes 10, 20, up to 60.
  for (int frame = 1; frame <= frames; ++frame) Move(Lerp(from, to, float(frame) / float(frames)));
  Release();
}

void Driver::ScrollTo(const std::string& name) {
  for (Object* object : FindObjects([&](const Object& one) { return one.name == name && one.TryGet<Control>(); })) {
    auto* view = object->FirstAbove<ScrollView>();
    if (!view) continue;
    Area window = view->Owner().Get<Rect>().OnScreen(), own = object->Get<Rect>().OnScreen();
    // A pixel of slack on each side keeps rounding from scrolling a control that already fits.
    if (window.Contains(own.min + 1.f) && window.Contains(own.max - 1.f)) return;
    std::vector<Reach> targets = TapTargets();
    const Reach* top = TopmostAt(targets, window.Centre());
    // When something outside the view lies over its centre, such as a popup, the view is left
    // alone.
    if (!top || !top->target->Owner().IsWithin(view->Owner())) continue;
    view->Reveal(*object);
    return Frame();
  }
}

bool Driver::Click(const std::string& name) {
  WaitUntil(TakesPresses, 1);
  ScrollTo(name);
  // Read only after the scrolling, which moves the areas.
  std::vector<ControlPlace> controls = Controls();
  auto found = FindBy(controls, &ControlPlace::name, name);
  if (found != controls.end()) Tap(found->area.Centre());
  return found != controls.end();
}

// The order of the names decides, not that on the screen. It neither waits nor scrolls before
// choosing, so it answers false at once while the scene takes no presses.
bool Driver::ClickAny(std::initializer_list<const char*> names) {
  std::vector<ControlPlace> controls = Controls();
  for (const char* name : names)
    if (FindBy(controls, &ControlPlace::name, name) != controls.end()) return Click(name);
  return false;
}

void Driver::Key(const std::string& name) {
  Input::Get().KeyDown(name);
  Frame();
  Input::Get().KeyUp(name);
  Frame();
}

void Driver::Type(const std::string& text) {
  Input::Get().Type(text);
  Frame();
}

bool Driver::CloseSheet() {
  if (!IsGameCovered()) return false;
  // The close button is looked for only after this wait, which lets a rewarded advert run to its
  // end.
  if (adverts::CurrentCover() == adverts::Cover::Rewarded) Wait(3.1f);
  return ClickAny({"AdvertClose", "ShareClose", "LeaderboardClose"});
}

// Players are kept by game, so one keeps its state when its game changes scenes or is entered
// again. A game without a player is asked for anew each time.
bool Driver::HasPlayer() {
  auto& player = players_[ActiveScene().game];
  if (!player && makePlayer_) player = makePlayer_(ActiveScene().game);
  return player != nullptr;
}

bool Driver::PlayUntil(const std::function<bool()>& condition, float seconds) {
  for (double end = elapsed_ + seconds - kRounding; !condition();) {
    double before = elapsed_;
    if (before >= end) return false;
    try {
      // A sheet goes first, and a scene that has just loaded gets a frame before its player looks
      // at it.
      if (!CloseSheet() && !justLoaded_ && HasPlayer()) players_[ActiveScene().game]->Move(*this);
    } catch (const Fault& fault) {
      ReportFault(std::string("in the scripted player: ") + fault.what());
    }
    // A move that did nothing must still cost a frame, or this loop would spin without the clock
    // moving.
    if (elapsed_ == before) Frame();
  }
  return true;
}

void Driver::Play(float seconds) {
  PlayUntil([] { return false; }, seconds);
  // The time may run out while a player holds the finger down, which would carry over into the
  // next command.
  if (Input::Get().reportedFinger.held) Release();
}

Timings Driver::Measure(const std::function<void()>& run) {
  Shot();  // The first picture also starts the graphics driver.
  Drawing().WarmUp();
  timings_.emplace();
  run();
  // Emptying the timings is also what switches the measuring off. Calls must not be nested, as the
  // inner one would end the outer.
  return *std::exchange(timings_, {});
}

std::vector<ControlPlace> Driver::Controls() const {
  std::vector<ControlPlace> controls;
  if (!TakesPresses()) return controls;
  std::vector<Reach> targets = TapTargets();
  // Click taps the centre, so a control counts only if it is topmost there. Targets that do not
  // answer are not listed, but can still cover others.
  for (const Reach& reach : targets)
    if (reach.answers && TopmostAt(targets, reach.area.Centre()) == &reach)
      controls.push_back({reach.target->Owner().name, reach.area});
  return controls;
}

bool Driver::CanTap(const std::string& name) const {
  std::vector<ControlPlace> controls = Controls();
  return FindBy(controls, &ControlPlace::name, name) != controls.end();
}

std::vector<std::string> Driver::Texts() const {
  std::vector<std::string> texts;
  auto note = [&](const Text* text, const Canvas::Inherited& inherited) {
    if (text && IsVisible(*text, inherited) && !IsIcon(text->text)) texts.push_back(text->text);
  };
  for (Text* text : FindAll<Text>())
    if (!text->Owner().FirstAbove<Canvas>()) note(text, {});
  Canvas::VisitAll([&](Object& object, const Canvas::Inherited& inherited) {
    // What was noted before the visit came to the advert is dropped, and texts visited from there
    // on are kept.
    if (object.name == "Advert" && object.IsWithin(World::Get().Outside())) texts.clear();
    note(object.TryGet<Text>(), inherited);
  });
  return texts;
}

bool Driver::Shows(const std::string& text) const { return Contains(Texts(), text); }

void Driver::ForgetQuit() { World::Get().quitAsked = false; }

Bitmap Driver::Shot() {
  // A scene that has just loaded needs its first frame before there is something to draw.
  if (justLoaded_) Frame();
  Drawing().Draw(size_());
  return Drawing().Read();
}

}  // namespace tapyard::tools
