/*
 * Builds the play scene and ties its objects to one Hud component, which ends up holding the step
 * markers, the level heading, both end panels and the three level templates. BuildGame goes from
 * the services, camera and scenery to the levels, and adds the Hud before the screen and panels,
 * since their helpers write references and button calls into it. The panels get a canvas of their
 * own, with its own order, apart from the play canvas.
 */
#include "games/tree_shooter/scenes/scenes.h"
#include "hub/in_game.h"
#include "kit/motion.h"
#include "kit/theme.h"

namespace tapyard::tree_shooter {
namespace {

using Hud = Klv_InGameUi;

// Five matches the largest level template. A level of three trees still gets five markers, all
// built switched off.
constexpr int kMostTrees = 5;
constexpr Color kGlass = Hex(0x15143a, 0.5f);
constexpr float kMarkerSize = 62;

// A disc for each tree of the level; its first child is the mark that it is done.
Object& AddStepMarker(Object& row, int tree) {
  Object& marker =
      AddBox(row, fmt::format("Step {}", tree + 1), {}, Vec2(kMarkerSize), kGlass, kMarkerSize / 2).Owner().Off();
  // The done mark is off inside a marker that is itself off, so it shows only when both are on.
  Object& done = AddBox(marker, "Done", {}, Vec2(kMarkerSize), kGo, kMarkerSize / 2).Owner().Off();
  AddLabel(done, "Check", kit::icon::kCheck, {}, {.size = 40, .color = kInk, .width = 50});
  done.Add<Animation>(kit::PopIn());
  // A pale rim keeps the discs apart from the hazy land behind them.
  AddBox(marker, "Rim", {}, Vec2(kMarkerSize), WithAlpha(kPaper, 0.75f), kMarkerSize / 2).frame = 4;
  return marker;
}

void AddPlayScreen(Object& canvas, Hud& hud) {
  Object& play = *(hud.HUD = AddWidget(canvas, "HUD"));
  hud.LevelNo = kit::AddHeading(play, "LevelNo");
  Object& row = AddWidget(play, "Steps", {0, kit::kTopCentre.y - 84}, {});
  row.Add<Layout>(0, Vec2(kMarkerSize), Vec2(22, 0));
  for (int tree = 0; tree < kMostTrees; ++tree) hud.Steps.push_back(AddStepMarker(row, tree));
  // The hint fades once the first tree is in play.
  Object& hint = kit::AddHint(play, "Hold to fire. Don't hit the bars!", -470);
  hint.Add<Group>();
  // Alpha holds at 1 for the first 4 seconds and falls to 0 at 5.
  hint.Add<Animation>(Clip{"Fade", {{"", Property::Alpha, {{0, 1.f}, {4.f, 1.f}, {5.f, 0.f}}}}});
}

kit::Panel AddEndPanel(Object& parent, std::string name, std::string title, const char* picture,
                       std::string words) {
  kit::Panel panel = kit::AddPanel(parent, std::move(name), std::move(title), 760);
  AddPicture(panel.card, "Picture", picture, {0, 130}, {300, 240}).Owner().Add<Animation>(kit::PopIn(0.5f));
  kit::AddParagraph(panel.card, std::move(words), -40, 1);
  return panel;
}

void AddMenuButton(const kit::Panel& panel, Hud& hud) {
  // Only the height comes from the left button's place; x is 0, so the button stands in the
  // middle.
  AddButton(panel.card, "Menu", kit::WithIcon(kit::icon::kApps, "Menu"), {0, panel.leftButton.y}, kit::kHalfButton,
            kMist)
      .Sounding(ClickSound())
      .Calls(hud, &Hud::Home);
}

void AddPanels(Object& canvas, Hud& hud) {
  kit::Panel won =
      AddEndPanel(canvas, "LevelComplete", "Level complete!", "tree_shooter/won.svg", "Every tree has grown.");
  // This button and "Try again" on the other panel both call Restart, so the button itself carries
  // no choice of level.
  AddButton(won.card, "NextLevel", "Next level", won.mainButton, kit::kWideButton)
      .Sounding(ClickSound())
      .Calls(hud, &Hud::Restart);
  AddMenuButton(won, hud);
  hud.LevelComplete = won.root;

  kit::Panel failed =
      AddEndPanel(canvas, "Levelfail", "Level failed", "tree_shooter/failed.svg", "A cube hit a bar.");
  AddButton(failed.card, "Restart", kit::WithIcon(kit::icon::kReplay, "Try again"), failed.mainButton,
            kit::kWideButton)
      .Sounding(ClickSound())
      .Calls(hud, &Hud::Restart);
  AddMenuButton(failed, hud);
  hud.Levelfail = failed.root;
}

}  // namespace

void BuildGame(Object& scene) {
  AddServices(scene);
  Camera& camera = AddCameraHolder(scene);
  AddSkyScenery(scene, camera);
  LevelTemplates levels = MakeLevels(scene);
  Object& canvas = AddCanvas(scene, "Canvas", kit::kPlayOrder);
  auto& hud = canvas.Add<Hud>();
  hud.ThreeLevel = levels.three;
  hud.FourLevel = levels.four;
  hud.FiveLevel = levels.five;
  AddPlayScreen(canvas, hud);
  AddPanels(AddCanvas(scene, "Panels", kit::kPanelOrder), hud);
  hub::AddExitPanel(scene);
}

}  // namespace tapyard::tree_shooter
