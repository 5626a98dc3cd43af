#pragma once

#include "games/stacking/game_controller.h"

namespace tapyard::stacking {

inline constexpr const char* kMenuScene = "PlbStartMenu";
inline constexpr float kSlabHeight = 0.2f, kGroundY = -1.1f;

// What sets one stage apart.
struct StageDesign {
  std::string scene, title;
  int starsToUnlock;
  // Radians of the swing a second.
  float moveSpeed;
  std::vector<Color> palette;
  // What a slab wears over its coloured body, and the ground that the tower stands on.
  Mesh (*trim)();
  Mesh (*ground)();
  // One of the things that stand round the tower.
  Mesh (*prop)(int index);
  std::string horizon;
};

SceneList Scenes();
const std::vector<StageDesign>& StageDesigns();

void BuildMenu(Object& scene);
void BuildStage(Object& scene, const StageDesign& design);

// The unit cube of a slab with its trim, as the child "Model". Answers the body, which takes the slab's colour.
MeshRenderer& AddSlabModel(Object& slab, const StageDesign& design);
// All that is under the base slab.
Object& AddIsland(Object& parent, const StageDesign& design);

// The camera, which looks down on its parent's origin, with the sky. Answers the scenery canvas.
Object& AddView(Object& scene, Object& cameraHolder, float halfHeight, bool changesTimeOfDay);
void AddHorizon(Object& scenery, const StageDesign& design);

void AddSoundSources(Object& scene);
void GiveSounds(PlbGameController& game);
Sound ReadySound();

}  // namespace tapyard::stacking
