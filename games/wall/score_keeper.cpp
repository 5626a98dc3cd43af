/*
 * Adds up the score, stores a new best under two keys and raises an event for either change.
 */
#include "games/wall/score_keeper.h"

namespace tapyard::wall {
namespace {
constexpr const char* kScoreboardKey = "BrkBestScore";
}

void Brk_ScoreManager::Reset() {
  Score = 0;
  // A negative stored value counts as 0.
  BestScore = std::max(0, prefs::GetInt(BESTSCORE));
}

void Brk_ScoreManager::AddScore(int amount) {
  Score += amount;
  ScoreUpdated->Raise(Score);
  UpdateHighScore(Score);
}

void Brk_ScoreManager::UpdateHighScore(int newHighScore) {
  // A tie stops here too, so it neither writes nor raises the event.
  if (newHighScore <= BestScore) return;
  BestScore = newHighScore;
  for (const char* key : {BESTSCORE, kScoreboardKey}) prefs::SetInt(key, BestScore);
  BestScoreUpdated->Raise(BestScore);
}

}  // namespace tapyard::wall
