#pragma once

#include <string>

#include "platform/scene/math.h"

// Buttons for test screens, which exist only in the frames that ask for them. Call these from OnFrame.
// Their rectangles count from the top left of the screen.
namespace tapyard::immediate {

struct Frame {
  float x, y, width, height;
};

// Answers whether it was clicked in this frame. The control is named by its caption.
bool Button(Frame frame, const std::string& caption, float letters = 30);
// Until EndScroll, frames count from the corner of a scrolling content of that size. Answers how far it is
// scrolled.
Vec2 BeginScroll(Frame frame, Vec2 contentSize);
void EndScroll();

// The application's side: removes what this frame did not ask for.
void EndFrame();

}  // namespace tapyard::immediate
