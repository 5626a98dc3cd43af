#pragma once

#include "platform/scene/object.h"

// The panels of the outside services. They lie outside every scene.
namespace tapyard {

// A sheet covers the game: while one is open no frame of the game runs and no input reaches it.
Object& OpenSheet(const std::string& name);
// A sheet with a titled card and a button, `name` + "Close", that closes it, as the back key does. Answers the
// card.
Object& OpenCardSheet(const std::string& name, const std::string& title, float height);
bool IsGameCovered();

// A canvas over the game that does not cover it.
Object& AddOverlay(const std::string& name);
// A line that shows for a moment.
void ShowNotice(const std::string& text);

}  // namespace tapyard
