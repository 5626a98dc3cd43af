// tapyard-pictures FILE: lets the scripted players play, and writes a picture of every game side by side.
#include <unistd.h>

#include "app/scene_list.h"
#include "tests/players/all_players.h"

namespace tapyard::tools {
namespace {

constexpr glm::ivec2 kCell{270, 480};
constexpr int kColumns = 7, kGap = 8;

// How long each game is played before its picture is taken.
float SecondsOfPlay(const std::string& game) {
  static const std::map<std::string, float> kSeconds{
      {"knife", 24}, {"lattice", 15}, {"tree_shooter", 8}, {"car_chase", 24}, {"basket", 16}};
  return kSeconds.contains(game) ? kSeconds.at(game) : 12;
}

Bitmap PictureOf(const std::string& game) {
  Path folder = std::filesystem::temp_directory_path() / fmt::format("tapyard-pictures-{}", getpid());
  Bitmap picture;
  {
    Driver driver({.scenes = app::AllScenes(), .firstScene = "TopMenu", .dataFolder = folder, .seed = 1},
                  MakeAnyPlayer, kCell * 2);
    driver.WaitUntil([&] { return driver.Click("RateClose"), driver.Click(game); });
    driver.WaitUntil([&] { return ActiveScene().game == game; });
    driver.PlayUntil([] { return false; }, SecondsOfPlay(game));
    picture = driver.Shot();
  }
  remove_all(folder);
  return picture;
}

void PasteHalved(const Bitmap& picture, Bitmap& sheet, glm::ivec2 corner) {
  for (int y = 0; y < picture.height; y += 2) {
    for (int x = 0; x < picture.width; x += 2) {
      Color sum = picture.At(x, y) + picture.At(x + 1, y) + picture.At(x, y + 1) + picture.At(x + 1, y + 1);
      sheet.Set(corner.x + x / 2, corner.y + y / 2, sum / 4.f);
    }
  }
}

Bitmap SheetOfAllGames() {
  std::vector<std::string> games = AllGames();
  glm::ivec2 size = glm::ivec2(kColumns, (int(games.size()) + kColumns - 1) / kColumns) * (kCell + kGap) - kGap;
  Bitmap sheet(size.x, size.y);
  for (int index = 0; const std::string& game : games) {
    PasteHalved(PictureOf(game), sheet, glm::ivec2(index % kColumns, index / kColumns) * (kCell + kGap));
    ++index;
  }
  return sheet;
}

}  // namespace
}  // namespace tapyard::tools

int main(int argc, char** argv) {
  using namespace tapyard;
  std::string failure =
      argc == 2 ? TryReplaceFile(argv[1], EncodePng(tools::SheetOfAllGames())) : "expected a file's name";
  if (!failure.empty()) Log("tapyard-pictures: " + failure);
  return !failure.empty();
}
