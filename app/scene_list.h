#pragma once

#include "platform/scene/scenes.h"

namespace tapyard::app {

// The hub's scenes and those of every game in games.txt.
SceneList AllScenes();

}  // namespace tapyard::app
