/*
 * Counts baskets, shows the count and keeps the best one in the stored preferences.
 */
#include "games/line_draw/score.h"

#include "kit/motion.h"

namespace tapyard::line_draw {
namespace {
constexpr const char* kBestKey = "BestScore";
}

void Skv_ScoreManager::OnStart() {
  // A negative stored value counts as 0.
  bestScoreValue = std::max(0, prefs::GetInt(kBestKey));
  UpdateScoreCount();
  UptadeBestScore();
}

void Skv_ScoreManager::AddPoint() {
  ++scoreValue;
  UpdateScoreCount();
  UptadeBestScore();
  kit::Punch(scoreText->Owner());
}

void Skv_ScoreManager::UptadeBestScore() {
  // An equal score stores nothing: with a best of 5, the sixth basket is the first to write.
  if (scoreValue > bestScoreValue) prefs::SetInt(kBestKey, bestScoreValue = scoreValue);
  bestScoreText->text = fmt::format("BEST SCORE: {}", bestScoreValue);
}

}  // namespace tapyard::line_draw
