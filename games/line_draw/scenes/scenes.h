/*
 * Declares the scene list and the screen builder that the scene code calls.
 */
#pragma once

#include "platform/platform.h"

namespace tapyard::line_draw {

class Skv_DrawController;
class Skv_GameManager;

SceneList Scenes();

void AddScreens(Object& scene, Skv_GameManager& manager, Skv_DrawController& pen);

}  // namespace tapyard::line_draw
