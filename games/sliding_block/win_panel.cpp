/*
 * Runs the card shown when a level is won, from its texts and buttons to its opening and closing.
 * A button closes the card through Close and records what comes next in the shared game data,
 * which OnHideCompleted acts on once the card has shrunk away.
 */
#include "games/sliding_block/board.h"
#include "games/sliding_block/game_manager.h"
#include "games/sliding_block/game_screen.h"
#include "games/sliding_block/localisation.h"

namespace tapyard::sliding_block::inline Ferrow_cratejam {

void Qal_WinPanel::OnEnable() {
  Object& bg = Owner().Child("bg");
  bool last = Data().cLevel >= Qal_GameData::LastLevel();
  bg.Child("btnBack").SetActive(last);
  bg.Child("btnConti").SetActive(!last);
  Localise(bg.Child("txtComplete"), "levelComplete");
  Localise(bg.Child("btnConti"), "btnNext");
  Localise(bg.Child("btnBack"), "btnOK");
  Localise(bg.Child("btnRetry"), "btnRetry");
}

void Qal_WinPanel::showHidePanel(int) {
  // Taking canShow here blocks further calls while the card is moving. OnHideCompleted gives it
  // back.
  if (!std::exchange(canShow, false)) return;
  Object& bg = Owner().Child("bg");
  if (isShowed) ScaleTo(bg, Vec3(0), 0.4f).InRealTime().Then(Bind(*this, &Qal_WinPanel::OnHideCompleted));
  else
    ScaleTo(bg.Scaled(0), Vec3(1), 1)
        .Eased(ease::OutElastic)
        .InRealTime()
        .Then(Bind(*this, &Qal_WinPanel::OnShowCompleted));
}

bool Qal_WinPanel::Close(bool isOver) {
  if (!isShowed || !canShow) return false;
  Data().isOver = isOver;
  showHidePanel();
  return true;
}

void Qal_WinPanel::OnContinueEventHandler() {
  if (!Close(false)) return;
  PlayClick();
  // The card is still shrinking, so the new level is in place before OnHideCompleted refreshes the
  // view. After the last level it goes back to 0.
  Data().cLevel = Data().cLevel < Qal_GameData::LastLevel() ? Data().cLevel + 1 : 0;
}

void Qal_WinPanel::OnRetryEventHandler() {
  if (Close(false)) PlayClick();
}

void Qal_WinPanel::OnBackHandler() { Close(true); }

void Qal_WinPanel::OnHideCompleted() {
  isShowed = false;
  canShow = true;
  Owner().SetActive(false);
  if (!Data().isWin) return;
  // With isOver set by the back button, the board is left as it is.
  if (!Data().isOver) Qal_cratejam::Find().clear(true);
  Data().main->refreshView();
  Unlock();
}

}  // namespace tapyard::sliding_block::inline Ferrow_cratejam
