#pragma once

#include "games/sliding_block/level_line.h"
#include "platform/platform.h"

namespace tapyard::sliding_block::inline Ferrow_cratejam {

class Qal_MainScript;

struct Piece {
  int _w, _h, _x, _y;
};

// A loaded level.
struct Qal_LevelEntity {
  std::vector<Piece> pieces;
};

// Loads the current difficulty's text of a data set, as lines.
struct Qal_Datas {
  std::string datas;

  std::vector<std::string> getData(const std::string& dataName);
};

// What all screens of the puzzle share. It lasts for the run.
struct Qal_GameData {
  static constexpr std::array totalLevel{50, 50, 50, 50, 50};
  static inline PerRun<int> difficulty{0};
  static Qal_GameData& getInstance();

  // The index of the level, and how many are solved over all difficulties.
  int cLevel = 0, bestScore = 0;
  // Despite their names, 1 means muted.
  int isSoundOn = 0, isSfxOn = 0;
  int tipRemain = 0;
  Ref<Qal_MainScript> main;
  // For each difficulty and level, 1 if it is solved.
  std::vector<std::vector<int>> levelStates;
  // While the editor tests a level, boards are built from `testData`.
  bool isTesting = false;
  std::optional<LevelObject> testData;
  // For each difficulty, the index of the last level that is open.
  std::vector<int> levelPass;
  // `isOver`: the last level's win panel was closed with OK. `isLock`: blocks and buttons ignore the finger.
  bool isWin = false, isOver = false, isLock = false;
  std::optional<LevelObject> levelData;
  int gridSizeX = 10, gridSizeY = 10;
  // The board that is being played: its size in cells, a cell's size, its lower left corner and its centre.
  int blockSizex = 6, blockSizey = 6;
  float tileWidth = 0;
  Vec3 startPos{}, exitPos{}, cameraOffset{};
  std::string levelInfo;

  void resetData();
  // None, with a line in the log, if the current level's line is missing or broken.
  std::optional<LevelObject> ReadLevel() const;
  void LogBrokenLevel(std::string_view why) const;

  int& Frontier() { return levelPass.at(size_t(*difficulty)); }
  static int LastLevel() { return totalLevel.at(size_t(*difficulty)) - 1; }
  Vec3 CornerOf(Vec2 cell) const { return startPos + Vec3(cell * tileWidth, 0); }
  Cell CellAt(Vec3 position) const { return Cell(glm::roundEven(Vec2(position - startPos) / tileWidth)); }
};

inline Qal_GameData& Data() { return Qal_GameData::getInstance(); }

// Values of the product as a whole.
struct Qal_Const : Component {
  static constexpr const char *deviceType = "", *IPAD = "ipad", *IPHONE = "iphone", *IPHONE5 = "iphone5";
  static constexpr bool IS_PC = false;
  static constexpr float Gravity = 10;

  static const std::string& LEADER_BOARD_ID() { return config::Text("leaderboards.sliding_block"); }
  static const std::string& AndroidBuddleId() { return config::Text("sliding_block.storePackage"); }
  static const std::string& appid() { return config::Text("sliding_block.storeNumber"); }
  static const std::string& wp8ID() { return config::Text("sliding_block.otherStoreId"); }
};

// A final line feed gives one more, empty, line.
std::vector<std::string> SplitLines(const std::string& text);

}  // namespace tapyard::sliding_block::inline Ferrow_cratejam
