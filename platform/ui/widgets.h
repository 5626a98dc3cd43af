#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/palette.h"
#include "platform/ui/scroll_view.h"

// The plain widgets in the collection's look. Places are the widget's middle, in pixels from its parent's middle.
namespace tapyard {

Object& AddCanvas(Object& parent, std::string name, int order = 0, Canvas::Mode mode = Canvas::Mode::OverScreen);
// An empty rectangle; without a size it is as large as the screen.
Object& AddWidget(Object& parent, std::string name, Vec2 at = {}, Vec2 size = kScreenSize);
Image& AddBox(Object& parent, std::string name, Vec2 at, Vec2 size, Color color, float radius = 0);
// The picture keeps its shape within `size`.
Image& AddPicture(Object& parent, std::string name, Picture picture, Vec2 at, Vec2 size);

struct LabelStyle {
  float size = 34;
  Color color = kWhite;
  // The room that the text has; with more than one line it wraps.
  float width = 664;
  int lines = 1;
  Align align = Align::Centre;
  bool shadow = false;
};
Text& AddLabel(Object& parent, std::string name, std::string text, Vec2 at, LabelStyle style = {});

// A button with a darker lip. Its caption is the Text at "Face/Text"; anything else goes below "Face" too.
Button& AddButton(Object& parent, std::string name, std::string caption, Vec2 at, Vec2 size, Color color = kGo);
// Darkens the whole screen and takes its taps.
Object& AddDimmer(Object& parent, std::string name, float darkness = 0.62f);
// A paper card with a shadow, which takes the taps that land on it.
Object& AddCard(Object& parent, std::string name, Vec2 at, Vec2 size);
// The content, named "Content", hangs from the top left corner; give it a Layout or a size.
ScrollView& AddScrollView(Object& parent, std::string name, Vec2 at, Vec2 size);

// The click of a button whose game has none of its own.
Sound ClickSound();

}  // namespace tapyard
