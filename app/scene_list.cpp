/*
 * Builds the full scene list by including games.inc twice, first to declare a Scenes function for
 * each folder, then to call them all.
 */
#include "app/scene_list.h"

#include "hub/collection.h"

#define GAME(folder)          \
  namespace tapyard::folder { \
  SceneList Scenes();         \
  }
#include "games.inc"
#undef GAME

namespace tapyard::app {

SceneList AllScenes() {
  return hub::Collection({
#define GAME(folder) {#folder, folder::Scenes()},
#include "games.inc"
#undef GAME
  });
}

}  // namespace tapyard::app
