/*
 * Assembles the play scene and hands the game manager what it needs to run: palette, sky material,
 * coin templates, lane positions and the pairs of wall and tiles. The Make functions build an
 * object and return it, and the callers wrap it in a Template or place it. The cube, the pass zone
 * and the title's showpiece are built straight into the scene. BuildGameplay fixes the order, in
 * which the services come first and the palette is filled before the landscape reads it.
 */
#include "games/wall/coin.h"
#include "games/wall/cube.h"
#include "games/wall/scenes/layouts.h"
#include "games/wall/scenes/scenes.h"
#include "games/wall/walls.h"
#include "hub/in_game.h"
#include "kit/effects.h"
#include "kit/motion.h"

namespace tapyard::wall {
namespace {

// Raises the coin's mesh, its trigger and its sparkles alike, so the coin's origin can stay below
// while its body floats half a unit up.
constexpr Vec3 kCoinLift{0, 0.5f, 0};

// Stands behind the title, and goes when play begins.
class Showpiece : public StateListener {
  void OnGameState(Brk_GameState state) override {
    // Nothing here turns it on again. The title gets a showpiece back when the scene is built
    // anew.
    if (state == Brk_GameState::Playing) Owner().SetActive(false);
  }
};

// The player's cube and the showpiece both get their look here. Cells are one unit apart, so a
// side of 0.98 leaves 0.01 free all round.
MeshRenderer& AddCubeModel(Object& object) {
  return object.Add<MeshRenderer>(SharedMesh("wall/cube", [] { return RoundedBox(Vec3(0.98f), 0.12f); }),
                                  NewMaterial({.emission = Hex(0x141414), .texture = "wall/cube.svg"}));
}

Object& MakeCubeBurst(Object& scene) {
  Emission shards = kit::Chips({kWhite, kPaper, kGo, kMist}, 1.7f);
  shards.burst = 60;
  shards.spread = 70;
  shards.lifetime = {0.7f, 1.1f};
  Object& burst = scene.AddChild("CubeBurst");
  burst.Add<Particles>(shards);
  burst.Add<Particles>(kit::Shockwave(kWhite, 2));
  return burst;
}

// Its collider is smaller than it looks, so that a cube in the hole touches nothing.
void AddCube(Object& scene) {
  // x = 0.5 is the centre of lane 3, since CellPlace gives 3 - 2.5.
  Object& object = scene.AddChild("Cube").Tagged(kCubeTag).At(0.5f, 0.5f);
  auto& cube = object.Add<Brk_PlayerController>();
  cube.meshRender = AddCubeModel(object);
  // In a hole one unit wide, a width of 0.7 leaves 0.15 clear on either side.
  cube.boxCollider = object.Add<BoxCollider>(Vec3(0.7f, 0.7f, 1)).AsTrigger();
  cube.playerExplore = Template(MakeCubeBurst(scene));
  cube.rollSound =
      Synthesise("wall/roll", {{.wave = Wave::Triangle, .from = 260, .to = 150, .length = 0.08f, .volume = 0.3f}});
}

Mesh CoinModel() {
  std::vector<Vec2> star;
  // Ten corners 36 degrees apart make five tips. Even corners lie at radius 0.19 and odd ones at
  // 0.085, and the first is a tip at 90 degrees.
  for (int point = 0; point < 10; ++point)
    star.push_back(Direction(90 + 36 * float(point)) * (point % 2 ? 0.085f : 0.19f));
  // The order of the chain matters: the turn comes before the star is added and so moves the disc
  // alone, while the lift comes last and moves both. The star is 0.14 deep against the disc's 0.1,
  // so it stands out from the faces.
  return Cylinder(0.3f, 0.1f, 18, 0.03f)
      .Painted(kGold)
      .Turned(90, 0, 0)
      .Add(Extrusion(star, 0.14f).Painted(Hex(0xfff3c4)))
      .Moved(kCoinLift);
}

Object& MakeCoin(Object& scene) {
  Object& coin = scene.AddChild("Coin").Off();
  coin.Add<MeshRenderer>(SharedMesh("wall/coin", CoinModel),
                         NewMaterial({.emission = Hex(0x2a1c00), .shine = 0.5f}));
  coin.Add<SphereCollider>(0.28f).AsTrigger().CentredAt(kCoinLift);
  coin.Add<Brk_CoinController>();
  return coin;
}

Object& MakeCoinBurst(Object& scene) {
  Object& burst = scene.AddChild("CoinBurst").Off();
  // The sparkles sit 0.6 nearer to the camera than the coin's centre, and do not play merely
  // because the burst is switched on.
  burst.AddChild("Sparkles")
      .At(kCoinLift - kForward * 0.6f)
      .Add<Particles>(kit::Sparkles(kGold, 0.8f))
      .playOnEnable = false;
  return burst;
}

// It begins where a wall is clear of the cube, and is deep enough to hold one through the slow motion.
void AddPassZone(Object& scene) {
  Object& box = scene.AddChild("PassBox").At(0, 2, -0.7f);
  box.Add<MeshRenderer>(Outline(3, 0.07f, 0.07f), NewMaterial({.color = WithAlpha(kWhite, 0.8f), .lit = false}));
  // The zone's far face is at z = -3.05 + 1.45 = -1.6. A wall one unit deep touches it when its
  // centre is at -1.1. Its back is then at -0.6, just past the cube's face at -0.49.
  Object& zone = scene.AddChild("PassZone").At(0, 2.5f, -3.05f);
  zone.Add<BoxCollider>(Vec3(10, 8, 2.9f)).AsTrigger();
  // The outline that the player sees and the trigger are separate objects, and boxControl is the
  // link between them.
  zone.Add<Brk_ObjectResetter>().boxControl = box.Add<Brk_BoxController>();
}

void AddShowpiece(Object& scene, const SharedMaterial& skin) {
  constexpr WallPlan kPlan{"011210", 3};
  constexpr Vec3 kPlace{0, -0.5f, 10};
  Object& show = scene.AddChild("Showpiece");
  show.Add<Showpiece>();
  MakeTiles(show, kPlan, skin).At(kPlace);
  MakeWall(show, kPlan, skin).At(kPlace + kForward * 11.f);
  Object& cube = show.AddChild("Model");
  AddCubeModel(cube);
  // Lane 3 of the plan has height 2, so the hole is in row 3 and the cube hovers at x = 0.5, y =
  // 2.5 before the lift. The lift equals the swing, which keeps the cube from dipping into the
  // block below.
  cube.Add<Animation>(kit::Bob(kPlace + CellPlace(kPlan.holeLane, kPlan.HoleRow()) + kUp * 0.12f, kUp * 0.12f, 1));
}

void AddLayouts(Object& scene, Brk_GameManager& manager) {
  SharedMaterial skin = NewMaterial({.shine = 0.1f});
  for (const WallPlan& plan : WallPlans()) {
    Object& wall = MakeWall(scene, plan, skin).Off();
    // Only these walls get a controller. The showpiece's wall comes from the same MakeWall but has
    // none.
    wall.Add<Brk_WallController>();
    // Both halves of a pair must come from the same plan, or the wall's opening would not match
    // the blocks on the path.
    manager.listWallHolesPrefabs.push_back({Template(wall), Template(MakeTiles(scene, plan, skin).Off())});
  }
  // Holds one floor position for each lane, from left to right, so a lane number is also an index
  // here.
  for (int lane = 0; lane < kLanes; ++lane) manager.pathPos.push_back(kTilesPlace + CellPlace(lane, 0));
  AddShowpiece(scene, skin);
}

}  // namespace

void BuildGameplay(Object& scene) {
  AddServices(scene);
  auto& manager = scene.AddChild("GameManager").Add<Brk_GameManager>();
  manager.backgroundColors = {Hex(0xffb79a), Hex(0xf79ac8), Hex(0xb3a1ff),
                              Hex(0x86c8ff), Hex(0x8de6d2), Hex(0xffdc96)};
  // Reads the first colour, so the palette must not be empty at this point. The manager keeps the
  // material, and a new colour in it reaches the camera through TintedSky.
  manager.skybox = AddLandscape(scene, manager.backgroundColors.front());
  manager.collisionTexture = "wall/hit.svg";
  manager.coinPrefab = Template(MakeCoin(scene));
  manager.coinExplorePrefab = Template(MakeCoinBurst(scene));
  AddLayouts(scene, manager);
  AddCube(scene);
  AddPassZone(scene);
  AddScreens(scene);
  hub::AddExitPanel(scene);
}

}  // namespace tapyard::wall
