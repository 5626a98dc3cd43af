/*
 * Builds the main menu and the level menu, each a sliding panel under a canvas that carries the
 * menu's script. Both builders set up the stage and store the panel in the script before they add
 * buttons, because the helpers take their parent from the script's fields. The main menu's buttons
 * share one handler, as do the difficulties, and each button passes its own object to be told
 * apart by. The level grid is a child of the difficulties' panel, so one slide moves both.
 */
#include "games/sliding_block/menus.h"

#include "games/sliding_block/scenes/scenes.h"
#include "kit/motion.h"

namespace tapyard::sliding_block {
namespace {

using namespace kit::icon;

// The red crate is freed again and again.
void AddEmblem(Object& panel) {
  constexpr float kCell = 84;
  Object& yard = AddPicture(panel, "Emblem", "sliding_block/emblem.svg", {0, 116}, Vec2(7.2f, 5) * kCell).Owner();
  AddPicture(yard, "Gate", "sliding_block/cratejam/sprite/blocks3.svg", {}, Vec2(1, 2) * kCell);
  AddPicture(yard, "Red", "sliding_block/cratejam/sprite/blocks1.svg", {}, Vec2(2, 1) * kCell);
  // In cells from the middle of the yard, the shut gate spans y -1 to 1, right across the red
  // crate's row from 0 to 1. Opening drops it one cell, to span -2 to 0, which leaves that row
  // free.
  Vec3 shut(kCell, 0, 0), open(kCell, -kCell, 0), in(-1.5f * kCell, kCell / 2, 0), out(2.5f * kCell, kCell / 2, 0);
  // The crate leaves at 1.4, after the gate has opened at 1.3, and has faded out by 2.7. Its jump
  // back at 2.8 falls while it is invisible, until 2.9. It then fades in as the gate shuts, so the
  // loop ends as it began.
  yard.Add<Animation>(Clip{"Escape",
                           {{"Gate", Property::Position, {{0.8f, shut}, {1.3f, open}, {2.9f, open}, {3.3f, shut}}},
                            {"Red", Property::Position, {{1.4f, in}, {2.4f, out}, {2.8f, out}, {2.81f, in}}},
                            {"Red", Property::Alpha, {{2.4f, 1.f}, {2.7f, 0.f}, {2.9f, 0.f}, {3.3f, 1.f}}}},
                           true});
}

Object& AddMenuButton(Qal_PanelMain& menu, const char* name, Vec2 at, Vec2 size, Color color) {
  Button& button = AddButton(*menu.all_mainMenu, name, "", at, size, color);
  return Keyed(button.Calls(menu, &Qal_PanelMain::OnClick, Ref<Object>(button.Owner())).Owner(), name);
}

// It starts muted, so that taking over the stored setting starts the music.
Toggle& AddMuteToggle(Qal_PanelMain& menu, const char* name, const char* heardIcon, const char* mutedIcon,
                      float x) {
  Object& widget = AddWidget(*menu.all_mainMenu, name, {x, kit::kTopRight.y}, Vec2(88));
  Object& face = AddBox(widget, "Face", {}, Vec2(88), WithAlpha(kInk, 0.36f), 44).Owner();
  Toggle& toggle = widget.Add<Toggle>();
  toggle.face = face;
  toggle.offFace = AddLabel(face, "Heard", heardIcon, {}, {.size = 54, .width = 88}).Owner();
  toggle.onFace =
      AddLabel(face, "Muted", mutedIcon, {}, {.size = 54, .color = WithAlpha(kWhite, 0.6f), .width = 88}).Owner();
  toggle.SetOn(true);
  // Added after SetOn, so that the first change does not reach the menu. The handler gets the
  // toggle itself in place of the bool.
  toggle.onChange.Add([call = Bind(menu, &Qal_PanelMain::OnToggle, Ref(toggle))](bool) { call(); });
  return toggle;
}

void AddDifficulties(Qal_LevelMenu& menu) {
  // Indexed by rank, so kDifficulties may hold at most five names.
  constexpr Color kColors[] = {kGo, Hex(0x5fd0e0), kGold, kCalm, Hex(0x7a4aa8)};
  Object& middle = *menu.difficultPanel;
  kit::AddHeading(middle, "txttitle").Owner().Get<Rect>().size.x = 460;
  AddCard(middle, "Card", {0, 60}, {624, 840});
  for (int rank = 0; const char* name : Qal_LevelMenu::kDifficulties) {
    // The buttons are 152 apart and 128 high, which leaves 24 between them: the first three are at
    // 364, 212 and 60.
    Button& button = AddButton(middle, name, "", {0, 364 - 152 * float(rank)}, {544, 128}, kColors[rank]);
    button.Calls(menu, &Qal_LevelMenu::selectDifficulty, Ref<Object>(button.Owner()));
    Text& caption = button.face->Child("Text").At(24, 0).Get<Text>();
    caption.align = Align::Left;
    ++rank;
    // The rank has already gone up, so the first difficulty shows one crate and the third shows
    // three, at 228, 188 and 148.
    for (int crate = 0; crate < rank; ++crate)
      AddPicture(*button.face, "Crate", "sliding_block/cratejam/sprite/blocks3.svg", {228 - 40 * float(crate), 0},
                 {40, 80});
  }
  kit::AddIconButton(middle, "btnMainMenu", kBack, {-262, kButtonRow}).Calls(menu, &Qal_LevelMenu::backMain);
}

Object& MakeLevelButton(Object& parent, Vec2 size) {
  Button& button = AddButton(parent, "levelButton", "", {}, size, Hex(0x808080));
  button.Owner().Child("Lip").Get<Image>().color = Hex(0x6b5048);
  AddLabel(*button.face, "lock", kLock, {}, {.size = 48, .color = kInk, .width = size.x});
  // It reaches 8 pixels beyond each edge, 120 across for a button of 104. The grid leaves 20
  // between buttons, so it stays clear of the neighbours.
  AddBox(button.Owner(), "Next", {}, size + 16.f, kGo, 39).frame = 6;
  return button.Owner();
}

// The levels hang above the difficulties, and come down into view as those slide away.
void AddLevelGrid(Qal_LevelMenu& menu) {
  constexpr Vec2 kButton{104, 104};
  Object& grid = *(menu.mainContainer = AddWidget(*menu.difficultPanel, "mainContainer", {0, kScreenSize.y}).Off());
  grid.Add<Mask>();
  kit::AddHeading(grid, "txtDifficulty");
  Object& card = AddCard(grid, "Card", {0, 52}, {664, 872});
  menu.btnParent = AddScrollView(card, "Levels", {}, {624, 812}).content->Owner();
  // Five buttons of 104 and four gaps of 20 make 600, and 12 at either side fills the 624 of the
  // scroll view.
  menu.btnParent->Add<Layout>(5, kButton, Vec2(20)).padding = {12, 10};
  menu.levelButton = Template(MakeLevelButton(*menu.btnParent, kButton));
  kit::AddIconButton(grid, "btnDifficulties", kBack, {-282, kButtonRow}).Calls(menu, &Qal_LevelMenu::chooseDiff);
  AddButton(grid, "confirm", "", {62, kButtonRow}, {540, 100}).Calls(menu, &Qal_LevelMenu::continueLevel);
}

}  // namespace

void BuildMainMenu(Object& scene) {
  constexpr Vec2 kSmall{176, 96};
  AddStage(scene);
  Object& panel = AddSlidingPanel(scene, "MainMenuCanvas", "all_mainMenu");
  auto& menu = panel.Parent()->Add<Qal_PanelMain>();
  menu.all_mainMenu = panel;
  menu.mask = AddFadeMask(scene);
  Keyed(kit::AddTitle(panel, "Title", "", 420).Owner(), "gameName");
  AddEmblem(panel);
  AddKeyedHint(panel, "lb_ins", -150);
  AddMenuButton(menu, "btnStart", {0, -300}, {400, 124}, kGo).Add<Animation>(kit::Pulse(1.04f));
  AddMenuButton(menu, "btnGC", {-196, kButtonRow}, kSmall, kMist);
  AddMenuButton(menu, "btnMore", {0, kButtonRow}, kSmall, kMist);
  AddMenuButton(menu, "btnReview", {196, kButtonRow}, kSmall, kMist);
  menu.toggleMusic = AddMuteToggle(menu, "ToggleMusic", kMusic, kMusicOff, 184);
  menu.toggleSFX = AddMuteToggle(menu, "ToggleSfx", kSound, kSoundOff, 288);
}

void BuildLevelMenu(Object& scene) {
  AddStage(scene);
  Object& panel = AddSlidingPanel(scene, "LevelMenuCanvas", "all_level");
  auto& menu = panel.Parent()->Add<Qal_LevelMenu>();
  menu.all_level = panel;
  menu.mask = AddFadeMask(scene);
  menu.enableLock = true;
  menu.difficultPanel = AddWidget(panel, "middle");
  AddDifficulties(menu);
  AddLevelGrid(menu);
}

}  // namespace tapyard::sliding_block
