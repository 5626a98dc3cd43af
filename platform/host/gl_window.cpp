#include "platform/host/gl_window.h"

#include <SDL.h>

#include "platform/render/picture.h"
#include "platform/scene/fault.h"
#include "platform/storage/files.h"

namespace tapyard {
namespace {

// Left to itself SDL falls back to a driver that shows nothing, and it has X11 complain on the way.
void StartVideo(bool seen) {
  if (!seen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (!chosen) SDL_SetHint(SDL_HINT_VIDEODRIVER, !SDL_getenv("WAYLAND_DISPLAY") ? "x11" : "x11,wayland");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, seen ? "0" : "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw StartError(std::string("no display to open a window on: ") + SDL_GetError());
}

int FittingHeight() {
  SDL_Rect room;
  return SDL_GetDisplayUsableBounds(0, &room) == 0 ? std::clamp(room.h * 9 / 10 / 16 * 16, 480, 960) : 960;
}

// The title bar and the task switcher show the drawing that the desktop's menu shows.
void ShowIcon(SDL_Window* window) {
  constexpr int kSize = 128;
  Bitmap icon = Unmultiplied(Rasterise(ReadAsset("icon.svg"), kSize, kSize));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.bytes.data(), icon.width, icon.height, 32,
                                                            icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) throw Fault(std::string("the window's icon: ") + SDL_GetError());
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace

GlWindow& GlWindow::Get(bool seen) {
  static GlWindow& window = *new GlWindow(seen);
  return window;
}

GlWindow::GlWindow(bool seen) {
  StartVideo(seen);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  int height = seen ? FittingHeight() : 16;
  Uint32 flags = SDL_WINDOW_OPENGL | (seen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN);
  window_ =
      SDL_CreateWindow("Tapyard", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 9 / 16, height, flags);
  if (!window_ || !SDL_GL_CreateContext(window_))
    throw StartError(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());
  if (seen) Guard([&] { ShowIcon(window_); });
  graphics_ = std::make_unique<Graphics>();
}

}  // namespace tapyard

// For LeakSanitizer: the graphics driver and the desktop's libraries keep memory to the end of the program.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:libSDL2-2\nleak:libdbus\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
