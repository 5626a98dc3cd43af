#pragma once

#include "games/lattice/toolkit/buttons.h"
#include "kit/backdrop.h"

namespace tapyard::lattice {

inline constexpr kit::Sky kSky{Hex(0x1c2a5e), Hex(0x25809a)};

SceneList Scenes();

void BuildMap(Object& scene);
void BuildGame(Object& scene);
void AddGamePanels(Object& scene, int levelNumber);

// What both scenes have: the sounds that go by name, the fader and the way home.
void AddCommonParts(Object& scene);
// Turns a plain button into one of the game's own, which clicks through the audio manager.
GUI_Button& AsGameButton(Button& plain);
void AddAudioSwitches(Object& card, AudioSwitches& switches, float y);
// A sprite on a child of its own, `width` units wide.
Sprite& AddSprite(Object& parent, std::string name, Picture picture, float width, int order, Vec2 at = {});
void AddDriftingCloud(Object& canvas, Vec2 at, float width, float alpha);

// In sounds.cpp.
void ListNamedSounds();
std::vector<Sound> LinkNotes();
Sound SolvedSound();

}  // namespace tapyard::lattice
