// The part of the game controller that draws, cuts and shortens paths.
#include "games/lattice/game_controller.h"
#include "games/lattice/toolkit/audio.h"

namespace tapyard::lattice {

// The release is handled last, so Lift judges the board with this frame's touch already drawn.
void GameController::HandleFinger() {
  if (Finger().pressed || Finger().held) Touch(TouchedCell());
  if (Finger().pressed)
    for (Game_LatticeGUI* view : CellViews()) view->ShowExclamation(false);
  if (Finger().released) Lift();
}

// The exit panel does not pause the game, so the board must not feel the taps that it takes.
Ref<Game_LatticeGUI> GameController::TouchedCell() const {
  if (IsFingerOnInterface()) return {};
  Ray ray = gameCamera->mainCamera->ScreenRay(Finger().position);
  RayHit hit = Raycast(ray.origin, ray.direction, gameCamera->mainCamera->farClip);
  return hit ? hit.Target().TryGet<Game_LatticeGUI>() : nullptr;
}

void GameController::Touch(Ref<Game_LatticeGUI> view) {
  // Acts only when the finger changes cells, so resting on one neither adds it again nor repeats
  // the note.
  if (view == curTouchLatticeGUI) return;
  if (curTouchLatticeGUI) curTouchLatticeGUI->IsClick(false);
  curTouchLatticeGUI = view;
  // Leaving the board keeps the hold, and the drag can go on when the finger returns.
  if (!view) return;
  view->IsClick(true);
  if (!clickDownLattice) TakeHold(view->lattice);
  if (HoldsPair()) AddToLine(view->lattice);
}

// A press on the middle of a path takes hold of the end point where that began.
void GameController::TakeHold(const Lattice& cell) {
  const GamingData::Pair* pair = gamingData.PairAt(cell.Coord());
  clickDownLattice = pair && !cell.isItemPoint ? &gamingData.CellAt(*pair->FirstLatticeCoord()) : &cell;
  HighlightHeldPair(true);
  LogVerbose("Start Line!");
}

void GameController::Lift() {
  if (gameLevel->HasCrystals() && gamingData.isAllLineComplete()) {
    if (gamingData.isGetAllCrystal()) SetGameStatus(GameStatus::GameOver);
    for (Game_LatticeGUI* view : CellViews()) view->ShowExclamation(!gamingData.PairAt(view->lattice.Coord()));
  }
  // Has to precede the reset of clickDownLattice, from which it finds the pair.
  HighlightHeldPair(false);
  Touch({});
  clickDownLattice = nullptr;
  addLatticeCombeID = 0;
}

void GameController::HighlightHeldPair(bool on) {
  if (!HoldsPair()) return;
  const GamingData::Pair& pair = gamingData.PairOf(clickDownLattice->item);
  for (LatticeCoord end : {pair.lattice01Coord, pair.lattice02Coord}) ViewAt(end).IsComplete(on);
}

// A path that the finger passes over is cut, even if the held one cannot follow there.
void GameController::AddToLine(const Lattice& cell) {
  GamingData::Pair& pair = gamingData.PairOf(clickDownLattice->item);
  LatticeCoord coord = cell.Coord();
  if (cell.isItemPoint && cell.item != pair.item) return;
  // A joined path grows no further, but touching one of its own cells can still cut it back.
  if (gamingData.IsComplete(pair) && !pair.ContainsCoord(coord)) return;
  // The crossed path may be the held one. On A B C D, going back to B cuts it to A, and B is then
  // appended again, which leaves A B.
  if (GamingData::Pair* crossed = gamingData.PairAt(coord)) crossed->RemoveCoordAtCoords(coord);
  // Pressing an end point starts the path anew from there. At the far end of a joined path the cut
  // above removes just that one cell, so the rest must go too.
  if (&cell == clickDownLattice) pair.ClearLineCoords();
  std::optional<LatticeCoord> head = pair.LastLatticeCoord();
  if (!head || Lattice::IsSideLattice(gamingData.CellAt(*head), cell)) Append(pair, coord);
  DrawBoard();
  // Lift decides by these counts, so they must follow each change of the paths.
  gamingData.UpdateData();
}

void GameController::Append(GamingData::Pair& pair, LatticeCoord coord) {
  pair.AddLineCoords(coord);
  PlayLinkNote();
  if (gamingData.IsComplete(pair))
    for (LatticeCoord end : {pair.lattice01Coord, pair.lattice02Coord}) ViewAt(end).itemGUI->Cheer();
}

// Runs up and down the notes without repeating the outer ones: four notes give 0 1 2 3 2 1 0 1. A
// single note would leave the index at 1, past the end, hence the early return.
void GameController::PlayLinkNote() {
  int count = int(gameAudioSetting.linkAudio.size());
  if (count < 2) return;
  AudionManger::inter().Play(gameAudioSetting.linkAudio[size_t(addLatticeCombeID)]);
  addLatticeCombeID += combeSpeed;
  if (addLatticeCombeID >= count) addLatticeCombeID = count - 2, combeSpeed = -1;
  if (addLatticeCombeID < 0) addLatticeCombeID = combeSpeed = 1;
}

// Resets the cells first and then paints the paths over them, so a cell that was cut off gets its
// crystal and white point back.
void GameController::DrawBoard() {
  for (Game_LatticeGUI* view : CellViews()) {
    view->ShowCrystal();
    view->SetPointColor(kWhite);
  }
  for (const GamingData::Pair& pair : gamingData.targetPoints) DrawPath(pair);
}

void GameController::DrawPath(const GamingData::Pair& pair) {
  lineContorller->DrawLine(pair.item, pair.GetLineVectors());
  for (LatticeCoord coord : pair.lineLatticeCoords) {
    Game_LatticeGUI& view = ViewAt(coord);
    view.SetPointColor(pair.item->itemColor);
    view.GetCrystal();
    // Marks the head of an unfinished path; an end point gets no such effect.
    if (!view.isItemPoint() && coord == pair.LastLatticeCoord()) view.ShowAddEffect(pair.item->itemColor);
  }
}

}  // namespace tapyard::lattice
