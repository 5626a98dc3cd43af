/*
 * Builds the stock widgets from objects and components. AddWidget makes the child with its Rect,
 * and the other builders put images, text, tap targets or controls on top of that. Layers are
 * added from the back to the front, such as a button's lip before its face. Most builders return
 * the component that a caller is likely to adjust, whose object is reached through Owner.
 */
#include "platform/ui/widgets.h"

namespace tapyard {

Object& AddCanvas(Object& parent, std::string name, int order, Canvas::Mode mode) {
  Object& canvas = AddWidget(parent, std::move(name));
  // Puts the canvas at the middle of the screen, since widgets are placed from their parent's
  // middle.
  if (mode == Canvas::Mode::OverScreen) canvas.At({kScreenSize / 2.f, 0});
  canvas.Add<Canvas>(order, mode);
  return canvas;
}

Object& AddWidget(Object& parent, std::string name, Vec2 at, Vec2 size) {
  Object& widget = parent.AddChild(std::move(name)).At({at, 0});
  widget.Add<Rect>(size);
  return widget;
}

Image& AddBox(Object& parent, std::string name, Vec2 at, Vec2 size, Color color, float radius) {
  return AddWidget(parent, std::move(name), at, size).Add<Image>(color, radius);
}

Image& AddPicture(Object& parent, std::string name, Picture picture, Vec2 at, Vec2 size) {
  Image& image = AddWidget(parent, std::move(name), at, size).Add<Image>(std::move(picture));
  image.keepsAspect = true;
  return image;
}

Text& AddLabel(Object& parent, std::string name, std::string text, Vec2 at, LabelStyle style) {
  // The 1.25 must agree with Text's default lineHeight, or the lines would not fill the room: 3
  // lines of size 40 get 150.
  Object& widget = AddWidget(parent, std::move(name), at, {style.width, style.size * 1.25f * float(style.lines)});
  Text& label = widget.Add<Text>(std::move(text), style.size, style.color, style.align);
  label.wraps = style.lines > 1;
  if (style.shadow) label.shadow = WithAlpha(kInk, 0.4f);
  return label;
}

Button& AddButton(Object& parent, std::string name, std::string caption, Vec2 at, Vec2 size, Color color) {
  constexpr float kLip = 8;
  // Face and lip are both shorter than the button and shifted apart, so together they fill it: at
  // a height of 100 the face spans -42 to 50 and the lip -50 to 42.
  Vec2 faceSize = size - Vec2(0, kLip);
  // Weighs green most. Pure yellow comes to 0.9 and gets dark letters, pure blue to 0.1 and gets
  // white ones.
  float radius = size.x == size.y ? size.x * 0.3f : 28, brightness = glm::dot(Vec3(color), Vec3(0.3f, 0.6f, 0.1f));
  Object& widget = AddWidget(parent, std::move(name), at, size);
  // Button needs a Group on its object to go pale while it is not interactable.
  widget.Add<Group>();
  AddBox(widget, "Lip", {0, -kLip / 2}, faceSize, color == kMist ? kCalm : Shade(color, -0.24f), radius);
  Image& face = AddBox(widget, "Face", {0, kLip / 2}, faceSize, color, radius);
  face.bottomTint = Hex(0xf2f2f2);
  // On a wide button letters grow with the height up to 46: 100 gives 38, and from about 121 the
  // limit holds.
  float letters = size.x == size.y ? size.y * 0.52f : std::min(size.y * 0.38f, 46.f);
  AddLabel(face.Owner(), "Text", std::move(caption), {},
           {.size = letters, .color = brightness > 0.58f ? kInk : kWhite, .width = size.x - 24});
  Button& button = widget.Add<Button>();
  button.face = face.Owner();
  // Two pixels of the lip still show while the button is down.
  button.sink = kLip - 2;
  return button;
}

Object& AddDimmer(Object& parent, std::string name, float darkness) {
  // Reaches two pixels past the screen on each side.
  Object& dimmer = AddBox(parent, std::move(name), {}, kScreenSize + 4.f, Hex(0x15143a, darkness)).Owner();
  // A plain TapTarget never answers, so taps end here without a click.
  dimmer.Add<TapTarget>();
  return dimmer;
}

Object& AddCard(Object& parent, std::string name, Vec2 at, Vec2 size) {
  constexpr float kRadius = 44;
  Object& card = AddWidget(parent, std::move(name), at, size);
  card.Add<TapTarget>();
  // Only a strip that peeps out 12 below the card: at a height of 400 it spans -212 to -124, and
  // the paper ends at -200.
  AddBox(card, "Shadow", {0, kRadius - size.y / 2 - 12}, {size.x, 2 * kRadius}, WithAlpha(kInk, 0.45f), kRadius);
  AddBox(card, "Paper", {}, size, kPaper, kRadius);
  return card;
}

ScrollView& AddScrollView(Object& parent, std::string name, Vec2 at, Vec2 size) {
  Object& view = AddWidget(parent, std::move(name), at, size);
  view.Add<Mask>();
  ScrollView& scroller = view.Add<ScrollView>();
  scroller.content = AddWidget(view, "Content", size * Vec2(-0.5f, 0.5f), size).Get<Rect>();
  // With the pivot at its top left corner, a content that changes size grows right and down while
  // its top stays in place.
  scroller.content->pivot = {0, 1};
  return scroller;
}

Sound ClickSound() {
  // Two short tones that overlap: the second, higher and quieter, starts 0.02 in and ends 0.01
  // after the first.
  return Synthesise("common/click",
                    {{.from = 620, .to = 930, .length = 0.07f, .volume = 0.4f},
                     {.wave = Wave::Triangle, .from = 1240, .start = 0.02f, .length = 0.06f, .volume = 0.12f}});
}

}  // namespace tapyard
