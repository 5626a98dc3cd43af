#pragma once

#include "kit/icons.h"
#include "platform/platform.h"

// The ready pieces of every screen, over the plain ones of platform/ui/widgets.h. Places count from the middle
// of the parent; on a canvas x runs from -360 to 360 and y from -640 to 640, and no control lies below -540.
namespace tapyard::kit {

// The orders of canvases. Home lies above every panel but a game's own pause panel.
inline constexpr int kPlayOrder = 0, kPanelOrder = 10, kHomeOrder = 100, kPauseOrder = 105, kExitOrder = 110;

inline constexpr Vec2 kTopLeft{-288, 568}, kTopCentre{0, 568}, kTopRight{288, 568};
// The sizes of a panel's main button, of two side by side, and of a button with only an icon.
inline constexpr Vec2 kWideButton{504, 112}, kHalfButton{244, 96}, kIconButton{100, 100};

// A dark disc with a white icon, for the top of the screen.
Button& AddRoundButton(Object& parent, std::string name, const char* icon, Vec2 at, Color iconColor = kWhite);
Button& AddIconButton(Object& parent, std::string name, const char* icon, Vec2 at, Color color = kMist);
// An icon and a word, as a caption.
std::string WithIcon(const char* icon, const std::string& text);

struct Panel {
  // Switch this on and off. It starts off.
  Object& root;
  // Put the panel's contents here.
  Object& card;
  Text& title;
  // Eases the card in, in real time, whenever the root comes on.
  Animation& entrance;
  // Where the green main button goes, and the row of buttons above it.
  Vec2 mainButton, leftButton, rightButton;
};
// A card that dims what is behind it and takes the taps.
Panel AddPanel(Object& parent, std::string name, std::string title, float height, Vec2 at = {}, float width = 600);
// Dark writing for a card.
Text& AddParagraph(Object& card, std::string text, float y, int lines = 2);

// The line at the top centre.
Text& AddHeading(Object& parent, std::string name, std::string text = "");
// The large number below it.
Text& AddScore(Object& parent, std::string name);
// A game's name on its first screen.
Text& AddTitle(Object& parent, std::string name, std::string title, float y = 400);
// A pill at the top right with a picture and a number. The Text's parent, which has the name, is the pill.
Text& AddCounter(Object& parent, std::string name, Picture picture = "kit/coin.svg", Vec2 at = {242, 568});
// One short line after an icon (named "Icon"), on a pill as wide as they are.
Object& AddNote(Object& parent, std::string name, const char* icon, std::string text, float y);
// The one line that says what the finger does.
Object& AddHint(Object& parent, std::string text, float y);

// Answers the part that fills, named "Full"; its parent is the track.
Image& AddBar(Object& parent, std::string name, Vec2 at, Vec2 size, Color color = kGold);
// A ring that empties or fills clockwise, over a paler whole one.
Image& AddRing(Object& parent, std::string name, Vec2 at, float diameter, Color color = kGold);
Slider& AddSlider(Object& parent, std::string name, Vec2 at, float width);
Toggle& AddToggle(Object& parent, std::string name, Vec2 at);
InputField& AddInputField(Object& parent, std::string name, Vec2 at, Vec2 size);

}  // namespace tapyard::kit
