#pragma once

#include "platform/scene/object.h"

// What a game's scenes take from the hub. A game includes nothing else of it.
namespace tapyard::hub {

// The Home button at the top left, and the exit panel that it opens. Neither pauses the game.
void AddExitPanel(Object& scene);

// When the interstitial of an advert object shows: whenever it comes on, one time in three, or only after the
// message "FullReklam".
enum class AdvertRule { Always, OneInThree, WhenCalled };

// The object "FullReklam", which is off until the game switches it on at game over.
Object& AddAdvertObject(Object& scene, AdvertRule rule = AdvertRule::OneInThree);

}  // namespace tapyard::hub
