/*
 * Joins the hub's scenes and the games' into one flat list, and wraps each scene's builder so that
 * the house adverts are set for its game first. The two online games get cards at their catalogue
 * positions.
 */
#include "hub/collection.h"

#include "hub/catalogue.h"
#include "hub/scenes/scenes.h"
#include "platform/services/house_adverts.h"

namespace tapyard::hub {
namespace {

// The folder "hub" matches no listing, so the hub's own scenes advertise every present game that
// is not online.
void AdvertiseOtherGames(const std::string& game) {
  std::vector<adverts::HouseAdvert> others;
  for (const Listing& listing : Catalogue())
    if (listing.IsPresent() && !listing.isOnline && listing.folder != game)
      others.push_back({listing.title, listing.TilePicture()});
  adverts::SetHouseAdverts(std::move(others));
}

SceneEntry AbsentGame(std::string scene, const Listing& listing) {
  return {std::move(scene), listing.position, [&listing](Object& root) { BuildAbsentGame(root, listing.title); }};
}

}  // namespace

SceneList Collection(std::vector<GameScenes> games) {
  games.insert(games.begin(), {"hub",
                               {{"Splash", 0, BuildSplash},
                                {"TopMenu", 1, BuildTopMenu},
                                AbsentGame("GrvStartMenu", ListingOf("grumvoid")),
                                AbsentGame("Vantrel", ListingOf("vantrel"))}});
  SceneList all;
  for (const GameScenes& game : games) {
    for (const SceneEntry& scene : game.scenes) {
      // The builder and folder are copied because the list of games is gone by the time a scene is
      // built.
      auto build = [own = scene.build, folder = game.folder](Object& root) {
        AdvertiseOtherGames(folder);
        own(root);
      };
      all.push_back({scene.name, scene.position, build, game.folder});
    }
  }
  return all;
}

}  // namespace tapyard::hub
