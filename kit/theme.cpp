/*
 * Composes screen pieces by nesting boxes, pictures and labels under a parent, and hands back the
 * part that a caller changes later, such as the number in a counter or the fill in a bar. A box's
 * last argument rounds its corners, so half the height makes a pill or a disc. Sliders, toggles
 * and input fields keep references to their own child objects.
 */
#include "kit/theme.h"

#include "kit/motion.h"

namespace tapyard::kit {
namespace {

constexpr Color kGlass = Hex(0x15143a, 0.34f);

Object& AddKnob(Object& parent, std::string name, Vec2 at, Color color) {
  Object& knob = AddBox(parent, std::move(name), at, {56, 56}, color, 28).Owner();
  AddBox(knob, "Top", {}, {42, 42}, kWhite, 21);
  return knob;
}

}  // namespace

Button& AddRoundButton(Object& parent, std::string name, const char* icon, Vec2 at, Color iconColor) {
  Object& widget = AddWidget(parent, std::move(name), at, {88, 88});
  Object& face = AddBox(widget, "Face", {}, {88, 88}, kGlass, 44).Owner();
  AddWidget(face, "Rim", {}, {88, 88}).Add<Image>(WithAlpha(kWhite, 0.16f), 44).frame = 3;
  AddLabel(face, "Text", icon, {}, {.size = 54, .color = iconColor, .width = 88});
  Button& button = widget.Add<Button>();
  button.face = face;
  return button;
}

Button& AddIconButton(Object& parent, std::string name, const char* icon, Vec2 at, Color color) {
  return AddButton(parent, std::move(name), icon, at, kIconButton, color);
}

// The brackets build a string first, because the icon and the literal are both plain pointers,
// which can't be added.
std::string WithIcon(const char* icon, const std::string& text) { return icon + (" " + text); }

Panel AddPanel(Object& parent, std::string name, std::string title, float height, Vec2 at, float width) {
  // It is switched off before the Animation joins it, so the entrance waits until the panel is
  // first shown.
  Object& root = AddWidget(parent, std::move(name)).Off();
  root.Add<Group>();
  AddDimmer(root, "Dimmer");
  Object& card = AddCard(root, "Card", at, {width, height});
  Text& heading =
      AddLabel(card, "Title", std::move(title), {0, height / 2 - 76}, {.size = 48, .color = kInk, .width = 540});
  Animation& entrance = root.Add<Animation>(Entrance("Card"));
  entrance.inRealTime = true;
  float bottom = -height / 2;
  // For a height of 800 the bottom is -400, so the main button sits at -300 and the row at -176.
  // Two half buttons, 244 wide at -130 and 130, reach from -252 to 252: as wide as the main
  // button, with a gap of 16.
  return {root, card, heading, entrance, {0, bottom + 100}, {-130, bottom + 224}, {130, bottom + 224}};
}

Text& AddParagraph(Object& card, std::string text, float y, int lines) {
  return AddLabel(card, "Paragraph", std::move(text), {0, y},
                  {.size = 31, .color = Shade(kInk, 0.18f), .width = 510, .lines = lines});
}

// The width of 290 ends at 145, just short of a counter in its default place, whose pill begins at
// 242 - 90 = 152.
Text& AddHeading(Object& parent, std::string name, std::string text) {
  return AddLabel(parent, std::move(name), std::move(text), kTopCentre, {.size = 54, .width = 290, .shadow = true});
}

Text& AddScore(Object& parent, std::string name) {
  return AddLabel(parent, std::move(name), "0", {0, 440}, {.size = 140, .shadow = true});
}

Text& AddTitle(Object& parent, std::string name, std::string title, float y) {
  Text& text = AddLabel(parent, std::move(name), std::move(title), {0, y}, {.size = 124, .shadow = true});
  text.outline = kInk;
  return text;
}

Text& AddCounter(Object& parent, std::string name, Picture picture, Vec2 at) {
  Object& pill = AddBox(parent, std::move(name), at, {180, 68}, kGlass, 34).Owner();
  AddPicture(pill, "Picture", std::move(picture), {-54, 0}, {50, 50});
  return AddLabel(pill, "Text", "0", {26, 0}, {.size = 36, .width = 102});
}

Object& AddNote(Object& parent, std::string name, const char* icon, std::string text, float y) {
  Object& pill = AddBox(parent, std::move(name), {0, y}, {0, 72}, WithAlpha(kGlass, 0.55f), 36).Owner();
  Text& label = AddLabel(pill, "Text", std::move(text), {26, 0}, {.size = 31, .width = 560});
  // The pill has no width until its text is measured. Text 300 wide gives a pill of 408, where the
  // text runs from -124 to 176 and the icon's box ends just before it, at -129.
  float width = label.LocalBounds().Size().x;
  pill.Get<Rect>().size.x = width + 108;
  AddLabel(pill, "Icon", icon, {-width / 2 - 4, 0}, {.size = 44, .color = kGold, .width = 50});
  return pill;
}

Object& AddHint(Object& parent, std::string text, float y) {
  Object& pill = AddNote(parent, "Hint", icon::kTouch, std::move(text), y);
  pill.Child("Icon").Add<Animation>(Pulse(1.2f, 0.9f));
  return pill;
}

Image& AddBar(Object& parent, std::string name, Vec2 at, Vec2 size, Color color) {
  Object& track = AddBox(parent, std::move(name), at, size, kGlass, size.y / 2).Owner();
  return AddBox(track, "Full", {}, size - 8.f, color, size.y / 2);
}

Image& AddRing(Object& parent, std::string name, Vec2 at, float diameter, Color color) {
  Image& track = AddBox(parent, std::move(name), at, Vec2(diameter), WithAlpha(color, 0.25f), diameter / 2);
  Image& ring = AddBox(track.Owner(), "Full", {}, Vec2(diameter), color, diameter / 2);
  track.frame = ring.frame = diameter / 10;
  // Only the upper ring gets a fill mode, so changing its fillAmount leaves the paler track whole.
  ring.fill = Image::Fill::Clockwise;
  return ring;
}

Slider& AddSlider(Object& parent, std::string name, Vec2 at, float width) {
  Object& widget = AddWidget(parent, std::move(name), at, {width, 88});
  Slider& slider = widget.Add<Slider>();
  // The track is shorter by one knob's width, 56, so a knob centred on either end of it still lies
  // within the widget.
  AddBox(widget, "Track", {}, {width - 56, 20}, kMist, 10);
  slider.bar = AddBox(widget, "Full", {}, {width - 56, 20}, kCalm, 10);
  slider.knob = AddKnob(widget, "Knob", {}, kCalm);
  return slider;
}

Toggle& AddToggle(Object& parent, std::string name, Vec2 at) {
  Object& widget = AddWidget(parent, std::move(name), at, {128, 88});
  Toggle& toggle = widget.Add<Toggle>();
  toggle.face = AddWidget(widget, "Face", {}, {128, 88});
  toggle.onFace = AddBox(*toggle.face, "On", {}, {120, 64}, kGo, 32).Owner();
  toggle.offFace = AddBox(*toggle.face, "Off", {}, {120, 64}, kMist, 32).Owner();
  // The knob reaches to 28 + 28 = 56 of the face's half width of 60, which leaves a margin of 4.
  // The off face mirrors it.
  AddKnob(*toggle.onFace, "Knob", {28, 0}, kWhite);
  AddKnob(*toggle.offFace, "Knob", {-28, 0}, kCalm);
  return toggle;
}

InputField& AddInputField(Object& parent, std::string name, Vec2 at, Vec2 size) {
  Object& widget = AddBox(parent, std::move(name), at, size, kWhite, 22).Owner();
  InputField& field = widget.Add<InputField>();
  AddWidget(widget, "Rim", {}, size).Add<Image>(kCalm, 22).frame = 4;
  field.highlight = AddBox(widget, "Highlight", {}, size - 24.f, kMist, 12).Owner().Off();
  // A line takes 40 of the height after a margin of 20: a field 100 high gets 2 lines, and one 50
  // high still gets 1.
  field.label =
      AddLabel(widget, "Text", "", {},
               {.size = 32, .color = kInk, .width = size.x - 40, .lines = std::max(1, int(size.y - 20) / 40)});
  return field;
}

}  // namespace tapyard::kit
