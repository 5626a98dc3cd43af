#pragma once

#include <memory>

#include "platform/render/graphics.h"

struct SDL_Window;

namespace tapyard {

// A window with an OpenGL ES 3 context and the renderer on it. If there can be none, that is a StartError.
class GlWindow {
 public:
  // Made on first use and kept to the end, because pictures stay uploaded from one run to the next.
  // An unseen one needs no display.
  static GlWindow& Get(bool seen);

  SDL_Window* Handle() const { return window_; }
  Graphics& GetGraphics() { return *graphics_; }

 private:
  explicit GlWindow(bool seen);

  SDL_Window* window_ = nullptr;
  std::unique_ptr<Graphics> graphics_;
};

}  // namespace tapyard
