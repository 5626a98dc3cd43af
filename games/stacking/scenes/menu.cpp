/*
 * Builds the stage menu from StageDesigns. Each design gives the selector an icon template and a
 * view with its horizon and title, which starts switched off. Both lists are filled in the same
 * loop, so a stage and its view share an index. The canvas with its buttons is added after the
 * lists are complete.
 */
#include "games/stacking/looks.h"
#include "games/stacking/scenes/scenes.h"
#include "games/stacking/stage_selector.h"
#include "games/stacking/utilities.h"
#include "hub/in_game.h"
#include "kit/motion.h"
#include "kit/stage_screens.h"

namespace tapyard::stacking {
namespace {

// The stage's island with a little tower on it.
Object& MakeIcon(Object& scene, const StageDesign& design) {
  Object& icon = scene.AddChild("StageIcon");
  icon.Add<Animation>(kit::PopIn());
  AddIsland(icon, design);
  for (int floor = 0; floor < 5; ++floor) {
    // The widths run 0.94, 0.86, 0.78, 0.7 and 0.62, and each slab is turned 9 degrees further
    // than the one below.
    float width = 0.94f - 0.08f * float(floor);
    Object& slab = icon.AddChild("Slab").At(0, kSlabHeight * float(floor)).Turned(0, 9 * float(floor + 1), 0);
    // Colours go on from floor 5, as the island's foundation uses floors 0 to 4.
    AddSlabModel(slab.Scaled({width, kSlabHeight, width}), design).color =
        SlabLook::ColorOfFloor(design.palette, float(floor + 5));
  }
  return icon;
}

Object& AddStageView(Object& scenery, const StageDesign& design) {
  Object& view = scenery.AddChild(design.title).Off();
  AddHorizon(view, design);
  AddLabel(view, "Name", design.title, {0, 318}, {.size = 48, .shadow = true});
  return view;
}

// The button of a locked stage shows only a number, which these explain.
void DressStartButton(PlbStageSelector& menu) {
  Object& button = menu.buttonStartGame->Owner();
  Object& words = *menu.lockMarks.emplace_back(AddWidget(button.Child("Face"), "LockedWords").Off());
  AddLabel(words, "Need", "Need", {-84, 0}, {.size = 45, .color = kInk});
  AddLabel(words, "More", std::string("more ") + kit::icon::kStar, {110, 0}, {.size = 45, .color = kInk});
  // The clip ends at scale 0, so playing it on enable would make the button vanish as soon as it
  // appears.
  button.Add<Animation>(Clip{"Start", {{"", Property::Scale, {{0, 1.f}, {0.15f, 1.12f}, {0.45f, 0.f}}}}})
      .playOnEnable = false;
  button.Add<PlbSelectButton>().selectedButton = button;
}

}  // namespace

void BuildMenu(Object& scene) {
  AddSoundSources(scene);
  Object& scenery = AddView(scene, scene, 4.1f, false);
  auto& menu = scene.AddChild("StageSelector").Add<PlbStageSelector>();
  menu.scoreForStar = 10;
  menu.stageSpinSpeed = 40;
  menu.stageIconPosition = kUp * 0.75f;
  for (const StageDesign& design : StageDesigns()) {
    menu.stages.push_back({Template(MakeIcon(scene, design)), design.scene, 0, design.starsToUnlock});
    menu.stageViews.push_back(AddStageView(scenery, design));
  }
  Object& canvas =
      kit::AddStageMenu(scene, menu, {"Pilebrim", "A star every 10 slabs", "Tap to drop the slab on the tower"});
  // This comes after AddStageMenu because it reads menu.buttonStartGame, which nothing else here
  // sets.
  DressStartButton(menu);
  kit::AddSoundSwitch<PlbToggleSound>(canvas);
  hub::AddExitPanel(scene);
}

}  // namespace tapyard::stacking
