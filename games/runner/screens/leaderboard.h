#pragma once

#include "games/runner/profile/player_data.h"
#include "kit/score_text.h"

namespace tapyard::runner {

// One row of a high-score table. Only the player's row of the game-over screen has an input field.
class HighscoreUI : public Component {
 public:
  Ref<Text> number, playerName, score;
  Ref<InputField> inputName;

 private:
  void OnStart() override { PublishScore(kit::WholeNumber(score->text)); }
};

// The profile's best scores, with the score just run among them if `displayPlayer` is set.
class Leaderboard : public Component {
 public:
  // Its children are `entriesCount` rows and the player's.
  Ref<Object> entriesRoot;
  int entriesCount = 0;
  Ref<HighscoreUI> playerEntry;
  // Shows the player's row also when its place lies below the rows.
  bool forcePlayerDisplay = false, displayPlayer = true;
  // Shown while no row is.
  Ref<Object> emptyNote;

  void Open();
  void Close() { Owner().SetActive(false); }
  void Populate();

 private:
  void FillScoreRows();
};

}  // namespace tapyard::runner
