// Reads the levels from their text. A line is
//   {"group":0,"w":5,"h":5,"holes":[[4,4]],"pairs":[[[0,0],[1,0],[1,1]], ...]}
// where each pair is given by a path that solves it.
#include <nlohmann/json.hpp>
#include <sstream>

#include "games/lattice/levels.h"

namespace tapyard::lattice {
namespace {

using Json = nlohmann::json;

constexpr int kLongestSide = 16;

// The levels of one manager share these eight objects. Pairs are told apart by pointer, so a
// second object with the same name would count as another item. The length of the table also caps
// the pairs in a level.
std::vector<SharedItem> MakeItems() {
  constexpr std::pair<const char*, unsigned> kLooks[] = {
      {"heart", 0xff5d73}, {"star", 0xffc845}, {"drop", 0x4cc9ff},   {"leaf", 0x4be38f},
      {"moon", 0xb58cff},  {"bolt", 0xff9142}, {"flower", 0xffa3dc}, {"ring", 0xf2f0dc}};
  std::vector<SharedItem> items;
  for (auto [name, color] : kLooks)
    items.push_back(std::make_shared<Item>(Item{name, fmt::format("lattice/items/{}.svg", name), Hex(color)}));
  return items;
}

void Require(bool holds, const char* otherwise) {
  if (!holds) throw std::runtime_error(otherwise);
}

// The type is tested first, so 2.0 or a string is refused. The range is tested before get, so a
// huge number cannot be narrowed into a valid one.
int Number(const Json& value, int least, int most) {
  Require(value.is_number_integer() && value >= least && value <= most, "a number is out of range");
  return value.get<int>();
}

// Builds one level, and sees to it that its holes and paths take every cell once.
class LevelReader {
 public:
  // Good for one level per reader, since level_ and taken_ fill up as it goes. The size comes
  // first because Take checks places against it.
  SharedLevel Read(const Json& line, const std::vector<SharedItem>& items) {
    level_->latticeMatrix.CreateLattices(Number(line.at("w"), 1, kLongestSide),
                                         Number(line.at("h"), 1, kLongestSide));
    for (const Json& hole : line.value("holes", Json::array())) Take(hole).isNull = true;
    const Json& pairs = line.at("pairs");
    Require(!pairs.empty() && pairs.size() <= items.size(), "there are no pairs, or too many");
    // The index is worked out before AddPair lengthens the solution, so the first path gets
    // items[0] and the second items[1].
    for (const Json& path : pairs) AddPair(path, items[level_->solution.size()]);
    // Take lets in no duplicates and nothing outside the grid, so equal counts mean full cover. A
    // 5 by 5 board with one hole needs 24 path cells.
    Require(int(taken_.size()) == level_->latticeCount(), "the paths leave a cell uncovered");
    return level_;
  }

 private:
  Lattice& Take(const Json& place) {
    LatticeCoord coord{Number(place.at(0), 0, level_->xCount() - 1), Number(place.at(1), 0, level_->yCount() - 1)};
    Require(taken_.insert(coord).second, "a cell is used twice");
    return *level_->latticeMatrix.GetLattice(coord.x, coord.y);
  }

  void AddPair(const Json& places, const SharedItem& item) {
    CoordList& path = level_->solution.emplace_back();
    for (const Json& place : places) {
      Lattice& cell = Take(place);
      Require(path.empty() || path.back().StepsTo(cell.Coord()) == 1, "a path jumps");
      // With three places the path holds 0, 1 and 2 cells as they come, so the first and the third
      // become end points.
      cell.isItemPoint = path.empty() || path.size() + 1 == places.size();
      if (cell.isItemPoint) cell.item = item;
      path.push_back(cell.Coord());
    }
    // Also refuses paths of one or two cells, whose ends are 0 or 1 steps apart.
    Require(!path.empty() && path.front().StepsTo(path.back()) > 1, "the ends of a pair touch");
    level_->targetPoints.push_back({item, path.front(), path.back()});
  }

  SharedLevel level_ = std::make_shared<GameLevel>();
  std::set<LatticeCoord> taken_;
};

}  // namespace

GameLevelManger::GameLevelManger(const std::string& lines) {
  std::vector<SharedItem> items = MakeItems();
  std::istringstream stream(lines);
  int number = 0;
  for (std::string text; std::getline(stream, text); ++number) {
    std::optional<int> group;
    SharedLevel level;
    try {
      Json line = Json::parse(text);
      // Groups must come in order without gaps: with two groups so far, only 1 or 2 is accepted.
      // It is set before the level is read, so a line that fails later still lands in its own
      // group.
      group = Number(line.at("group"), std::max(groupCount() - 1, 0), groupCount());
      level = LevelReader().Read(line, items);
    } catch (const std::exception& error) {
      Log(fmt::format("Threnda: level line {} is broken: {}", number + 1, error.what()));
    }
    // Outside the try, so a broken line appends a null level and the later ones keep their
    // positions.
    Append(level, group, number);
  }
  if (SharedLevel first = LevelFrom(0, 0)) first->m_isUnlock = true;
}

void GameLevelManger::Append(SharedLevel level, std::optional<int> group, int levelID) {
  if (group ? group == groupCount() : groups.empty() || groups.back().levelCount() >= kLevelsPerGroup)
    groups.push_back({fmt::format("Group {}", groupCount() + 1), this, groupCount()});
  if (level) {
    level->levelManager = this;
    level->levelID = levelID;
    // Both numbers are taken before the push below, so the first level of a group gets position 0.
    level->myGroupID = groups.back().ID;
    level->levelInGroupID = groups.back().levelCount();
  }
  groups.back().levels.push_back(std::move(level));
}

std::shared_ptr<const GameLevelManger> GameLevelManger::Shipped() {
  static PerRun<std::shared_ptr<const GameLevelManger>> shipped;
  if (!*shipped) *shipped = std::make_shared<GameLevelManger>(ReadAsset("lattice/levels.jsonl"));
  return *shipped;
}

}  // namespace tapyard::lattice
