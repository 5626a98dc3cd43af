/*
 * Declares the functions through which the parts of this scene are put together.
 */
#pragma once

#include "platform/platform.h"

namespace tapyard::basket {

class HprGameManager;

SceneList Scenes();

Camera& AddBackdrop(Object& scene);
void AddScreens(Object& scene, HprGameManager& manager);

}  // namespace tapyard::basket
