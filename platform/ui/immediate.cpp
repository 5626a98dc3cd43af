/*
 * Lets code ask for widgets anew in every frame while real objects live on behind the calls. A
 * call looks its object up by caption and place, builds it at the first asking and stamps it with
 * the frame number; EndFrame then destroys what carries an older stamp. Between BeginScroll and
 * EndScroll the scrolling content stands in for the canvas as the parent.
 */
#include "platform/ui/immediate.h"

#include <map>

#include "platform/scene/per_run.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/ui/widgets.h"

namespace tapyard::immediate {
namespace {

constexpr int kOrder = 400;

struct Kept {
  Ref<Object> object;
  int64_t asked = 0, clicked = -1;
};
struct Screen {
  Ref<Object> canvas, content;
  std::map<std::string, Kept> kept;
};
PerRun<Screen> screen;

Object& Parent() {
  if (!screen->canvas) screen->canvas = AddCanvas(World::Get().Outside(), "Immediate", kOrder);
  return screen->content ? *screen->content : *screen->canvas;
}

Vec2 Middle(Frame frame) {
  // Turns a place counted down from the top left into a middle counted up: y 20 with height 100
  // lies 70 below the parent's top.
  Area parent = Parent().Get<Rect>().Local();
  return {parent.min.x + frame.x + frame.width / 2, parent.max.y - frame.y - frame.height / 2};
}

Kept& Ask(const std::string& name, Frame frame) {
  // The place is part of the key, so equal captions at different places stay apart, and a button
  // that moves is built anew.
  Kept& kept = screen->kept[name + std::to_string(frame.x) + std::to_string(frame.y)];
  kept.asked = FrameNumber();
  return kept;
}

}  // namespace

bool Button(Frame frame, const std::string& caption, float letters) {
  Kept& kept = Ask(caption, frame);
  if (!kept.object) {
    // The call keeps a reference to the map's entry, which holds because a std::map does not move
    // its entries when others come or go.
    kept.object = AddButton(Parent(), caption, caption, Middle(frame), {frame.width, frame.height}, kMist)
                      .Calls([&kept] { kept.clicked = FrameNumber(); })
                      .Owner();
    kept.object->Child("Face/Text").Get<Text>().size = letters;
  }
  return kept.clicked == FrameNumber();
}

Vec2 BeginScroll(Frame frame, Vec2 contentSize) {
  Kept& kept = Ask("", frame);
  if (!kept.object)
    kept.object = AddScrollView(Parent(), "Scroll", Middle(frame), {frame.width, frame.height}).Owner();
  Rect& content = *kept.object->Get<ScrollView>().content;
  content.size = contentSize;
  screen->content = content.Owner();
  // The content rests with its top at half the view's height, so this is 0 at rest: in a view 600
  // high, a content at 420 is scrolled by 120.
  return {0, content.Owner().LocalPosition().y - frame.height / 2};
}

void EndScroll() { screen->content = {}; }

void EndFrame() {
  std::erase_if(screen->kept, [](const auto& entry) {
    if (entry.second.asked != FrameNumber()) DestroyNow(entry.second.object);
    return !entry.second.object;
  });
}

}  // namespace tapyard::immediate
