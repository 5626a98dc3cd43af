/*
 * Builds the stage selection scene: a swaying ship before the camera, a tube view for each stage,
 * and the menu canvas. One pass over the designs fills `stages` and `stageViews` together, so the
 * same index fits both. The menu is filled before the canvas is built from it, and the start
 * button is read from the menu only after that.
 */
#include "games/tube_runner/looks.h"
#include "games/tube_runner/scenes/scenes.h"
#include "games/tube_runner/stage_selector.h"
#include "games/tube_runner/utilities.h"
#include "hub/in_game.h"
#include "kit/motion.h"
#include "kit/stage_screens.h"

namespace tapyard::tube_runner {
namespace {

// The stage's tube rushing by, with some of its walls turning in the distance.
Object& AddStageView(Object& scene, const StageDesign& design) {
  // The views share one place in the scene and would overlap if they did not start switched off.
  Object& view = scene.AddChild(design.name).Off();
  AddTube(view, design).Add<ZphAnimateUVW>().animationSpeed = {0.15f, -1.2f, 0};
  Object& ring = view.AddChild("Walls").At(0, 0, 23);
  ring.Add<Animation>(kit::Spin(kForward * 360.f, 14));
  SharedMesh wall(design.scene + "/wall60", [&] { return WallMesh(design, 60); });
  // Three walls of 60 degrees, set 120 degrees apart, leave three gaps of 60 between them.
  for (float roll : {0.f, 120.f, 240.f})
    ring.AddChild("Wall").Turned(0, 0, roll).Add<MeshRenderer>(wall, NewMaterial({.lit = false}));
  return view;
}

void AddShowShip(Object& scene) {
  Object& ship = scene.AddChild("Ship").At(0, -0.55f, 6.4f);
  AddShipModel(ship);
  Vec3 left{-28, -22, 14}, right{-28, 22, -14};
  // The first and last keys are equal, so the loop has no jump.
  ship.Add<Animation>(Clip{"Sway", {{"", Property::Angles, {{0, left}, {2.5f, right}, {5, left}}}}, true});
}

}  // namespace

void BuildMenu(Object& scene) {
  AddSoundSources(scene);
  AddView(scene, kUp * -0.6f, StageDesigns().front().depths).Owner().Turned(3, 0, 0);
  AddShowShip(scene);
  auto& menu = scene.AddChild("StageSelector").Add<ZphStageSelector>();
  menu.scoreForStar = 1000;
  for (const StageDesign& design : StageDesigns()) {
    menu.stages.push_back({design.name, design.scene, 0, design.starsToUnlock});
    menu.stageViews.push_back(AddStageView(scene, design));
  }
  Object& canvas = kit::AddStageMenu(scene, menu, {"Zephon", "A star every 1000", "Hold left or right to roll"});
  canvas.Add<ZphSelectButton>().selectedButton = menu.buttonStartGame->Owner();
  kit::AddSoundSwitch<ZphToggleSound>(canvas);
  hub::AddExitPanel(scene);
}

}  // namespace tapyard::tube_runner
