/*
 * Builds a playable stage from a StageDesign. BuildStage makes the controller early and then fills
 * its fields with what the other functions build: camera, tower, best marker, effects, score and
 * panels. The effects and the loader's curtain are built as ordinary objects and then wrapped in a
 * Template, to be copied from. How slabs and falling pieces collide rests on three layers, whose
 * rules MakeBaseSlab sets.
 */
#include "games/stacking/game_controller.h"
#include "games/stacking/looks.h"
#include "games/stacking/scenes/scenes.h"
#include "games/stacking/utilities.h"
#include "hub/in_game.h"
#include "kit/effects.h"
#include "kit/motion.h"
#include "kit/stage_screens.h"

namespace tapyard::stacking {
namespace {

// A slab's own collider meets only the ground. Falling pieces knock against the slabs' slightly smaller cores.
enum Layer { kGroundLayer, kSlabLayer, kCoreLayer };

Object& MakeBaseSlab(Object& scene, const StageDesign& design) {
  // Both pairs must be off: stacked slabs share faces, and a slab's own core lies inside its
  // collider.
  SetLayersMeet(kSlabLayer, kSlabLayer, false);
  SetLayersMeet(kSlabLayer, kCoreLayer, false);
  Object& slab = scene.AddChild("Slab").OnLayer(kSlabLayer).Scaled({1, kSlabHeight, 1});
  AddSlabModel(slab, design);
  Body& body = slab.Add<Body>(true);
  body.mass = 0.3f;
  body.gravityScale = 0.7f;
  slab.Add<BoxCollider>().AsTrigger();
  // Under the slab's scale the core is 0.97 wide and 0.9 x 0.2 = 0.18 high, so the cores of
  // stacked slabs stay 0.02 apart and do not press on each other.
  slab.AddChild("Core").OnLayer(kCoreLayer).Add<BoxCollider>(Vec3(0.97f, 0.9f, 0.97f)).WithFriction(0.3f);
  // -1.1 + 0.1 = -1.0 is the centre height of a slab that lies on the ground.
  slab.Add<SlabLook>(design.palette, kGroundY + kSlabHeight / 2);
  // The height stays whole, because the next slab's place is measured from it.
  Clip appear{"Appear", {{"Model", Property::Scale, {{0, Vec3(0.01f, 1, 0.01f)}, {0.18f, 1.f}}, ease::OutCubic}}};
  slab.Add<Animation>(appear).playOnEnable = false;
  return slab;
}

void AddGround(Object& scene, const StageDesign& design) {
  Object& island = AddIsland(scene, design);
  // The hull is lowered by half its height of 0.4, so its top is level with the island's origin.
  island.Add<HullCollider>(Cylinder(1.36f, 0.4f, 12).Moved({0, -0.2f, 0})).WithBounce(0.3f);
  island.Add<BoxCollider>(Vec3(0.97f)).CentredAt(kUp * 0.48f);
}

// A level square outline.
Mesh Frame(float width, float thickness) {
  Mesh mesh;
  // Each side is longer by one thickness so that the corners are filled. Width 1 and thickness
  // 0.09 give an outer edge of 1.09 and an inner one of 0.91.
  for (float yaw : {0.f, 90.f, 180.f, 270.f})
    mesh.Add(Plane({width + thickness, thickness}).Moved({0, 0, width / 2}).Turned(0, yaw, 0));
  return mesh;
}

Object& MakePerfectEffect(Object& scene) {
  Object& effect = scene.AddChild("PerfectEffect");
  Object& frame = effect.AddChild("Frame").At(0, -0.5f);
  frame.Add<MeshRenderer>(Frame(1, 0.09f), NewMaterial({.lit = false, .fogged = false, .transparent = true}));
  // From full opacity, 1.8 a second takes about 0.56 s, in step with the widening's 0.55 s. The
  // material must be transparent for the fade to show.
  frame.Add<PlbFadeOut>().fadeSpeed = 1.8f;
  frame.Add<Animation>(Clip{"Widen", {{"", Property::Scale, {{0, 1.f}, {0.55f, 1.5f}}, ease::OutCubic}}});
  Emission sparkles = kit::Sparkles(kGold, 0.6f);
  sparkles.burst = 36;
  sparkles.area = {1.2f, 0, 1.2f};
  effect.AddChild("Perfect").Add<Particles>(sparkles).playOnEnable = false;
  effect.Add<PlbRemoveAfterTime>(0.8f);
  return effect;
}

// A gold outline at the height of the best, with the number at its right corner. When the best is reached the
// outline and the words pulse, each about its own middle, so that the words near the screen's edge stay on it.
Object& AddBestMarker(Object& scene) {
  Object& marker = scene.AddChild("HighScoreMarker");
  // Half a slab down, the outline lies at the foot of a slab centred on the marker.
  Object& plane = marker.AddChild("HighScorePlane").At(0, -kSlabHeight / 2);
  plane.AddChild("Outline").Add<MeshRenderer>(Frame(1.3f, 0.03f), NewMaterial({.color = kGold, .lit = false}));
  // The turn of 30 and 45 degrees is the camera's own in AddView, so the words face the viewer
  // squarely.
  auto addWords = [&](std::string name, std::string words, float y, float size) {
    Object& object = plane.AddChild(std::move(name)).At(0.86f, y, -0.86f).Turned(30, 45, 0);
    object.Add<Text>(std::move(words), size, kGold).outline = kInk;
  };
  addWords("Text", "", 0, 0.24f);
  addWords("Caption", "BEST", 0.25f, 0.12f);
  std::vector<Key> pulse{{0, 1.f}, {0.15f, 1.3f}, {0.4f, 0.9f}, {0.6f, 1.f}};
  // The tracks find their parts by path, so these names must match the children made above.
  Clip reached{"Reached", {}};
  for (const char* part : {"HighScorePlane/Outline", "HighScorePlane/Text", "HighScorePlane/Caption"})
    reached.tracks.push_back({part, Property::Scale, pulse});
  marker.Add<Animation>(reached).playOnEnable = false;
  return marker;
}

Object& MakeReadyGo(Object& scene) {
  Object& canvas = AddCanvas(scene, "ReadyGo");
  AddLabel(canvas, "Ready", "READY", {0, 270}, {.size = 84}).outline = kInk;
  AddLabel(canvas, "Go", "GO!", {0, 270}, {.size = 110, .color = kGold}).outline = kInk;
  // The words share one place and take turns: "READY" shrinks to nothing at 0.9 s, just as "GO!"
  // starts from nothing.
  canvas.Add<Animation>(
      Clip{"ReadyGo",
           {{"Ready", Property::Scale, {{0, 0.f}, {0.25f, 1.f}, {0.8f, 1.f}, {0.9f, 0.f}}, ease::OutCubic},
            {"Go", Property::Scale, {{0.9f, 0.f}, {1.05f, 1.f}, {1.5f, 1.f}, {1.7f, 0.f}}, ease::OutCubic}}});
  canvas.Add<PlbPlaySound>().sound = ReadySound();
  canvas.Add<PlbRemoveAfterTime>(1.7f);
  return canvas;
}

// It has a canvas of its own, because a pause switches the game's off and would end its wait.
void AddPrompt(Object& scene) {
  Object& hint = kit::AddHint(AddCanvas(scene, "PromptCanvas"), "CLICK TO DROP", -480);
  auto& words = hint.Child("Text").Add<PlbTextByPlatform>();
  words.computerText = "CLICK TO DROP";
  words.mobileText = "TAP TO DROP";
  hint.Add<Group>();
  hint.Add<PlbRemoveAfterTime>(5).removeAnimation = kit::FadeAway(0.5f);
}

void AddGameOverPanel(Object& scene, PlbGameController& game) {
  auto& loader = scene.AddChild("Loader").Add<PlbLoadLevel>();
  loader.transitionEffect = Template(kit::AddCurtain(scene));
  // The canvas starts switched off while the panel on it is switched on below, so showing the
  // canvas is enough to show the panel.
  Object& canvas = *(game.gameOverCanvas = AddCanvas(scene, "GameOverCanvas", kit::kPanelOrder).Off());
  kit::Panel panel = kit::AddResultPanel(canvas, "Base", game, loader);
  panel.root.SetActive(true);
  Object& texts = AddWidget(panel.root, "Texts");
  kit::AddResultTexts(texts);
  texts.Add<Animation>(kit::PopIn());
  texts.Add<PlbAnimateUI>("PopIn");
}

}  // namespace

void BuildStage(Object& scene, const StageDesign& design) {
  AddSoundSources(scene);
  auto& game = scene.AddChild("GameController").Add<PlbGameController>();
  game.mainMenuLevelName = kMenuScene;
  game.moveSpeed = design.moveSpeed;
  game.moveSpeedIncrease = 0.07f;
  game.moveRange = 1.15f;
  game.minimumSliceSize = 0.07f;
  GiveSounds(game);

  game.cameraObject = scene.AddChild("CameraHolder");
  // AddView needs the holder made just above, and its answer is the canvas that takes the horizon.
  AddHorizon(AddView(scene, *game.cameraObject, 2.8f, true), design);
  AddGround(scene, design);
  game.towerObject = MakeBaseSlab(scene, design);
  game.highScoreObject = AddBestMarker(scene);
  game.perfectEffect = Template(MakePerfectEffect(scene));
  game.readyGoEffect = Template(MakeReadyGo(scene));

  game.scoreText = kit::AddScore(kit::AddStageScreens(scene, game), "Score");
  AddPrompt(scene);
  // Reads the controller's pauseCanvas, which this function does not set itself, so it must come
  // after AddStageScreens.
  kit::AddSoundSwitch<PlbToggleSound>(*game.pauseCanvas);
  AddGameOverPanel(scene, game);
  game.Fullreklam = hub::AddAdvertObject(scene);
  hub::AddExitPanel(scene);
}

}  // namespace tapyard::stacking
