/*
 * Builds the menu scene: a slowly turning show tree on a small piece of land, with the title, the
 * Play button and a loading panel before it. The tree borrows the stump, segment and grown tree
 * meshes of the play scene by using the same mesh names. The menu component is made before the
 * screen, which binds the Play button to it and stores the loading panel in it.
 */
#include "games/tree_shooter/menu.h"

#include "games/tree_shooter/scenes/scenes.h"
#include "games/tree_shooter/shooter.h"
#include "hub/in_game.h"
#include "kit/motion.h"
#include "kit/theme.h"

namespace tapyard::tree_shooter {
namespace {

// The same six colours, in the same order, as the shooter's currentColor list.
constexpr std::array kShowColours{Hex(0x3ec6ff), kGold, Hex(0xff8a3d), Hex(0xb06cff), kGo, Hex(0xff6fb5)};

// A finished tree on its stump, with its rings coloured and one obstacle still turning.
void AddShowTree(Object& scene) {
  Object& tree = scene.AddChild("ShowTree").At(0, 0, 0);
  tree.Add<Animation>(kit::Spin({0, 360, 0}, 40));
  tree.AddChild("Bark").Add<MeshRenderer>(
      SharedMesh("tree_shooter/stump", [] { return StumpMesh(Hex(0x8a5434)); }));
  constexpr std::array kRings{7, 9, 10};
  for (int ring = 0; ring < int(kRings.size()); ++ring) {
    RingShape shape = RingOf(ring, kRings[size_t(ring)]);
    // The name carries both the ring and its segment count because the shape depends on both.
    SharedMesh mesh(fmt::format("tree_shooter/segment {} {}", ring, shape.segments),
                    [shape] { return SegmentMesh(shape); });
    for (int segment = 0; segment < shape.segments; ++segment) {
      Object& piece = tree.AddChild("Segment").Turned(0, 360.f * float(segment) / float(shape.segments), 0);
      // Each ring alternates two colours of its own: ring 0 takes entries 0 and 1, ring 1 takes 2
      // and 3, ring 2 takes 4 and 5.
      Color colour = kShowColours[size_t(ring * 2 + segment % 2) % kShowColours.size()];
      piece.Add<MeshRenderer>(mesh, NewMaterial({.color = colour}));
    }
  }
  // Name and builder must stay a pair: index 0 is the first entry of GrownTrees, and the play
  // scene uses the same name for it.
  tree.AddChild("Grown").Scaled(0.72f).Add<MeshRenderer>(SharedMesh("tree_shooter/grown 0", GrownTrees()[0]));
}

void AddLoadingPanel(Object& canvas, Klv_MainMenu& menu) {
  kit::Panel panel = kit::AddPanel(canvas, "Loading", "Loading...", 360);
  kit::AddRing(panel.card, "Spinner", {0, -40}, 110, kGo)
      .Owner()
      .Parent()
      ->Add<Animation>(kit::Spin({0, 0, -360}, 1.2f));
  menu.Loadingobj = panel.root;
}

void AddMenuScreen(Object& scene, Klv_MainMenu& menu) {
  Object& canvas = AddCanvas(scene, "Canvas", kit::kPlayOrder);
  kit::AddTitle(canvas, "GameName", "Kelvra", 430).Owner().Add<Animation>(kit::Pulse(1.03f, 2.5f));
  AddLabel(canvas, "LevelNo", fmt::format("Level {}", WonLevels()), {0, 330},
           {.size = 44, .width = 440, .shadow = true});
  kit::AddHint(canvas, "Hold to fire. Don't hit the bars!", -250);
  AddButton(canvas, "Play", kit::WithIcon(kit::icon::kPlay, "Play"), {0, -380}, {400, 124})
      .Sounding(ClickSound())
      .Calls(menu, &Klv_MainMenu::PlayButton)
      .Owner()
      .Add<Animation>(kit::Pulse(1.04f, 1.4f));
  AddLoadingPanel(AddCanvas(scene, "Panels", kit::kPanelOrder), menu);
}

}  // namespace

void BuildMenu(Object& scene) {
  AddServices(scene);
  Object& orbit = scene.AddChild("Orbit");
  Camera& camera = kit::AddDeepCamera(orbit, kSky, {0, 8, -18}, {0, 2.2f, 0}, 58);
  AddSkyScenery(scene, camera);
  // One place, seed 1 and no shooter shadows give this land a name that differs from those of the
  // levels, which use seeds 3 to 5.
  AddLandscape(scene, {{0, 0, 0}}, 1, false);
  AddShowTree(scene);
  auto& menu = scene.AddChild("MainMenu").Add<Klv_MainMenu>();
  AddMenuScreen(scene, menu);
  hub::AddExitPanel(scene);
}

}  // namespace tapyard::tree_shooter
