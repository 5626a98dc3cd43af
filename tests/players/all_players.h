#pragma once

#include "tools/driver/driver.h"

namespace tapyard::tools {

// The scripted player of the game in that folder, or none.
std::unique_ptr<Player> MakeAnyPlayer(const std::string& game);
std::vector<std::string> AllGames();

}  // namespace tapyard::tools
