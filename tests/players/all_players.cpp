/*
 * Expands the list in games.inc three times, each under its own GAME macro: to declare every
 * folder's MakePlayer, to match a name to its factory, and to list the names.
 */
#include "tests/players/all_players.h"

#define GAME(folder)                           \
  namespace tapyard::folder {                  \
  std::unique_ptr<tools::Player> MakePlayer(); \
  }
#include "games.inc"
#undef GAME

namespace tapyard::tools {

std::unique_ptr<Player> MakeAnyPlayer(const std::string& game) {
#define GAME(folder) \
  if (game == #folder) return folder::MakePlayer();
#include "games.inc"
#undef GAME
  return nullptr;
}

std::vector<std::string> AllGames() {
  return {
#define GAME(folder) #folder,
#include "games.inc"
#undef GAME
  };
}

}  // namespace tapyard::tools
