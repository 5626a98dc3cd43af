#pragma once

#include <array>
#include <span>

#include "platform/platform.h"

namespace tapyard::hub {

// How the scoreboard reads one game's best, and the goals that it sets.
struct ScoreRule {
  enum class Stored { Integer, Real, Text };

  const char *game, *key;
  Stored stored;
  const char *labelPrefix, *goalPrefix, *goalSuffix;
  std::array<int, 5> goals;
  int fallback = 0;
  const char* complete = "Missions Complete !";
};
std::span<const ScoreRule> ScoreRules();

// Shows ten games' stored bests, each with its next goal and the star of the band that it falls in.
class ScoreBoard : public Component {
 public:
  struct Row {
    const ScoreRule* rule;
    Ref<Text> label, info;
    std::array<Ref<Object>, 5> stars;
  };

  std::vector<Row> rows;

 private:
  void OnStart() override;
};

}  // namespace tapyard::hub
