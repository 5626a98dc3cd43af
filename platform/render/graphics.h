#pragma once

#include <memory>

#include "platform/render/picture.h"

namespace tapyard {

// Draws the scenes with OpenGL ES into a picture of its own. It needs a current context for all its life.
class Graphics {
 public:
  Graphics();
  ~Graphics();

  void Draw(glm::ivec2 size);
  // Copies the last picture to the middle of a window of that size.
  void Present(glm::ivec2 windowSize);
  // Waits until the last picture is complete.
  void Finish();
  // Readies the driver for deep scenes, which takes a while once: best done after the first picture.
  void WarmUp();
  Bitmap Read();
  // The picture made smaller, if need be, to fit within `largest`.
  Bitmap Read(glm::ivec2 largest);

#ifdef __EMSCRIPTEN__
  // A picture on its way back from the browser's drawing, which goes on after the frame: the frame that starts
  // it does not wait for it.
  struct Reading {
    unsigned buffer = 0;
    void* fence = nullptr;
    glm::ivec2 size{};
  };
  // Starts reading the picture back as Read(largest) would.
  Reading ReadLater(glm::ivec2 largest);
  static bool IsRead(const Reading& reading);
  // Waits for the picture if it is not back yet.
  static Bitmap Take(Reading reading);
#endif

 private:
  class Backend;
  std::unique_ptr<Backend> backend_;
};

}  // namespace tapyard
