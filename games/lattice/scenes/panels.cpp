/*
 * Builds the play display, the pause panel and the result panel, each on a canvas of its own, and
 * then the controller that goes with them. The builders lay out widgets and store references to
 * them in the panel components; texts that change during play are left empty here. Level numbers
 * are formatted into the titles once, so a built scene keeps the number it was given. Buttons pass
 * through AsGameButton, which gives them the game's listener and click sound.
 */
#include "games/lattice/panels.h"

#include "games/lattice/scenes/scenes.h"
#include "games/lattice/toolkit/tweens.h"
#include "kit/motion.h"
#include "kit/theme.h"

namespace tapyard::lattice {
namespace {

using namespace kit::icon;

void AddPlayPanel(Object& scene) {
  constexpr float kRowY = 484;
  Object& root = AddWidget(AddCanvas(scene, "PlayCanvas"), "GamingUI");
  auto& panel = root.Add<GameGUI_GamingUI>();
  // Set from the left, so that the running digits do not shake the line.
  panel.timeText =
      AddLabel(root, "Time", "", {50, 572}, {.size = 54, .width = 260, .align = Align::Left, .shadow = true});
  AddLabel(root, "Clock", kTimer, {-112, 572}, {.size = 48, .color = kMist, .width = 60});
  panel.targetText = kit::AddCounter(root, "Crystals", "lattice/crystal.svg", {-228, kRowY});
  panel.linkText = kit::AddCounter(root, "Pairs", "lattice/pair.svg", {228, kRowY});
  // Dim sockets stay in view, and the lit star is a child of its socket at the same place, so
  // switching the star off uncovers the socket. Steps of 66 leave 4 between stars 62 wide. This
  // list runs from left to right, unlike the one in the result panel.
  for (float x : {-66.f, 0.f, 66.f}) {
    Image& socket = AddPicture(root, "StarSocket", "lattice/star.svg", {x, kRowY + 4}, {62, 62});
    socket.color = WithAlpha(kUnlitStar, 0.3f);
    panel.stars.push_back(AddPicture(socket.Owner(), "Star", "lattice/star.svg", {}, {62, 62}).Owner());
  }
  // The tallest board reaches down to -450, and the bottom 100 are the banner's; the number of the level is on
  // the map and on the pause and result panels.
  kit::AddHint(root, "Join the pairs, cover every crystal", -500);
  panel.puaseButton = AsGameButton(kit::AddRoundButton(root, "Pause", kPause, kit::kTopRight));
}

// The panels of this scene start on, so that they register themselves before they are hidden.
kit::Panel AddWakingPanel(Object& canvas, std::string name, std::string title, float height, Vec2 at = {}) {
  kit::Panel panel = kit::AddPanel(canvas, std::move(name), std::move(title), height, at);
  panel.root.SetActive(true);
  return panel;
}

// The name serves both as the object's name and as the label the player reads, so renaming a
// button changes its text too.
GUI_Button& AddSideButton(Object& parent, const char* name, const char* icon, Vec2 at) {
  return AsGameButton(AddButton(parent, name, kit::WithIcon(icon, name), at, kit::kHalfButton, kMist));
}

void AddPausePanel(Object& scene, int levelNumber) {
  kit::Panel frame = AddWakingPanel(AddCanvas(scene, "PauseCanvas", kit::kPauseOrder), "PuaseUI",
                                    fmt::format("Level {} paused", levelNumber), 660);
  auto& panel = frame.root.Add<GameGUI_PuaseUI>();
  AddAudioSwitches(frame.card, panel, 126);
  // Two buttons lead away from the level and are easily mixed up: homeButton is labelled Map, and
  // GoHomeButton is labelled All games.
  panel.homeButton = AddSideButton(frame.card, "Map", kFlag, {-130, 10});
  panel.restartButton = AddSideButton(frame.card, "Restart", kReplay, {130, 10});
  panel.GoHomeButton = AsGameButton(AddButton(frame.card, "AllGames", kit::WithIcon(kApps, "All games"),
                                              {0, frame.leftButton.y}, {504, 96}, kMist));
  panel.playButton = AsGameButton(AddButton(frame.card, "Resume", "Resume", frame.mainButton, kit::kWideButton));
}

Image& AddResultStar(Object& card, Vec2 at, float size) {
  Image& star = AddPicture(card, "Star", "lattice/star.svg", at, Vec2(size));
  // The tilt follows from the place: x = -160 gives about 13.3 degrees, x = 160 the opposite, and
  // the middle star stands straight.
  auto& pop = star.Owner().Turned(0, 0, at.x / -12).Add<Orvik_ScaleTween>();
  // The panel is switched on as soon as it is built, so a tween that played on waking would be
  // spent before there is a result to show.
  pop.awakePlay = false;
  pop.animationTime = 0.4f;
  // The star shrinks from 2.2 times its size, and the ease gathers speed towards the end, so it
  // seems to strike the card.
  pop.fromVector = Vec3(2.2f);
  pop.curve.ease = ease::InCubic;
  return star;
}

// The buttons come later than the card, so they lie below it and leave no gap in it.
void AddResultButtons(Object& root, GameGUI_LevelComplete& panel) {
  // The group is a child of the root and not of the card, so it can be shown on its own. The card,
  // centred on 140 and 540 high, ends at -130; the side buttons are centred on -224 and Next on
  // -348.
  Object& group = *(panel.ButtonGroup = AddWidget(root, "ButtonGroup", {0, -290}, {}));
  group.Add<Animation>(kit::PopIn(0.25f));
  panel.homeButton = AddSideButton(group, "Map", kFlag, {-130, 66});
  panel.restartButton = AddSideButton(group, "Restart", kReplay, {130, 66});
  panel.nextButton = AsGameButton(AddButton(group, "Next", "Next", {0, -58}, kit::kWideButton));
}

void AddResultPanel(Object& scene, int levelNumber) {
  kit::Panel frame = AddWakingPanel(AddCanvas(scene, "ResultCanvas", kit::kPanelOrder), "LevelComplete",
                                    fmt::format("Level {} complete", levelNumber), 540, {0, 140});
  auto& panel = frame.root.Add<GameGUI_LevelComplete>();
  AddBox(frame.card, "Sky", {0, 14}, {504, 244}, Hex(0x2c6fa8), 32).bottomTint = Hex(0xb0b8d8);
  // The large middle star is first in the list, followed by left and right. Code that lights stars
  // by index depends on this order.
  panel.stars = {AddResultStar(frame.card, {0, 30}, 176), AddResultStar(frame.card, {-160, -2}, 132),
                 AddResultStar(frame.card, {160, -2}, 132)};
  AddLabel(frame.card, "Clock", kTimer, {-216, -186}, {.size = 56, .color = kCalm, .width = 64});
  AddPicture(frame.card, "Crystal", "lattice/crystal.svg", {136, -186}, {62, 62});
  // One style for both figures keeps time and crystals equal in size and aligned from the left,
  // beside their icons.
  LabelStyle figures{.size = 46, .color = kInk, .width = 220, .align = Align::Left};
  panel.timeText = AddLabel(frame.card, "Time", "", {-66, -186}, figures);
  panel.targetText = AddLabel(frame.card, "Crystals", "", {286, -186}, figures);
  AddResultButtons(frame.root, panel);
}

}  // namespace

// The controller goes in last, when the panels it belongs with already exist.
void AddGamePanels(Object& scene, int levelNumber) {
  AddPlayPanel(scene);
  AddPausePanel(scene, levelNumber);
  AddResultPanel(scene, levelNumber);
  scene.AddChild("GameGUI").Add<GameGUI_Controller>();
}

}  // namespace tapyard::lattice
