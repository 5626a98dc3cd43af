#include "games/stacking/scenes/scenes.h"

namespace tapyard::stacking {

SceneList Scenes() {
  int position = 30;
  SceneList scenes{{kMenuScene, position, BuildMenu}};
  for (const StageDesign& design : StageDesigns())
    scenes.push_back({design.scene, ++position, [&design](Object& scene) { BuildStage(scene, design); }});
  return scenes;
}

}  // namespace tapyard::stacking
