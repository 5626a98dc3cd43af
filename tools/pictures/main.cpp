// tapyard-pictures FILE: lets the scripted players play, and writes a picture of every game side by side.
#include <unistd.h>

#include "app/scene_list.h"
#include "tests/players/all_players.h"

namespace tapyard::tools {
namespace {

// The driver's screen is twice this, 540 by 960, and its picture is halved to fit.
constexpr glm::ivec2 kCell{270, 480};
constexpr int kColumns = 7, kGap = 8;

// How long each game is played before its picture is taken.
float SecondsOfPlay(const std::string& game) {
  static const std::map<std::string, float> kSeconds{
      {"knife", 24}, {"lattice", 15}, {"tree_shooter", 8}, {"car_chase", 24}, {"basket", 16}};
  return kSeconds.contains(game) ? kSeconds.at(game) : 12;
}

Bitmap PictureOf(const std::string& game) {
  // The process id keeps runs at the same time out of each other's data.
  Path folder = std::filesystem::temp_directory_path() / fmt::format("tapyard-pictures-{}", getpid());
  Bitmap picture;
  {
    // The inner block destroys the driver before its data folder is removed; the next game then
    // starts without this one's data.
    Driver driver({.scenes = app::AllScenes(), .firstScene = "TopMenu", .dataFolder = folder, .seed = 1},
                  MakeAnyPlayer, kCell * 2);
    // The comma drops the first click's result, so only a successful click on the game ends the
    // wait.
    driver.WaitUntil([&] { return driver.Click("RateClose"), driver.Click(game); });
    driver.WaitUntil([&] { return ActiveScene().game == game; });
    // The condition is never true, so the play lasts its full time.
    driver.PlayUntil([] { return false; }, SecondsOfPlay(game));
    picture = driver.Shot();
  }
  remove_all(folder);
  return picture;
}

void PasteHalved(const Bitmap& picture, Bitmap& sheet, glm::ivec2 corner) {
  Bitmap half = Halved(picture);
  // Rows are copied singly because the sheet is wider than the picture, at four bytes a pixel.
  for (int y = 0; y < half.height; ++y)
    std::copy_n(&half.bytes[size_t(y * half.width) * 4], size_t(half.width) * 4,
                &sheet.bytes[(size_t(corner.y + y) * size_t(sheet.width) + size_t(corner.x)) * 4]);
}

Bitmap SheetOfAllGames() {
  std::vector<std::string> games = AllGames();
  // Rows round up, and the gap after the last column and row is cut: 15 games take 3 rows, 1938 by
  // 1456 pixels.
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
