#pragma once

#include "games/tube_runner/sections.h"

namespace tapyard::tube_runner {

inline constexpr const char* kMenuScene = "ZphStartMenu";
// The tube's radius, that of the circle on which the ship flies, and how far ahead one sees.
inline constexpr float kTubeRadius = 5, kOrbit = 4, kSight = 170;
// Blocks lie on a layer that does not meet itself.
inline constexpr int kBlockLayer = 1;

// A ring of that many equal walls, of which `gaps` are left out.
struct SectionDesign {
  int walls, gaps, weight;
};

// What sets one stage apart.
struct StageDesign {
  std::string scene, name;
  int starsToUnlock;
  float startSpeed;
  std::string texture;
  int tubeSides;
  std::vector<Color> tubeColors;
  Color depths, wallColor;
  // The radii of a wall's inner edge, again and again along it.
  std::vector<float> wallEdge;
  std::vector<SectionDesign> sections;
};

SceneList Scenes();
const std::vector<StageDesign>& StageDesigns();

void BuildMenu(Object& scene);
void BuildStage(Object& scene, const StageDesign& design);

// The camera, which looks down the tube, and the light and fog.
Camera& AddView(Object& parent, Vec3 position, Color depths);
Object& AddTube(Object& parent, const StageDesign& design);
// The ship's looks, as the child "Model".
Object& AddShipModel(Object& ship);
// Needles of light that rush past.
Object& AddStreaks(Object& parent);
// A wall `span` degrees wide, whose middle is straight below the axis.
Mesh WallMesh(const StageDesign& design, float span);
Mesh WallSolid(float span);
std::vector<Spawn> MakeSections(Object& scene, const StageDesign& design);

// The music, and the object tagged "GameController" with the source of all other sound. Answers that one.
Object& AddSoundSources(Object& scene);
Sound LevelUpSound();
Sound CrashSound();
Sound SparkSound();
Sound ShieldSound();
Sound SlowSound();

}  // namespace tapyard::tube_runner
