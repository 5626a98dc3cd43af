// Writes Threnda's levels to standard output, the same ones on every run:
//   tapyard-lattice-levels > assets/lattice/levels.jsonl
#include <fmt/ranges.h>

#include <set>

#include "games/lattice/levels.h"

namespace tapyard::lattice {
namespace {

// The game's camera frames five columns and up to seven rows.
constexpr int kWidth = 5;
constexpr size_t kLongestPath = 12;
constexpr uint64_t kSeed = 1;

// The levels of a group go from `mostPairs`, which is easier, to `fewestPairs`.
struct GroupPlan {
  int height, holes, mostPairs, fewestPairs;
};
constexpr GroupPlan kGroups[] = {{5, 0, 5, 4}, {5, 1, 5, 4}, {6, 0, 6, 5}, {6, 0, 5, 4}, {6, 1, 6, 5},
                                 {6, 1, 5, 4}, {6, 2, 6, 5}, {6, 2, 5, 4}, {6, 3, 5, 4}, {7, 0, 8, 6},
                                 {7, 0, 6, 5}, {7, 1, 7, 6}, {7, 1, 6, 5}, {7, 2, 7, 6}, {7, 2, 6, 5},
                                 {7, 3, 6, 5}, {7, 4, 6, 5}, {7, 3, 5, 4}};

struct Puzzle {
  CoordList holes;
  std::vector<CoordList> paths;
};

// One try at covering a board. Every cell begins as a path of its own, and the paths take cells from each other's
// ends until few are left. No path runs beside itself, so none invites a short cut.
class Weaver {
 public:
  Weaver(Dice& dice, int height, int holes) : dice_(dice) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < kWidth; ++x) puzzle_.paths.push_back({{x, y}});
    while (std::ssize(puzzle_.holes) < holes) {
      CoordList& cell = AnyPath();
      puzzle_.holes.push_back(cell.back());
      cell.clear();
      std::erase(puzzle_.paths, CoordList());
    }
  }

  std::optional<Puzzle> Weave(int pairs) {
    constexpr int kFewestMoves = 2000, kMostMoves = 20000;
    for (int move = 0; move < kMostMoves; ++move) {
      PassOneCell(std::ssize(puzzle_.paths) > pairs);
      if (move >= kFewestMoves && IsFinished(pairs)) return puzzle_;
    }
    return {};
  }

 private:
  // Either of its ends may be at the back.
  CoordList& AnyPath() {
    CoordList& path = puzzle_.paths[size_t(dice_.Int(0, int(puzzle_.paths.size())))];
    if (dice_.Int(0, 2) == 0) std::reverse(path.begin(), path.end());
    return path;
  }

  void PassOneCell(bool mayUseUp) {
    CoordList &taker = AnyPath(), &giver = AnyPath();
    auto isBeside = [cell = giver.back()](LatticeCoord other) { return cell.StepsTo(other) == 1; };
    if (&taker == &giver || taker.size() >= kLongestPath || (giver.size() == 1 && !mayUseUp)) return;
    if (!isBeside(taker.back()) || std::count_if(taker.begin(), taker.end(), isBeside) > 1) return;
    taker.push_back(giver.back());
    giver.pop_back();
    std::erase(puzzle_.paths, CoordList());
  }

  // A path of three cells all but draws itself, so there are at most two.
  bool IsFinished(int pairs) const {
    const std::vector<CoordList>& paths = puzzle_.paths;
    return std::ssize(paths) == pairs &&
           std::none_of(paths.begin(), paths.end(), [](const CoordList& path) { return path.size() < 3; }) &&
           std::count_if(paths.begin(), paths.end(), [](const CoordList& path) { return path.size() == 3; }) <= 2;
  }

  Dice& dice_;
  Puzzle puzzle_;
};

// What the player sees of a puzzle, the same for all of its mirror images. A hole counts as a pair on one cell.
using Likeness = std::set<std::set<LatticeCoord>>;

Likeness LikenessOf(const Puzzle& puzzle, int height) {
  std::set<Likeness> images;
  for (int flips = 0; flips < 4; ++flips) {
    auto mirrored = [&](LatticeCoord cell) {
      return LatticeCoord{flips & 1 ? kWidth - 1 - cell.x : cell.x, flips & 2 ? height - 1 - cell.y : cell.y};
    };
    Likeness image;
    for (LatticeCoord hole : puzzle.holes) image.insert({mirrored(hole)});
    for (const CoordList& path : puzzle.paths) image.insert({mirrored(path.front()), mirrored(path.back())});
    images.insert(image);
  }
  return *images.begin();
}

std::string Written(const CoordList& cells) {
  std::vector<std::string> parts;
  for (LatticeCoord cell : cells) parts.push_back(fmt::format("[{},{}]", cell.x, cell.y));
  return fmt::format("[{}]", fmt::join(parts, ","));
}

void Print(const Puzzle& puzzle, int group, int height) {
  std::vector<std::string> paths;
  for (const CoordList& path : puzzle.paths) paths.push_back(Written(path));
  fmt::print("{{\"group\":{},\"w\":{},\"h\":{},\"holes\":{},\"pairs\":[{}]}}\n", group, kWidth, height,
             Written(puzzle.holes), fmt::join(paths, ","));
}

void PrintLevels() {
  constexpr int kCount = GameLevelManger::kLevelsPerGroup;
  Dice dice(kSeed);
  std::set<Likeness> seen;
  for (int group = 0; const GroupPlan& plan : kGroups) {
    for (int made = 0; made < kCount;) {
      int pairs = plan.mostPairs - made * (plan.mostPairs - plan.fewestPairs + 1) / kCount;
      std::optional<Puzzle> puzzle = Weaver(dice, plan.height, plan.holes).Weave(pairs);
      if (!puzzle || !seen.insert(LikenessOf(*puzzle, plan.height)).second) continue;
      Print(*puzzle, group, plan.height);
      ++made;
    }
    ++group;
  }
}

}  // namespace
}  // namespace tapyard::lattice

int main() { tapyard::lattice::PrintLevels(); }
