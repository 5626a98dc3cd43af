#pragma once

#include "platform/platform.h"

namespace tapyard::wall {

SceneList Scenes();

void BuildGameplay(Object& scene);
void BuildCarousel(Object& scene);

// The objects that survive scene loads. They come first, so that they start first.
void AddServices(Object& scene);
// The camera, the causeway and the towers in the mist. Answers the material whose colour tints the sky.
SharedMaterial AddLandscape(Object& scene, Color tint);
void AddScreens(Object& scene);
std::vector<Template> MakeCharacters(Object& scene);

}  // namespace tapyard::wall
