/*
 * Builds the play scene in code: services first, then camera and backdrop, the game manager with
 * its level data, the templates it holds, and last the views. The small builders each make one
 * object, and MakeTemplates stores the results in the manager's prefab fields. The manager is the
 * meeting point, so it has to exist, with its paint material set, before the templates and views
 * are made.
 */
#include "games/ring_paint/fading_effects.h"
#include "games/ring_paint/scenes/scenes.h"
#include "hub/in_game.h"
#include "kit/backdrop.h"
#include "kit/effects.h"
#include "kit/motion.h"

namespace tapyard::ring_paint {

namespace {

constexpr kit::Sky kSky{Hex(0x1c2c6e), Hex(0x2f9aa8)};

Camera& AddSky(Object& scene) {
  Camera& camera = kit::AddDeepCamera(scene, kSky, {0, 9.5f, -25}, {0, 0.6f, -4}, 36);
  Object& scenery = kit::AddSceneryCanvas(scene, camera);
  Dice dice(11);
  // Big soft drops of paint, far away.
  for (int index = 0; index < 9; ++index) {
    float size = dice.Real(90, 260);
    // Braces fix the order of the two draws, x before y; as plain function arguments the compiler
    // could swap them and the layout would differ.
    Vec2 at{dice.Real(-340, 340), dice.Real(-560, 620)};
    Image& splat = AddPicture(scenery, "Splat", "ring_paint/splat.svg", at, Vec2(size));
    splat.color = WithAlpha(kWhite, dice.Real(0.04f, 0.08f));
    splat.Owner().Turned(0, 0, dice.Real(0, 360));
  }
  kit::AddMotes(scenery);
  Atmosphere::Get().skyLight = Hex(0xb4b8d6);
  Atmosphere::Get().groundLight = Hex(0x55608a);
  return camera;
}

// A flat band that grows from under the ring.
Object& MakeFading(Object& scene, std::string name, float inner, float outer, Color color) {
  Object& effect = scene.AddChild(std::move(name));
  Mesh band = RingSector(inner, outer, 0.02f, 0, 360);
  // The shared mesh is named after the object, so bands of different radii need different names,
  // as Circle and Wave have. The lambda holds its own copy of the band and does not depend on this
  // call's locals.
  MeshRenderer& renderer =
      effect.Add<MeshRenderer>(SharedMesh("ring_paint/" + effect.name, [band] { return band; }),
                               NewMaterial({.color = color, .lit = false, .transparent = true}));
  renderer.additive = true;
  effect.Add<Qor_FadingObjectController>();
  return effect;
}

Object& MakeBurst(Object& scene) {
  Emission drops = kit::Chips({kWhite, kWhite, Hex(0xe8e8ff)}, 1.7f);
  drops.picture = SpotPicture(Spot::Disc);
  drops.burst = 26;
  drops.direction = -kForward;
  drops.spread = 80;
  Object& burst = scene.AddChild("Burst");
  burst.Add<Particles>(drops);
  burst.AddChild("Ring").Add<Particles>(kit::Shockwave(WithAlpha(kWhite, 0.8f), 0.6f));
  return burst;
}

Object& MakeBallIcon(Object& scene) {
  // The Image has to sit on the icon's root, because UpdatePaintedBallUI recolours each icon
  // through its own Image. A radius of 25 on a 50 by 50 box makes it round.
  Image& icon = AddBox(scene, "BallIcon", {}, {50, 50}, kWhite, 25);
  AddBox(icon.Owner(), "Shine", {-9, 9}, {15, 15}, WithAlpha(kWhite, 0.6f), 7.5f);
  return icon.Owner();
}

void MakeTemplates(Object& scene, Qor_GameManager& manager) {
  manager.ringPrefab = Template(MakeRing(scene));
  manager.paintedBallPrefab = Template(MakePaintBall(scene, manager.paintedBallMaterial));
  manager.paintedBallExplodePrefab = Template(MakeBurst(scene));
  manager.fadingCirclePrefab = Template(MakeFading(scene, "Circle", 1.0f, 1.22f, WithAlpha(kWhite, 0.7f)));
  manager.fadingRingPrefab = Template(MakeFading(scene, "Wave", 0.2f, 0.3f, kWhite));
  manager.paintedBallIconPrefab = Template(MakeBallIcon(scene));
}

}  // namespace

void BuildGameplay(Object& scene) {
  AddServices(scene);
  AddSky(scene);
  auto& manager = scene.AddChild("GameManager").Add<Qor_GameManager>();
  manager.levelsData = LevelBands();
  manager.savedLevels = Checkpoints();
  manager.rotatorTrans = MakePole(scene);
  // Must come before MakeTemplates, which hands this material to the ball template.
  manager.paintedBallMaterial = SelfLitMaterial(kWhite);
  manager.paintedBallDisableColor = WithAlpha(kWhite, 0.18f);
  MakeTemplates(scene, manager);
  AddViews(scene, manager);
  hub::AddExitPanel(scene);
}

}  // namespace tapyard::ring_paint
