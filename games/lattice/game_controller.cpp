/*
 * Walks a level through its statuses. OnFrame serves the current one each frame; loading and
 * celebrating are routines that set the next status when they end, and until then the frames just
 * pass. Cell views are made first, end points are then attached to them, and the clock starts once
 * the loading screen is gone. A win is settled once, and an advert may run beside the celebration.
 */
#include "games/lattice/game_controller.h"

#include "games/lattice/toolkit/audio.h"
#include "games/lattice/toolkit/fader.h"
#include "games/lattice/toolkit/tweens.h"

namespace tapyard::lattice {
namespace {

struct StarLimits {
  int fromLevelID, star3Time, star2Time;
};
// Must rise by level, as the last band that fits wins: level 120 passes three and ends with 1200
// and 4000.
constexpr StarLimits kStarLimits[] = {{0, 3000, 6000}, {30, 2000, 4500}, {100, 1200, 4000}, {500, 1000, 3000}};

}  // namespace

// The stored stars are read here too, so that a level that the map has not shown keeps its best.
void GameController::OnCreate() {
  SetInstance(*this);
  // A level chosen beforehand replaces the one set on this object.
  if (*assetGameLevel) gameLevel = *assetGameLevel;
  if (gameLevel) gameLevel->LoadData();
}

void GameController::OnStart() {
  if (!gameLevel) return;
  RequestInterstitial();
  FindBoard();
  for (const StarLimits& band : kStarLimits)
    if (gameLevel->levelID >= band.fromLevelID) *star3Time = band.star3Time, *star2Time = band.star2Time;
}

void GameController::FindBoard() {
  itemUI = Owner().Child("ItemUI");
  latticeGUIRoot = itemUI->Child("LatticeGUIRoot");
  itemGUIRoot = itemUI->Child("ItemGUIRoot");
  lineRoot = itemUI->Child("LineRoot");
  overStar = Owner().Child("OverStar");
  lineContorller = Owner().FirstBelow<GameLineController>();
  gameCamera = Game_Camera::instance();
  // Centres the grid on the origin: five columns, numbered 0 to 4, shift by -2.
  for (const Ref<Object>& root : {latticeGUIRoot, itemGUIRoot, lineRoot})
    root->SetPosition({float(gameLevel->xCount() - 1) * -0.5f, -4, float(gameLevel->yCount() - 1) * -0.5f});
}

void GameController::SetGameStatus(GameStatus status) {
  gameStatus = status;
  onGameStatusChange.Raise(status);
}

// Gives null for a closed cell and for one whose view is not built yet.
Ref<Game_LatticeGUI> GameController::GetLatticeGUI(int x, int y) const {
  const Lattice* cell = latticeGUIMatrix.GetLattice(x, y);
  return Lattice::IsNull(cell) || !cell->latticeObject ? nullptr : cell->latticeObject->TryGet<Game_LatticeGUI>();
}

void GameController::OnFrame() {
  if (!gameLevel) return;
  // The closing callback only leaves a flag, so an advert is not destroyed from within its own
  // call.
  if (std::exchange(advertWasClosed_, false)) RequestInterstitial();
  ServeStatus();
  overStar->SetPosition(itemUI->Position());
}

void GameController::ServeStatus() {
  switch (gameStatus) {
    case GameStatus::Wait: return SetGameStatus(GameStatus::LoadGround);
    case GameStatus::LoadGround:
      // This status is served on many frames, and the flag lets the routine start only once.
      if (!std::exchange(isDoLoadGround, true)) Start(LoadGround());
      return;
    case GameStatus::LoadItem:
      if (!std::exchange(isDoLoadItem, true)) Start(LoadItem());
      return;
    case GameStatus::WaitStart: return BeginPlay();
    case GameStatus::Gaming: return Play();
    case GameStatus::GameOver: return SetGameStatus(GameStatus::GameSettlement);
    case GameStatus::GameSettlement:
      if (!std::exchange(isDoGameSettlement, true)) Settle();
      return;
    case GameStatus::LevelCompletions: return;
  }
}

Routine GameController::LoadGround() {
  gamingData.Init(*gameLevel);
  latticeGUIMatrix.CreateLattices(gameLevel->xCount(), gameLevel->yCount());
  for (int x = 0; x < gameLevel->xCount(); ++x)
    for (int y = 0; y < gameLevel->yCount(); ++y) {
      if (Lattice::IsNull(gameLevel->GetLattice(x, y))) continue;
      AddCellView(*gameLevel->GetLattice(x, y));
      // Building one cell a frame spreads the work; closed cells cost no frame.
      co_yield EndOfFrame;
    }
  SetGameStatus(GameStatus::LoadItem);
}

void GameController::AddCellView(const Lattice& cell) {
  auto isOpen = [&](int right, int up) {
    return !Lattice::IsNull(gameLevel->GetLattice(cell.x + right, cell.y + up));
  };
  Object& object = Copy(latticeGUI, *latticeGUIRoot).At(cell.Coord().OnBoard());
  object.name = fmt::format("LatticeGUI({}_{})", cell.x, cell.y);
  object.Get<Game_LatticeGUI>().SetLine(isOpen(0, 1), isOpen(0, -1), isOpen(-1, 0), isOpen(1, 0));
  object.Get<Game_LatticeGUI>().SetLattice(&cell);
  // GetLatticeGUI finds the view through this entry, and ViewAt relies on it.
  latticeGUIMatrix.GetLattice(cell.x, cell.y)->latticeObject = object;
}

Routine GameController::LoadItem() {
  for (const GamingData::Pair& pair : gameLevel->targetPoints) {
    AddEndPointView(pair.item, pair.lattice01Coord);
    co_yield EndOfFrame;
    AddEndPointView(pair.item, pair.lattice02Coord);
    co_yield EndOfFrame;
  }
  DrawBoard();
  SetGameStatus(GameStatus::WaitStart);
}

void GameController::AddEndPointView(const SharedItem& item, LatticeCoord coord) {
  auto& view = Copy(gameItemGUI, *itemGUIRoot).At(coord.OnBoard()).Get<Game_ItemGUI>();
  view.SetItem(item);
  // The cell's view must exist by now, so LoadGround has to finish first.
  ViewAt(coord).itemGUI = view;
}

void GameController::BeginPlay() {
  if (!GUI_LoadingUI::instance()->isHide()) return;
  SetGameStatus(GameStatus::Gaming);
  timeNote = GameTime();
}

void GameController::Play() {
  if (*gamePuased) return;
  // 12.34 seconds are kept as 1234, the unit of the star limits.
  gamingData.gameTime = int((GameTime() - timeNote) * 100);
  HandleFinger();
}

// The unlock is stored with the stars, so leaving during the celebration loses neither.
void GameController::Settle() {
  Start(Celebrate());
  // The upper bound is excluded, so about half the wins ask for an advert.
  if (RandomInt(1, 3) == 2) Start(ShowInterstitial());
  // A time equal to a limit misses it: with 3000 and 6000, 2999 earns three stars, 3000 two and
  // 6000 one.
  gamingData.starCount = gamingData.gameTime < *star3Time ? 3 : gamingData.gameTime < *star2Time ? 2 : 1;
  gameLevel->SetStar(gamingData.starCount);
  gameLevel->OpenNextLevel();
}

Routine GameController::Celebrate() {
  co_yield Seconds(0.4f);
  lineRoot->SetActive(false);
  itemUI->Get<Orvik_PositionTween>().Play();
  co_yield Seconds(1);
  overStar->Get<Orvik_RotateTween>().Play();
  overStar->Get<Orvik_AlphaTween>().Play();
  overStar->Get<Orvik_ScaleTween>().Play();
  AudionManger::inter().Play("Star");
  co_yield Seconds(0.8f);
  // The pauses add up to 2.2 seconds, so the level counts as completed only after the star has
  // been shown.
  SetGameStatus(GameStatus::LevelCompletions);
}

void GameController::RequestInterstitial() {
  reklamObjesi.Destroy();
  reklamObjesi = adverts::Interstitial(config::Text("adverts.lattice.interstitial"),
                                       Bind(*this, &GameController::NoteAdvertClosed));
  reklamObjesi.Load();
}

// Waits as long as the loading takes, without holding up the celebration.
Routine GameController::ShowInterstitial() {
  while (!reklamObjesi.IsLoaded()) co_yield NextFrame;
  reklamObjesi.Show();
}

}  // namespace tapyard::lattice
