#pragma once

#include "games/sliding_block/board.h"
#include "kit/theme.h"

namespace tapyard::sliding_block {

// The side of the board's floor, in pixels.
inline constexpr float kBoardSide = 576;
// The row of buttons along the bottom of every screen.
inline constexpr float kButtonRow = -470;

enum Order { kFloorOrder = 1, kSquaresOrder, kExitOrder, kBlockOrder };

SceneList Scenes();
void BuildMainMenu(Object& scene);
void BuildLevelMenu(Object& scene);
void BuildGame(Object& scene);
void BuildEditor(Object& scene);

// The camera, the harbour, the texts, the sounds and Home, unless a scene that is loaded has brought them.
void AddStage(Object& scene);
// A screen's canvas lies between the harbour and the board. Answers its sliding panel.
Object& AddSlidingPanel(Object& scene, const std::string& canvasName, const std::string& name);
Image& AddFadeMask(Object& scene);
// Makes the label, or the caption of the button, show the text of that key.
Object& Keyed(Object& widget, const std::string& key);
Object& AddKeyedHint(Object& parent, const std::string& key, float y);

// A unit to the cell, from its lower left corner.
Object& MakeCrate(Object& parent, int kind);
// The builder, whose boards are centred at that height in pixels.
void AddBoardBuilder(Object& parent, float y);

}  // namespace tapyard::sliding_block
