/*
 * Lays out the screen on which a level is played: the panel with its tools, the board's builder,
 * and the win and hint cards on a canvas above. BuildGame creates the game script and hands it the
 * objects it works on, and all_game must be set before AddGamePanel, which reads it. Buttons call
 * the game script or the script of a card. The widgets' names matter, since the win panel's script
 * finds its children by them.
 */
#include "games/sliding_block/game_manager.h"
#include "games/sliding_block/game_screen.h"
#include "games/sliding_block/scenes/scenes.h"
#include "kit/motion.h"

namespace tapyard::sliding_block {
namespace {

using namespace kit::icon;

// The walls, the chessboard area and the board builder all use this height, which keeps the crates
// within the walls.
constexpr float kBoardY = 110;

Button& AddTool(Object& panel, const char* name, const char* icon, float x, Color color) {
  Button& button = AddButton(panel, name, "", {x, kButtonRow}, {208, 104}, color);
  // The caption moves right and narrows to make room for the icon: it covers -36 to 88, and the
  // icon -90 to -34.
  Text& caption = button.face->Child("Text").At(26, 0).Get<Text>();
  caption.size = 34;
  caption.Owner().Get<Rect>().size.x = 124;
  AddLabel(*button.face, "Icon", icon, {-62, 0}, {.size = 46, .color = kInk, .width = 56});
  return button;
}

void AddGamePanel(Qal_MainScript& game, Qal_TipPanel& hints) {
  Object& panel = *game.all_game;
  Keyed(AddLabel(panel, "Caption", "", {0, 596}, {.size = 28, .width = 290, .shadow = true}).Owner(), "level");
  game.lb_level = AddLabel(panel, "lb_level", "", {0, 532}, {.size = 96, .width = 290, .shadow = true});
  kit::AddRoundButton(panel, "btnTitle", kSettings, kit::kTopRight)
      .Calls(PlayClick)
      .Calls(game, &Qal_MainScript::loadMainScene);
  AddPicture(panel, "Walls", "sliding_block/board.svg", {0, kBoardY}, Vec2(kBoardSide * 7 / 6));
  AddBox(panel, "chessboard", {0, kBoardY}, Vec2(kBoardSide), kClear);
  game.lb_ins = AddKeyedHint(panel, "lb_ins", -290).FirstBelow<Text>();
  Keyed(AddTool(panel, "btnLevels", kGrid, -228, kMist).Calls(game, &Qal_MainScript::loadLevelScene).Owner(),
        "btnLevels");
  game.btnRetry = AddTool(panel, "btnRetry", kReplay, 0, kMist).Calls(game, &Qal_MainScript::OnRetryClick);
  Keyed(game.btnRetry->Owner(), "btnRetry");
  game.btnTip = AddTool(panel, "btnTip", kLightbulb, 228, kGold).Calls(hints, &Qal_TipPanel::showTipPanel);
}

Object& AddFadingDimmer(Object& parent) {
  Object& dimmer = AddDimmer(parent, "Dimmer");
  // The last key is the dimmer's own alpha, so the fade ends at the strength that AddDimmer gave
  // it.
  dimmer.Add<Animation>(Clip{"Dim", {{"", Property::Alpha, {{0, 0.f}, {0.2f, dimmer.Get<Image>().color.a}}}}});
  return dimmer;
}

Object& AddWinPanel(Object& canvas) {
  // It starts switched off. The texts left empty here are filled in by Qal_WinPanel::OnEnable.
  Object& root = AddWidget(canvas, "panelWin").Off();
  auto& panel = root.Add<Qal_WinPanel>();
  AddFadingDimmer(root);
  Object& bg = AddCard(root, "bg", {0, 40}, {600, 740});
  AddLabel(bg, "txtComplete", "", {0, 290}, {.size = 54, .color = kInk, .width = 540});
  AddPicture(bg, "Rays", "sliding_block/rays.svg", {0, 76}, {330, 330})
      .Owner()
      .Add<Animation>(kit::Spin(kForward * -360.f, 20));
  AddPicture(bg, "Crate", "sliding_block/cratejam/sprite/blocks1.svg", {0, 76}, {260, 130})
      .Owner()
      .Turned(0, 0, 8)
      .Add<Animation>(kit::Pulse(1.07f));
  AddButton(bg, "btnRetry", "", {0, -150}, {504, 96}, kMist).Calls(panel, &Qal_WinPanel::OnRetryEventHandler);
  // This button and the next share one place: OnEnable shows btnBack on the last level and
  // btnConti on the others.
  AddButton(bg, "btnConti", "", {0, -274}, kit::kWideButton).Calls(panel, &Qal_WinPanel::OnContinueEventHandler);
  AddButton(bg, "btnBack", "", {0, -274}, kit::kWideButton).Calls(panel, &Qal_WinPanel::OnBackHandler);
  return root;
}

Qal_TipPanel& AddHintPanel(Object& canvas) {
  Object& root = AddWidget(canvas, "panelTip");
  root.Add<Mask>();
  auto& panel = root.Add<Qal_TipPanel>();
  panel.dimmer = AddFadingDimmer(root).Off();
  // The card waits one screen width to the right, wholly out of view on a screen wider than its
  // 600 pixels.
  Object& bg = AddCard(root, "bg", {kScreenSize.x, 40}, {600, 620});
  AddLabel(bg, "tipTitle", "", {0, 234}, {.size = 48, .color = kInk, .width = 540});
  AddLabel(AddBox(bg, "Bulb", {0, 104}, {140, 140}, kGold, 70).Owner(), "Icon", kLightbulb, {},
           {.size = 92, .color = kInk, .width = 140});
  Keyed(kit::AddParagraph(bg, "", -16, 1).Owner(), "tipEffect");
  AddLabel(bg, "lb_notip", "", {0, -84}, {.size = 40, .color = kInk, .width = 520});
  AddButton(bg, "btnNo", "", {-130, -210}, {244, 108}, kMist).Calls(panel, &Qal_TipPanel::noHandler);
  AddButton(bg, "btnYes", "", {130, -210}, {244, 108}).Calls(panel, &Qal_TipPanel::yesHandler);
  return panel;
}

}  // namespace

void BuildGame(Object& scene) {
  AddStage(scene);
  Object &panel = AddSlidingPanel(scene, "GameCanvas", "all_game"),
         &panels = AddCanvas(scene, "Panels", kit::kPanelOrder);
  // The script sits on the canvas and not on the panel, so it stays put while the panel slides.
  auto& game = panel.Parent()->Add<Qal_MainScript>();
  game.all_game = panel;
  game.mask = AddFadeMask(scene);
  game.panelWin = AddWinPanel(panels);
  AddGamePanel(game, AddHintPanel(panels));
  AddBoardBuilder(scene, kBoardY);
}

}  // namespace tapyard::sliding_block
