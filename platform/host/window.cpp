/*
 * Plays the application in a desktop window. Each round of the loop sleeps until the pacer's due
 * time, hands SDL's events to the input, runs one frame that draws through the window, and then
 * lets the sound device catch up. Events come before the frame so that it sees the latest input.
 * Minimising pauses the application, and the loop then waits inside event handling.
 */
#include "platform/host/window.h"

#include <SDL.h>

#include <thread>

#include "platform/host/frames.h"
#include "platform/host/gl_window.h"
#include "platform/host/sound_device.h"
#include "platform/input/input.h"
#include "platform/services/links.h"
#include "platform/services/log.h"

namespace tapyard {
namespace {

class Window : public Display {
 public:
  explicit Window(Application& application) : application_(application) {
    SDL_SetWindowMinimumSize(gl_.Handle(), 180, 320);
    // A display that is slower than the game must not hold it back.
    SDL_DisplayMode mode;
    // An unknown rate is reported as 0 and so counts as slow. Interval -1 lets a late frame swap
    // at once; where that is refused, swaps do not wait at all.
    if (SDL_GetWindowDisplayMode(gl_.Handle(), &mode) != 0 || mode.refresh_rate < 59 ||
        SDL_GL_SetSwapInterval(-1) != 0)
      SDL_GL_SetSwapInterval(0);
    Desktop::Get().open = [](const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; };
    Desktop::Get().copy = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
  }

  void Show() override {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(gl_.Handle(), &size.x, &size.y);
    gl_.GetGraphics().Draw(Letterboxed(size));
    gl_.GetGraphics().Present(size);
    SDL_GL_SwapWindow(gl_.Handle());
    // After the swap, so that the first picture is on its way before this work begins.
    gl_.GetGraphics().WarmUp();
    if (IsScreenSleepAllowed() != bool(SDL_IsScreenSaverEnabled()))
      IsScreenSleepAllowed() ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
  }

  Bitmap Photograph() override { return gl_.GetGraphics().Read(); }

  // While the window is minimised this sleeps until something happens.
  void TakeEvents() {
    SDL_Event event;
    while (!application_.WantsToQuit() && (application_.IsPaused() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)))
      Take(event);
    // The first finger already arrives as the mouse, so three fingers count as two further ones.
    Input::Get().furtherTouches =
        SDL_GetNumTouchDevices() > 0 ? std::max(0, SDL_GetNumTouchFingers(SDL_GetTouchDevice(0)) - 1) : 0;
  }

 private:
  // Events count in window units, which on a high-density display are not the drawable's pixels.
  // In a 540 x 960 window, (270, 240) lies half way across and three quarters of the way up.
  Vec2 OnScreen(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(gl_.Handle(), &size.x, &size.y);
    return tapyard::OnScreen(Vec2(x, y), Vec2(size));
  }

  static std::string NameOf(const SDL_Keysym& key) {
    if (key.sym == SDLK_c && (key.mod & KMOD_CTRL)) return "Copy";
    return SDL_GetKeyName(key.sym == SDLK_AC_BACK ? SDLK_ESCAPE : key.sym == SDLK_KP_ENTER ? SDLK_RETURN : key.sym);
  }

  // SDL reports the first touch as the mouse.
  void Take(const SDL_Event& event) {
    Input& input = Input::Get();
    switch (event.type) {
      case SDL_QUIT: return QuitApplication();
      case SDL_WINDOWEVENT:
        return application_.SetPaused(SDL_GetWindowFlags(gl_.Handle()) &
                                      (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
      case SDL_MOUSEMOTION: return input.Move(OnScreen(event.motion.x, event.motion.y));
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) input.Press(OnScreen(event.button.x, event.button.y));
        return;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) input.Release();
        return;
      case SDL_KEYDOWN:
        // A held key counts as one press; only backspace repeats, to go on deleting.
        if (!event.key.repeat || event.key.keysym.sym == SDLK_BACKSPACE) input.KeyDown(NameOf(event.key.keysym));
        return;
      case SDL_KEYUP: return input.KeyUp(NameOf(event.key.keysym));
      case SDL_TEXTINPUT: return input.Type(event.text.text);
    }
  }

  Application& application_;
  GlWindow& gl_ = GlWindow::Get(true);
};

}  // namespace

void RunInWindow(Application& application) {
  Window window(application);
  application.Begin();
  application.RunFrame(1.0 / TargetFrameRate(), window);
  SoundDevice sound;
  // After ten seconds minimised at 60 frames a second, the schedule moves on some 600 periods at
  // once, but the frame counts as 1/20 s.
  for (Pacer pacer; !application.WantsToQuit();) {
    auto [due, seconds] = pacer.Next(Steady::now());
    std::this_thread::sleep_until(due);
    window.TakeEvents();
    Clock::Get().date = std::chrono::system_clock::now();
    application.RunFrame(seconds, window);
    sound.AfterFrame(seconds);
    TakeFaults();
  }
}

}  // namespace tapyard
