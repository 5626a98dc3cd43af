/*
 * Holds the table of each game's saved best and five goals, and fills in the scoreboard from it
 * once, at the start. For each row, ReadBest turns the stored value into a number to compare and a
 * text to show; the number of goals reached then picks both the next goal and the star.
 */
#include "hub/scoreboard.h"

#include "kit/score_text.h"

namespace tapyard::hub {
namespace {

using enum ScoreRule::Stored;
constexpr const char *kScore = "SCORE :", *kLevel = "LEVEL :", *kTargetLevel = "Complete the target level ";

// Goals must rise from left to right, because the count of goals reached is also the index of the
// next one. A row that stops early takes the defaults of ScoreRule for `fallback` and `complete`.
constexpr ScoreRule kRules[] = {
    {"line_draw", "BestScore", Integer, kScore, "Number of Target Baskets ", "", {5, 10, 15, 20, 25}},
    {"knife", "PkrBestScore", Integer, kLevel, kTargetLevel, "", {10, 20, 40, 50, 65}, 0, "Missions Complete ! "},
    {"wall", "BrkBestScore", Integer, kScore, "Goal High Score ", "", {15, 20, 35, 50, 75}},
    {"stack_smash", "ZUDEREZEVED_SAVED_LEVEL", Integer, kLevel, kTargetLevel, "", {5, 10, 18, 25, 35}, 1},
    {"car_chase", "RvkTopMenuScore", Integer, kScore, "Highest Escape Distance ", "m", {50, 100, 300, 500, 1000}},
    {"runner", "Hlit", Text, kScore, "Maximum Running Distance ", "m", {250, 500, 750, 1000, 2000}},
    {"stacking", "PlbMainMenu", Real, kScore, "Highest Building Length ", "m", {15, 30, 50, 75, 150}},
    {"tube_runner", "ZphHScore", Real, kScore, "Longest Flight ", "m", {1000, 5000, 7500, 10000, 15000}},
    {"sling_flight", "farthestDistance", Integer, kScore, "Longest Flight ", "m", {30, 60, 90, 120, 200}},
    {"tree_shooter", "CurrentLevel", Integer, kLevel, kTargetLevel, "", {5, 10, 15, 25, 50}},
};

struct Best {
  double value;
  std::string text;
};

Best ReadBest(const ScoreRule& rule) {
  if (rule.stored == Text) return {double(kit::WholeNumber(prefs::GetText(rule.key))), prefs::GetText(rule.key)};
  // Seven significant digits: 1234.5678 is shown as 1234.568.
  if (rule.stored == Real) return {prefs::GetReal(rule.key), fmt::format("{:.7g}", prefs::GetReal(rule.key))};
  int best = prefs::GetInt(rule.key, rule.fallback);
  return {double(best), std::to_string(best)};
}

}  // namespace

std::span<const ScoreRule> ScoreRules() { return kRules; }

// Nothing changes a best while the top menu is open, so the board is settled once.
void ScoreBoard::OnStart() {
  for (const Row& row : rows) {
    const ScoreRule& rule = *row.rule;
    Best best = ReadBest(rule);
    // A best of 12 against 5, 10, 15, 20, 25 gives band 2: the next goal is goals[2] = 15 and the
    // star is stars[1]. Band 5 has no next goal, so it takes `complete`; band 0 lights no star.
    size_t band =
        size_t(std::count_if(rule.goals.begin(), rule.goals.end(), [&](int goal) { return best.value >= goal; }));
    row.label->text = rule.labelPrefix + best.text;
    row.info->text = band == rule.goals.size()
                         ? rule.complete
                         : fmt::format("{}{}{}", rule.goalPrefix, rule.goals[band], rule.goalSuffix);
    if (band > 0) row.stars[band - 1]->SetActive(true);
  }
}

}  // namespace tapyard::hub
