#pragma once

#include "platform/platform.h"

namespace tapyard::knife {

class SpndGameManager;

SceneList Scenes();

void BuildGameplay(Object& scene);
void BuildShop(Object& scene);
void BuildLeaderboardTest(Object& scene);

// The objects that survive scene loads. They come first, so that they start first.
void AddServices(Object& scene);
void AddBackdrop(Object& scene, float haloY);
void AddScreens(Object& scene, SpndGameManager& manager);
std::vector<Template> MakeKnifeTiles(Object& scene);

}  // namespace tapyard::knife
