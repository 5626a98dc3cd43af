#pragma once

#include "games/tree_shooter/level_flow.h"
#include "kit/backdrop.h"

namespace tapyard::tree_shooter {

class Klv_Shooter;

SceneList Scenes();

void BuildMenu(Object& scene);
void BuildGame(Object& scene);

// The sound holder and the advert manager, which survive scene loads.
void AddServices(Object& scene);

inline constexpr kit::Sky kSky{Hex(0x27438a), Hex(0xf5b07e)};

// The shape of a tree, in its own units: rings lie on the stump's top at height 0, ring 0 innermost.
struct RingShape {
  float inner, outer;
  int segments;
};
inline constexpr float kRingHeight = 0.5f, kStumpRadius = 3.85f, kStumpHeight = 1.3f;
// Cubes fly at this height, from the shooter this far in front of the tree.
inline constexpr float kShotHeight = 0.27f, kShooterDistance = 6.6f, kCubeSize = 0.42f;
RingShape RingOf(int ring, int segments);
// Where the obstacles of a ring stand, just outside it.
float ObstacleRadius(int ring);

// Models. Each is built once and shared.
Mesh StumpMesh(Color bark);
Mesh SegmentMesh(const RingShape& ring);
Mesh SlotMesh(const RingShape& ring);
Mesh ShooterMesh();
Mesh CubeMesh();
Mesh GemMesh();
Mesh KnotMesh();
// The trees that grow when one is done.
std::vector<std::function<Mesh()>> GrownTrees();

// The landscape of a level: ground, path, bushes, rocks and far hills, over the places of the trees.
void AddLandscape(Object& parent, const std::vector<Vec3>& places, int seed, bool shooters = true);
void AddSkyScenery(Object& scene, const Camera& camera);

// A whole tree with its rings, obstacles, gem, shooter and the trees it may grow. It is off.
Object& MakeTree(Object& parent, Vec3 at, std::vector<int> segments, const Template& cube);
Template MakeCube(Object& scene);
// The levels of three, four and five trees.
struct LevelTemplates {
  Template three, four, five;
};
LevelTemplates MakeLevels(Object& scene);
// The camera holder, tagged "Cam", and its camera.
Camera& AddCameraHolder(Object& scene);

}  // namespace tapyard::tree_shooter
