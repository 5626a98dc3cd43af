// Writes Cratejam's levels, the same ones every time:
//   tapyard-sliding-block-levels assets/sliding_block/cratejam
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

#include "platform/scene/random.h"
#include "tools/sliding_block_levels/solver.h"

namespace tapyard::sliding_block {
namespace {

constexpr int kLevels = 50, kPatience = 400;
// Boards with more positions than this are slow to search and seldom hard.
constexpr size_t kMostPositions = 4000;

// Both numbers rise evenly from a difficulty's first level to its last.
struct Difficulty {
  int fewestMoves, mostMoves, fewestBlocks, mostBlocks;
};
constexpr Difficulty kDifficulties[] = {
    {3, 7, 5, 9}, {8, 12, 8, 11}, {13, 18, 10, 12}, {19, 25, 11, 13}, {26, 34, 12, 13}};

int Rising(int first, int last, int level) { return first + level * (last - first + 1) / kLevels; }

// Nothing else lies flat in the target's row, where it could never be got past.
void AddBlock(Blocks& blocks, Dice& dice) {
  uint64_t filled = 0;
  for (const BlockNode& block : blocks) filled |= CellsOf(block);
  for (int attempt = 0; attempt < 100; ++attempt) {
    BlockNode block{.w = dice.Int(0, 4) == 0 ? 3 : 2, .h = 1};
    if (dice.Int(0, 2) == 0) std::swap(block.w, block.h);
    block.x = dice.Int(0, kSide - block.w + 1);
    block.y = dice.Int(0, kSide - block.h + 1);
    if (!(filled & CellsOf(block)) && (block.h > 1 || block.y != blocks[0].y)) return blocks.push_back(block);
  }
}

// Takes a block or two away, and fills the board up again.
Blocks Varied(Blocks blocks, int count, Dice& dice) {
  for (int left = dice.Int(1, 3); left > 0 && blocks.size() > 1; --left)
    blocks.erase(blocks.begin() + dice.Int(1, int(blocks.size())));
  for (int missing = count - int(blocks.size()); missing > 0; --missing) AddBlock(blocks, dice);
  return blocks;
}

struct Puzzle {
  Blocks blocks;
  int moves = -1;
};

// Of all that these blocks can be slid to, the position farthest from a win, up to `most` moves away.
Puzzle Hardest(const Blocks& blocks, int most) {
  Jam jam(blocks);
  Search all(jam, std::array{jam.Start()}, [](Jam::Position, size_t found) { return found > kMostPositions; });
  std::vector<Jam::Position> wins;
  for (const Search::Step& step : all.steps)
    if (Jam::IsWon(step.position)) wins.push_back(step.position);
  if (all.WasStopped() || wins.empty()) return {};
  Search back(jam, wins, [](Jam::Position, size_t) { return false; });
  auto worth = [most](const Search::Step& step) {
    return std::pair(step.moves <= most ? step.moves : 0, -Jam::PlaceOf(step.position, 0));
  };
  auto best = *std::max_element(back.steps.begin(), back.steps.end(),
                                [&](const Search::Step& a, const Search::Step& b) { return worth(a) < worth(b); });
  return {jam.BlocksAt(best.position), best.moves};
}

// Keeps every variation that is no easier, and starts afresh when it has not got harder for long.
Blocks Invent(int moves, int count, Dice& dice) {
  for (;;) {
    Puzzle best{{{0, dice.Int(2, 4), 2, 1}}};
    for (int idle = 0; idle < kPatience; ++idle) {
      Puzzle next = Hardest(Varied(best.blocks, count, dice), moves);
      if (next.moves == moves && next.blocks[0].x < 2) return next.blocks;
      if (next.moves > best.moves) idle = 0;
      if (next.moves >= std::max(best.moves, 0)) best = next;
    }
  }
}

// Hints take blocks away in this order, so those that bar the target's way come first.
std::string LineOf(Blocks blocks) {
  BlockNode target = blocks[0];
  uint64_t way = CellsOf({target.x, target.y, kSide - target.x, 1});
  auto key = [way](const BlockNode& block) { return std::pair(!(CellsOf(block) & way), block); };
  std::sort(blocks.begin() + 1, blocks.end(),
            [&](const BlockNode& a, const BlockNode& b) { return key(a) < key(b); });
  return BlockLevel{blocks, {kSide, target.y}, kSide, kSide}.Line();
}

bool WriteLevels(const std::filesystem::path& folder) {
  Dice dice(250);
  std::set<std::string> made;
  for (int number = 0; const Difficulty& row : kDifficulties) {
    std::ofstream file(folder / (std::to_string(number++) + ".txt"));
    for (int level = 0; file && level < kLevels;) {
      int moves = Rising(row.fewestMoves, row.mostMoves, level);
      std::string line = LineOf(Invent(moves, Rising(row.fewestBlocks, row.mostBlocks, level), dice));
      if (!made.insert(line).second) continue;
      file << line << std::endl;
      ++level;
    }
    if (!file) return false;
  }
  return true;
}

}  // namespace
}  // namespace tapyard::sliding_block

int main(int count, char** arguments) {
  if (count == 2 && tapyard::sliding_block::WriteLevels(arguments[1])) return 0;
  std::cerr << "usage: tapyard-sliding-block-levels FOLDER (one that exists and can be written)\n";
  return 1;
}
