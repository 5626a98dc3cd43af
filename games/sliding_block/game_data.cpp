/*
 * Reads the puzzle's levels, one per line in a text for each difficulty, and holds the state its
 * screens share. ReadLevel picks and parses the current line, and resetData copies the result into
 * the shared fields.
 */
#include "games/sliding_block/game_data.h"

namespace tapyard::sliding_block::inline Ferrow_cratejam {

std::vector<std::string> SplitLines(const std::string& text) {
  // Starting with one line keeps back() valid and turns an empty text into one empty line.
  std::vector<std::string> lines(1);
  for (char letter : text) {
    if (letter == '\n') lines.emplace_back();
    else lines.back() += letter;
  }
  return lines;
}

std::vector<std::string> Qal_Datas::getData(const std::string& dataName) {
  datas = ReadAsset(fmt::format("sliding_block/{}/{}.txt", dataName, *Qal_GameData::difficulty));
  return SplitLines(datas);
}

Qal_GameData& Qal_GameData::getInstance() {
  static PerRun<Qal_GameData> instance;
  return *instance;
}

void Qal_GameData::resetData() {
  isLock = isWin = isOver = false;
  levelData = ReadLevel();
  // On failure the earlier grid size and info stay.
  if (!levelData) return;
  levelInfo = levelData->s;
  gridSizeX = levelData->w;
  gridSizeY = levelData->h;
}

std::optional<LevelObject> Qal_GameData::ReadLevel() const {
  std::vector<std::string> lines = Qal_Datas().getData("cratejam");
  // A negative index turns into a huge one in the cast, so it too counts as past the end.
  auto level = ParseLevel(size_t(cLevel) < lines.size() ? lines[size_t(cLevel)] : "");
  if (!level) LogBrokenLevel("it is not a JSON object");
  return level;
}

void Qal_GameData::LogBrokenLevel(std::string_view why) const {
  Log(fmt::format("Cratejam cannot use difficulty {}, line {}: {}", *difficulty, cLevel + 1, why));
}

}  // namespace tapyard::sliding_block::inline Ferrow_cratejam
