#pragma once

#include <array>
#include <span>
#include <unordered_set>

#include "games/sliding_block/level_line.h"

// Searches the positions of a 6 by 6 board, for the level generator, the scripted player and the tests.
namespace tapyard::sliding_block {

inline constexpr int kSide = 6;
// At most sixteen, the target first.
using Blocks = std::vector<BlockNode>;

// One bit for each cell that the block fills.
inline uint64_t CellsOf(const BlockNode& block) {
  uint64_t cells = 0;
  for (int y = block.y; y < block.y + block.h; ++y) cells |= ((1ull << block.w) - 1) << (y * kSide + block.x);
  return cells;
}

// A set of blocks. A position holds each one's place along its own axis in four bits.
class Jam {
 public:
  using Position = uint64_t;

  explicit Jam(Blocks blocks) : blocks_(std::move(blocks)), cells_(blocks_.size()) {
    for (size_t index = 0; index < blocks_.size(); ++index) {
      BlockNode block = blocks_[index];
      int& place = Place(block);
      start_ |= Position(place) << 4 * index;
      for (place = 0; place + std::max(block.w, block.h) <= kSide; ++place) cells_[index].push_back(CellsOf(block));
    }
  }

  Position Start() const { return start_; }
  static int PlaceOf(Position position, size_t index) { return int(position >> 4 * index & 15); }
  static bool IsWon(Position position) { return PlaceOf(position, 0) == kSide - 2; }

  Blocks BlocksAt(Position position) const {
    Blocks blocks = blocks_;
    for (size_t index = 0; index < blocks.size(); ++index) Place(blocks[index]) = PlaceOf(position, index);
    return blocks;
  }

  // Calls `visit` with every position that one slide of one block leads to.
  void ForEachSlide(Position position, auto visit) const {
    uint64_t filled = 0;
    for (size_t index = 0; index < cells_.size(); ++index) filled |= cells_[index][PlaceOf(position, index)];
    for (size_t index = 0; index < cells_.size(); ++index) {
      const std::vector<uint64_t>& cells = cells_[index];
      int from = PlaceOf(position, index);
      uint64_t others = filled ^ cells[from];
      for (int step : {1, -1})
        for (int to = from + step; size_t(to) < cells.size() && !(others & cells[to]); to += step)
          visit(position ^ Position(from ^ to) << 4 * index);
    }
  }

 private:
  static int& Place(BlockNode& block) { return block.h > block.w ? block.y : block.x; }

  Blocks blocks_;
  std::vector<std::vector<uint64_t>> cells_;
  Position start_ = 0;
};

// A breadth-first search. It stops at the first position that is `enough`.
struct Search {
  struct Step {
    Jam::Position position;
    int moves;
    size_t previous;
  };

  Search(const Jam& jam, std::span<const Jam::Position> starts, auto enough) {
    seen_.reserve(8192);
    for (Jam::Position start : starts) Reach({start, 0, 0});
    for (; at < steps.size() && !enough(steps[at].position, steps.size()); ++at)
      jam.ForEachSlide(steps[at].position, [&](Jam::Position next) { Reach({next, steps[at].moves + 1, at}); });
  }

  bool WasStopped() const { return at < steps.size(); }

  std::vector<Step> steps;
  size_t at = 0;

 private:
  void Reach(Step step) {
    if (seen_.insert(step.position).second) steps.push_back(step);
  }

  std::unordered_set<Jam::Position> seen_;
};

// The board after each move of a shortest solution; empty if there is none.
inline std::vector<Blocks> Solve(const Blocks& blocks) {
  Jam jam(blocks);
  Search search(jam, std::array{jam.Start()}, [](Jam::Position position, size_t) { return Jam::IsWon(position); });
  std::vector<Blocks> boards;
  for (size_t at = search.WasStopped() ? search.at : 0; at != 0; at = search.steps[at].previous)
    boards.insert(boards.begin(), jam.BlocksAt(search.steps[at].position));
  return boards;
}

}  // namespace tapyard::sliding_block
