#include "platform/host/browser.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/host/frames.h"
#include "platform/host/sound_device.h"
#include "platform/render/capture.h"
#include "platform/scene/aside.h"
#include "platform/scene/fault.h"
#include "platform/services/links.h"
#include "platform/storage/config.h"
#include "platform/ui/controls.h"

namespace tapyard {
namespace {

constexpr const char* kCanvas = "#canvas";
// Work set aside, such as sounds to synthesise, gets what is left of a frame up to this.
constexpr double kAsideSeconds = 0.006;
// The display's frames come a little early or late; the game's period is kept within this.
constexpr auto kEarly = std::chrono::milliseconds(3);

// The page's canvas with a WebGL 2 context and the renderer on it, drawn at the device's pixel ratio.
class PageCanvas : public Display {
 public:
  PageCanvas() {
    EmscriptenWebGLContextAttributes wanted;
    emscripten_webgl_init_context_attributes(&wanted);
    wanted.majorVersion = 2;
    wanted.alpha = wanted.depth = wanted.stencil = wanted.antialias = false;
    wanted.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &wanted);
    if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS)
      throw StartError("this browser cannot draw the games: WebGL 2 is not available");
    graphics_ = std::make_unique<Graphics>();
  }

  // The first picture goes out before the renderer readies itself for deep scenes.
  void Show() override {
    Steady::time_point start = Steady::now();
    if (shown_) graphics_->WarmUp();
    glm::ivec2 size = FitDrawing();
    graphics_->Draw(Letterboxed(size));
    graphics_->Present(size);
    shown_ = true;
    drawing += Steady::now() - start;
  }

  Bitmap Photograph() override {
    Steady::time_point start = Steady::now();
    Bitmap picture = graphics_->Read(kLargestCapture);
    drawing += Steady::now() - start;
    return picture;
  }

  // The browser draws the picture after the frame, which with software drawing takes most of the time until the
  // next one: read back at once, the picture would hold this frame up as long.
  bool PhotographLater() override {
    if (reading_) return true;
    Steady::time_point start = Steady::now();
    reading_ = graphics_->ReadLater(kLargestCapture);
    drawing += Steady::now() - start;
    AwaitCapture([this] { DeliverPhotograph(true); });
    return true;
  }

  // Delivers the picture that is being read back once it is back, or at once if told to wait for it.
  void DeliverPhotograph(bool waiting) {
    if (!reading_ || (!waiting && !Graphics::IsRead(*reading_))) return;
    DeliverCapture(Graphics::Take(*std::exchange(reading_, std::nullopt)));
  }

  // Time spent drawing in this frame, which the frame's logic does not count.
  Steady::duration drawing{};

  Graphics& GetGraphics() { return *graphics_; }
  glm::ivec2 PictureSize() { return Letterboxed(FitDrawing()); }

  // Where a point of the canvas, in the page's pixels from its top left, lies on the screen that games see.
  Vec2 OnScreen(Vec2 point) const { return tapyard::OnScreen(point, PageSize()); }

 private:
  static Vec2 PageSize() {
    double width = 0, height = 0;
    emscripten_get_element_css_size(kCanvas, &width, &height);
    return glm::max(Vec2(float(width), float(height)), Vec2(1));
  }

  // The canvas holds as many pixels as the device shows under it.
  static glm::ivec2 FitDrawing() {
    glm::ivec2 wanted =
        glm::max(glm::ivec2(glm::round(PageSize() * float(emscripten_get_device_pixel_ratio()))), 1);
    glm::ivec2 size;
    emscripten_get_canvas_element_size(kCanvas, &size.x, &size.y);
    if (size != wanted) emscripten_set_canvas_element_size(kCanvas, wanted.x, wanted.y);
    return wanted;
  }

  std::unique_ptr<Graphics> graphics_;
  bool shown_ = false;
  std::optional<Graphics::Reading> reading_;
};

// A wait of real time that the page's script asked for; it ends after a frame at least.
struct RealTimeWait {
  Steady::time_point end;
  bool framed = false;
};

// What the page keeps in step with the game: whether a text field wants the phone's keyboard, and whether the
// screen may sleep.
struct Wishes {
  bool keyboard = false, awake = false;

  bool operator==(const Wishes&) const = default;
};

Wishes WishesNow() {
  Ref<Object> selected = SelectedObject();
  auto* field = selected ? selected->TryGet<InputField>() : nullptr;
  return {field && !field->readOnly, !IsScreenSleepAllowed()};
}

struct Page {
  Application& application;
  PageCanvas canvas;
  // The browser lets sound start only after a touch; the context waits for it.
  SoundDevice sound{2048};
  Pacer pacer;
  PageCommands* commands = nullptr;
  std::optional<RealTimeWait> waiting;
  Wishes wishes;
  bool shown = false;
  // The longest logic of a frame since the bench last asked, in milliseconds.
  double longestLogic = 0;
};

Page* page = nullptr;

bool IsSoundHeard() {
  return EM_ASM_INT({
    const context = Module.SDL2 && Module.SDL2.audioContext;
    return context && context.state == 'running' ? 1 : 0;
  });
}

void Answer(const std::string& answer) {
  EM_ASM({ Module.tapyardHost.answer(UTF8ToString($0)); }, answer.c_str());
}

void AnswerFinishedWait() {
  if (!page->waiting || !page->waiting->framed || Steady::now() < page->waiting->end) return;
  page->waiting.reset();
  Answer(page->commands->AnswerAfterWait());
}

void SaveIfWritten() {
  if (TakeDataWritten()) EM_ASM(Module.tapyardHost.save());
}

void TellWishes() {
  Wishes now = WishesNow();
  if (std::exchange(page->wishes, now) == now) return;
  EM_ASM({ Module.tapyardHost.wish($0, $1); }, now.keyboard, now.awake);
}

void Quit() {
  emscripten_cancel_main_loop();
  SaveIfWritten();
  EM_ASM(Module.tapyardHost.quit());
}

void RunFrame() {
  if (page->application.WantsToQuit()) return Quit();
  Steady::time_point now = Steady::now();
  if (page->shown && !page->pacer.IsDue(now, kEarly)) return;
  double seconds = page->pacer.Next(now).second;
  Clock::Get().date = std::chrono::system_clock::now();
  page->canvas.drawing = {};
  page->application.RunFrame(seconds, page->canvas);
  double logic = std::chrono::duration<double, std::milli>(Steady::now() - now - page->canvas.drawing).count();
  page->longestLogic = std::max(page->longestLogic, logic);
  page->sound.AfterFrame(seconds, IsSoundHeard());
  // Faults wait for the driver's next answer, if anyone asks.
  if (!page->commands) TakeFaults();
  SaveIfWritten();
  TellWishes();
  if (!std::exchange(page->shown, true)) EM_ASM(Module.tapyardHost.shown());
  if (page->waiting) page->waiting->framed = true;
  AnswerFinishedWait();
  page->canvas.DeliverPhotograph(false);
  DoQueuedWork(std::max(0.0, kAsideSeconds - std::chrono::duration<double>(Steady::now() - now).count()));
}

void OpenInNewTab(const std::string& address) {
  EM_ASM({ Module.tapyardHost.open(UTF8ToString($0)); }, address.c_str());
}

}  // namespace

void RunInBrowser(Application& application) {
  page = new Page{application};
  Desktop::Get().open = [](const std::string& address) {
    if (!address.starts_with("http://") && !address.starts_with("https://")) return false;
    OpenInNewTab(address);
    return true;
  };
  Desktop::Get().copy = [](const std::string& text) {
    EM_ASM({ Module.tapyardHost.copy(UTF8ToString($0)); }, text.c_str());
  };
  application.Begin();
  emscripten_set_main_loop(RunFrame, 0, false);
  EM_ASM(Module.tapyardHost.started());
}

Graphics& PageGraphics() { return page->canvas.GetGraphics(); }
glm::ivec2 PagePictureSize() { return page->canvas.PictureSize(); }
void AnswerPageCommands(PageCommands& commands) { page->commands = &commands; }

void ReportStartFailure() { EM_ASM(Module.tapyardHost.failed()); }

}  // namespace tapyard

// What the page's script calls (browser.js). Places are in the page's pixels from the canvas's top left.
extern "C" {

EMSCRIPTEN_KEEPALIVE void tapyard_press(float x, float y) {
  tapyard::Input::Get().Press(tapyard::page->canvas.OnScreen({x, y}));
}
EMSCRIPTEN_KEEPALIVE void tapyard_move(float x, float y) {
  tapyard::Input::Get().Move(tapyard::page->canvas.OnScreen({x, y}));
}
EMSCRIPTEN_KEEPALIVE void tapyard_release() { tapyard::Input::Get().Release(); }
EMSCRIPTEN_KEEPALIVE void tapyard_touches(int count) {
  tapyard::Input::Get().furtherTouches = std::max(0, count - 1);
}

EMSCRIPTEN_KEEPALIVE void tapyard_key(const char* name, int down) {
  down ? tapyard::Input::Get().KeyDown(name) : tapyard::Input::Get().KeyUp(name);
}
EMSCRIPTEN_KEEPALIVE void tapyard_type(const char* text) { tapyard::Input::Get().Type(text); }

// In units of gravity, along the device's axes as games expect them.
EMSCRIPTEN_KEEPALIVE void tapyard_motion(float x, float y, float z) {
  if (tapyard::config::IsPhone()) tapyard::Input::Get().acceleration = {x, y, z};
}

EMSCRIPTEN_KEEPALIVE void tapyard_hidden(int hidden) {
  tapyard::page->application.SetPaused(hidden);
  tapyard::SaveIfWritten();
}

// For the bench: the longest logic of a frame of the browser's since it last asked, in milliseconds.
EMSCRIPTEN_KEEPALIVE double tapyard_longest_logic() { return std::exchange(tapyard::page->longestLogic, 0); }

EMSCRIPTEN_KEEPALIVE void tapyard_drive(const char* line) {
  using namespace tapyard;
  if (!page->commands) return Answer(R"({"ok":false,"error":"the page answers no commands"})");
  if (std::optional<float> seconds = page->commands->RealTimeWait(line)) {
    page->waiting = {Steady::now() +
                     std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(*seconds))};
    return;
  }
  Answer(page->commands->Answer(line));
  SaveIfWritten();
}

}  // extern "C"
