#pragma once

#include "kit/singleton.h"

namespace tapyard::wall::inline Brk_DivoruVudav {

// Counts the walls passed in this game, and stores the best count.
class Brk_ScoreManager : public kit::Service<Brk_ScoreManager> {
 public:
  static constexpr const char* BESTSCORE = "BESTSCORE";
  static inline PerRun<Event<int>> ScoreUpdated, BestScoreUpdated;

  int Score = 0, BestScore = 0;

  void Reset();
  void AddScore(int amount);
  void UpdateHighScore(int newHighScore);

 private:
  void OnStart() override { Reset(); }
};

}  // namespace tapyard::wall::inline Brk_DivoruVudav
