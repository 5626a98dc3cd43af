#pragma once

#include "platform/scene/scenes.h"

namespace tapyard::hub {

struct GameScenes {
  std::string folder;
  SceneList scenes;
};

// The hub's scenes followed by the games'. The top menu has a tile for each game that is among them.
SceneList Collection(std::vector<GameScenes> games);

}  // namespace tapyard::hub
