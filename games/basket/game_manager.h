#pragma once

#include "kit/ball_sounds.h"
#include "kit/singleton.h"

namespace tapyard::basket {

// Leads from the menu to play, to the game-over panel and round again.
class HprGameManager : public Component {
 public:
  // Set by the first game of the run, and never cleared.
  static inline PerRun<bool> isStart{false};

  Ref<Object> FullReklam;
  std::vector<Ref<Object>> gameItems;
  Ref<Object> menuPanel, gameOverPanel;

  bool IsOver() const { return isOver_; }
  void Play();
  void GameOver();
  void Restart() { LoadScene("Demo"); }

 private:
  Routine ShowGameOverPanel();

  bool isOver_ = false;
};

// Shows the number of baskets.
class HprScoreManager : public Component {
 public:
  static inline PerRun<int> scoreValue{0};

  Ref<Text> scoreText;

 private:
  void OnStart() override { *scoreValue = 0; }
  void OnFrame() override;
};

class HprAudioController : public kit::PerScene<HprAudioController, kit::BallSounds> {};

}  // namespace tapyard::basket
