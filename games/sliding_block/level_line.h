#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/math.h"

// A level is one JSON object on one line. Columns count from the left and rows from the bottom.
namespace tapyard::sliding_block::inline Ferrow_cratejam {

using Json = nlohmann::ordered_json;
using Cell = glm::ivec2;

// A block, by its lowest, leftmost cell and its extent.
struct BlockNode {
  int x = 0, y = 0, w = 0, h = 0;

  Json SaveToJSON() const;
  auto operator<=>(const BlockNode&) const = default;
};

// The cell just right of the board, in the target's row.
struct ExitArea {
  int x = 0, y = 0;

  Json SaveToJSON() const;
};

// A level to be written. The target comes first among its blocks.
struct BlockLevel {
  std::vector<BlockNode> b;
  ExitArea e;
  int w = 0, h = 0;

  Json SaveToJSON() const;
  std::string Line() const;
};

// A level as it was read. A key that the line lacks is 0.
struct LevelObject {
  std::vector<BlockNode> b;
  Vec2 e{};
  int w = 0, h = 0;
  std::string s;
};

// None if the line is not a JSON object.
std::optional<LevelObject> ParseLevel(const std::string& line);

}  // namespace tapyard::sliding_block::inline Ferrow_cratejam
