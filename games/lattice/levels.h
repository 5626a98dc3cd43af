#pragma once

#include "games/lattice/grid.h"

namespace tapyard::lattice {

class GameLevelManger;

// One puzzle, its place among the levels, and what the player has achieved in it.
class GameLevel {
 public:
  enum class LevelType { GetAllCrystal };

  // A pair of end points, and the path that is drawn from one of them.
  struct TargetPointInfo {
    SharedItem item;
    LatticeCoord lattice01Coord, lattice02Coord;
    CoordList lineLatticeCoords;

    TargetPointInfo GetNewInfo() const { return {item, lattice01Coord, lattice02Coord}; }
    bool ContainsCoord(LatticeCoord coord) const { return Contains(lineLatticeCoords, coord); }
    bool AddLineCoords(LatticeCoord coord);
    // Cuts off that cell and all after it.
    void RemoveCoordAtCoords(LatticeCoord coord);
    void ClearLineCoords() { lineLatticeCoords.clear(); }
    std::optional<LatticeCoord> FirstLatticeCoord() const;
    std::optional<LatticeCoord> LastLatticeCoord() const;
    std::vector<Vec3> GetLineVectors() const;
  };

  LevelType levelType = LevelType::GetAllCrystal;
  LatticeMatrix latticeMatrix;
  std::vector<TargetPointInfo> targetPoints;
  // A path for each pair; together they cover the board.
  std::vector<CoordList> solution;
  // Open from the start.
  bool m_isUnlock = false;
  int myGroupID = 0, levelID = 0, levelInGroupID = 0;
  const GameLevelManger* levelManager = nullptr;

  int xCount() const { return latticeMatrix.xCount(); }
  int yCount() const { return latticeMatrix.yCount(); }
  int latticeCount() const { return latticeMatrix.latticeCount(); }
  int targetPointCount() const { return int(targetPoints.size()); }
  bool HasCrystals() const { return levelType == LevelType::GetAllCrystal; }
  const Lattice* GetLattice(int x, int y) const { return latticeMatrix.GetLattice(x, y); }
  const TargetPointInfo* GetTargetPoint(int index) const;

  // As last loaded from the store.
  bool isUnlock() const { return m_isUnlock || m_isPlayerUnlock; }
  int starCount() const { return getStarCount; }

  void LoadData();
  int GetStar();
  bool GetPass();
  // Keeps only a higher count.
  void SetStar(int stars);
  void SetPass() const { prefs::SetText(StoreKey("LevelUnlock"), "True"); }
  // Passes over the place of a level that could not be read.
  std::shared_ptr<GameLevel> NextLevel() const;
  void OpenNextLevel() const;

 private:
  std::string StoreKey(std::string_view what) const;

  bool m_isPlayerUnlock = false;
  int getStarCount = 0;
};
using SharedLevel = std::shared_ptr<GameLevel>;

struct GameLevelGroup {
  std::string name;
  const GameLevelManger* levelManger = nullptr;
  int ID = 0;
  // A level that could not be read leaves an empty place.
  std::vector<SharedLevel> levels;

  int levelCount() const { return int(levels.size()); }
  SharedLevel GetLevel(int index) const { return size_t(index) < levels.size() ? levels[size_t(index)] : nullptr; }
};

// All levels, in their groups.
class GameLevelManger {
 public:
  // A broken line that names no group counts to the last one, unless that is this long already.
  static constexpr int kLevelsPerGroup = 30;

  // One level a line, in play order. A broken line is logged and keeps its place.
  explicit GameLevelManger(const std::string& lines);
  GameLevelManger(const GameLevelManger&) = delete;

  // The game's own levels, which are read once in a run.
  static std::shared_ptr<const GameLevelManger> Shipped();

  std::vector<GameLevelGroup> groups;

  int groupCount() const { return int(groups.size()); }
  const GameLevelGroup* GetGroup(int index) const {
    return size_t(index) < groups.size() ? &groups[size_t(index)] : nullptr;
  }
  // The first level at or after that place.
  SharedLevel LevelFrom(int group, int position) const;

 private:
  void Append(SharedLevel level, std::optional<int> group, int levelID);
};

// Which of three stars, the middle one first, stand for that many.
std::vector<size_t> LitStars(int stars);
inline constexpr Color kUnlitStar{0, 0, 0, 0.5f};

}  // namespace tapyard::lattice
