/*
 * Lays out a fixed set of rows and puts the player's row among them at the place its score would
 * take. Populate first settles the order and visibility of the rows, then FillScoreRows deals the
 * stored scores to the rows left active.
 */
#include "games/runner/screens/leaderboard.h"

namespace tapyard::runner {

void Leaderboard::Open() {
  Owner().SetActive(true);
  Populate();
}

void Leaderboard::Populate() {
  Object& player = playerEntry->Owner();
  int last = entriesRoot->ChildCount() - 1;
  int place = displayPlayer ? Profile().GetScorePlace(kit::WholeNumber(playerEntry->score->text)) : -1;
  bool isAmongRows = place >= 0 && place < entriesCount;
  // Moving the player's row to the end first restores the order of the others, whatever the last
  // call left. With 10 rows and place 3, it then goes to index 3 and pushes the last score row to
  // index 10.
  player.SetSiblingIndex(last);
  for (int row = 0; row < entriesCount; ++row) entriesRoot->Child(row).SetActive(true);
  if (isAmongRows) player.SetSiblingIndex(place);
  if (!forcePlayerDisplay || int(Profile().highscores.size()) < entriesCount)
    entriesRoot->Child(last).SetActive(false);
  FillScoreRows();
  player.SetActive(isAmongRows || forcePlayerDisplay);
  playerEntry->number->text = std::to_string(place + 1);
  if (emptyNote) emptyNote->SetActive(Profile().highscores.empty() && !player.IsActive());
}

// This also reaches the row that a forced player's row has pushed beyond `entriesCount`.
void Leaderboard::FillScoreRows() {
  auto entry = Profile().highscores.begin();
  for (Object* child : entriesRoot->Children()) {
    auto* row = child->TryGet<HighscoreUI>();
    if (!row || row == playerEntry.Get() || !child->IsActive()) continue;
    child->SetActive(entry != Profile().highscores.end());
    if (!child->IsActive()) continue;
    // The number comes from the position, so it skips the player's: with the player second, the
    // rows read 1, 3, 4.
    row->number->text = std::to_string(child->SiblingIndex() + 1);
    row->playerName->text = entry->name;
    row->score->text = std::to_string(entry++->score);
  }
}

}  // namespace tapyard::runner
