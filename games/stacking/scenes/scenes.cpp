/*
 * Hands the kit the menu, the stage designs and their shared builder.
 */
#include "games/stacking/scenes/scenes.h"

#include "kit/stage_screens.h"

namespace tapyard::stacking {

SceneList Scenes() { return kit::StageScenes({kMenuScene, 30, BuildMenu}, StageDesigns(), BuildStage); }

}  // namespace tapyard::stacking
