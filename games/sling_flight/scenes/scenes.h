#pragma once

#include "platform/platform.h"

namespace tapyard::sling_flight {

class Aerl_UIManager;

inline constexpr const char* kGemPicture = "sling_flight/gem.svg";
inline constexpr Color kGemColor = Hex(0x6ff3ff), kNight = Hex(0x0d0b2b);

SceneList Scenes();

void BuildFlight(Object& scene);
void BuildShop(Object& scene);
// These two make a canvas of a bare object.
void BuildFaderCanvas(Object& canvas);
void BuildTutorialCanvas(Object& canvas);

// The camera with the star field that it carries.
Camera& AddSpace(Object& parent);
void AddFader(Object& scene);
Aerl_UIManager& AddMenus(Object& scene);
// A card that is on but hidden, for a Group to fade in. Answers the card, whose parent has the Group.
Object& AddFadingCard(Object& parent, std::string name, std::string title, float height, float y);
Picture ShipPicture(int ship);
Emission Exhaust(float scale);

// In sounds.cpp. The sources begin at the stored volumes.
AudioSource& AddMusic(Object& scene);
AudioSource& AddEffectSource(Object& object, Sound clip);
Sound ExplosionSound();
Sound ButtonSound();
Sound GemSound();
Sound TetherSound();
Sound FanfareSound();

}  // namespace tapyard::sling_flight
