#pragma once

#include "kit/singleton.h"

namespace tapyard::line_draw {

// Counts this game's baskets, and stores the best as soon as it is beaten.
class Skv_ScoreManager : public kit::PerScene<Skv_ScoreManager> {
 public:
  Ref<Text> scoreText, bestScoreText;
  int scoreValue = 0, bestScoreValue = 0;

  void AddPoint();
  void UpdateScoreCount() { scoreText->text = std::to_string(scoreValue); }
  void UptadeBestScore();

 private:
  void OnStart() override;
};

}  // namespace tapyard::line_draw
