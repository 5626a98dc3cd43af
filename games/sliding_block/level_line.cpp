/*
 * Writes a level as one line of JSON and reads such a line back. Reading is lenient: a number that
 * is absent or of another type becomes 0, and a line that is no JSON object gives no level. Whole
 * builds on Real, so both kinds of number share these rules.
 */
#include "games/sliding_block/level_line.h"

#include <nlohmann/json.hpp>

namespace tapyard::sliding_block::inline Ferrow_cratejam {
namespace {

float Real(const Json& object, const char* key) {
  constexpr double kLargest = 1e6;
  auto value = object.find(key);
  if (value == object.end() || !value->is_number()) return 0;
  // The limit keeps the later cast to int in range: 5e9 is read as 1000000. Whole then drops the
  // fraction, so 2.9 gives 2.
  return float(std::clamp(value->get<double>(), -kLargest, kLargest));
}

int Whole(const Json& object, const char* key) { return int(Real(object, key)); }

}  // namespace

Json BlockNode::SaveToJSON() const { return {{"x", x}, {"y", y}, {"w", w}, {"h", h}}; }
Json ExitArea::SaveToJSON() const { return {{"x", x}, {"y", y}}; }

Json BlockLevel::SaveToJSON() const {
  Json blocks = Json::array();
  for (const BlockNode& block : b) blocks.push_back(block.SaveToJSON());
  return {{"b", blocks}, {"e", e.SaveToJSON()}, {"w", w}, {"h", h}};
}

std::string BlockLevel::Line() const { return SaveToJSON().dump(); }

std::optional<LevelObject> ParseLevel(const std::string& line) {
  // With exceptions turned off, broken text yields a discarded value, which fails the object test
  // below.
  Json json = Json::parse(line, nullptr, false);
  if (!json.is_object()) return {};
  // Indexing an absent "e" adds a null, in which find meets no key, so both coordinates become 0.
  // An absent "b" likewise gives no blocks.
  LevelObject level{
      .e = {Real(json["e"], "x"), Real(json["e"], "y")}, .w = Whole(json, "w"), .h = Whole(json, "h")};
  // The value is kept as JSON text, so a string keeps its quotes. Without the test an absent key
  // would be stored as "null".
  if (json.contains("s")) level.s = json["s"].dump();
  for (const Json& block : json["b"])
    level.b.push_back({Whole(block, "x"), Whole(block, "y"), Whole(block, "w"), Whole(block, "h")});
  return level;
}

}  // namespace tapyard::sliding_block::inline Ferrow_cratejam
