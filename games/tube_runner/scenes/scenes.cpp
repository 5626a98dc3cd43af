/*
 * Holds the stages as plain data and turns them, with the menu, into the game's scene list. A row
 * goes to BuildStage as its design and there decides speed, colours and rings, so stages are tuned
 * here and not in the building code.
 */
#include "games/tube_runner/scenes/scenes.h"

#include "kit/stage_screens.h"

namespace tapyard::tube_runner {

const std::vector<StageDesign>& StageDesigns() {
  // Built on the first call and kept, so the returned reference stays valid. A ring {6, 3, 3} has
  // six walls of 60 degrees, loses three and has weight 3. Gaps stay below walls in every row, as
  // equal numbers would leave nothing to dodge.
  static const std::vector<StageDesign> designs{
      {.scene = "ZphNeon",
       .name = "NEON RUN",
       .starsToUnlock = 0,
       .startSpeed = 20,
       .texture = "tube_runner/neon.svg",
       .tubeSides = 32,
       .tubeColors = {Hex(0x38d8ff), Hex(0x6c8cff), Hex(0xa678ff), Hex(0x5a9cff), Hex(0x30f0c8)},
       .depths = Hex(0x120f38),
       .wallColor = kDanger,
       .wallEdge = {2.3f},
       .sections = {{2, 1, 2}, {4, 2, 3}, {6, 3, 3}, {3, 1, 2}, {6, 2, 2}}},
      {.scene = "ZphEmber",
       .name = "EMBER SHAFT",
       .starsToUnlock = 2,
       .startSpeed = 24,
       .texture = "tube_runner/ember.svg",
       .tubeSides = 8,
       .tubeColors = {Hex(0xff7a3c), Hex(0xff4a58), Hex(0xff4fa0), Hex(0xff6a40)},
       .depths = Hex(0x240a20),
       .wallColor = Hex(0xe8e4ff),
       .wallEdge = {3, 2.1f},
       .sections = {{3, 1, 2}, {4, 1, 2}, {6, 2, 3}, {8, 3, 3}}},
      {.scene = "ZphJade",
       .name = "JADE VAULT",
       .starsToUnlock = 4,
       .startSpeed = 28,
       .texture = "tube_runner/jade.svg",
       .tubeSides = 16,
       .tubeColors = {Hex(0x3cf0a0), Hex(0x9cf060), Hex(0x30e0e0), Hex(0x40c8ff)},
       .depths = Hex(0x061f2c),
       .wallColor = Hex(0xff8cf0),
       .wallEdge = {2.9f, 2.2f, 2.2f},
       .sections = {{5, 1, 3}, {6, 1, 2}, {8, 2, 3}, {9, 3, 2}}},
  };
  return designs;
}

SceneList Scenes() { return kit::StageScenes({kMenuScene, 40, BuildMenu}, StageDesigns(), BuildStage); }

}  // namespace tapyard::tube_runner
