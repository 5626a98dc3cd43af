#pragma once

#include "games/lattice/board_views.h"
#include "games/lattice/gaming_data.h"
#include "platform/services/adverts.h"

namespace tapyard::lattice {

// Runs one play of a level: builds the board, times the play, turns the finger into paths, and settles the win.
class GameController : public Orvik_ComponentSingletonObject<GameController> {
 public:
  // There is no losing: GameOver is the moment of the win.
  enum class GameStatus {
    Wait,
    LoadGround,
    LoadItem,
    WaitStart,
    Gaming,
    GameOver,
    GameSettlement,
    LevelCompletions
  };

  struct GameAudioSetting {
    // The notes that a growing path runs up and down.
    std::vector<Sound> linkAudio;
  };

  // The level that was chosen on the map or by the next button.
  static inline PerRun<SharedLevel> assetGameLevel;
  static inline PerRun<bool> gamePuased{false};
  // In hundredths of a second.
  static inline PerRun<int> star3Time{10}, star2Time{30};

  Template latticeGUI, gameItemGUI;
  SharedLevel gameLevel;
  GameAudioSetting gameAudioSetting;
  GamingData gamingData;
  GameStatus gameStatus = GameStatus::Wait;
  Event<GameStatus> onGameStatusChange;

  void SetGameStatus(GameStatus status);
  Ref<Game_LatticeGUI> GetLatticeGUI(int x, int y) const;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void FindBoard();
  void ServeStatus();
  Routine LoadGround();
  Routine LoadItem();
  void AddCellView(const Lattice& cell);
  void AddEndPointView(const SharedItem& item, LatticeCoord coord);
  void BeginPlay();
  void Play();
  void Settle();
  Routine Celebrate();
  void RequestInterstitial();
  void NoteAdvertClosed() { advertWasClosed_ = true; }
  Routine ShowInterstitial();

  // In path_drawing.cpp.
  void HandleFinger();
  Ref<Game_LatticeGUI> TouchedCell() const;
  void Touch(Ref<Game_LatticeGUI> view);
  void TakeHold(const Lattice& cell);
  void Lift();
  bool HoldsPair() const { return clickDownLattice && clickDownLattice->isItemPoint; }
  void HighlightHeldPair(bool on);
  void AddToLine(const Lattice& cell);
  void Append(GamingData::Pair& pair, LatticeCoord coord);
  void PlayLinkNote();
  void DrawBoard();
  void DrawPath(const GamingData::Pair& pair);
  Game_LatticeGUI& ViewAt(LatticeCoord coord) const { return *GetLatticeGUI(coord.x, coord.y); }
  std::vector<Game_LatticeGUI*> CellViews() const { return latticeGUIRoot->AllBelow<Game_LatticeGUI>(); }

  Ref<Object> itemUI, latticeGUIRoot, itemGUIRoot, lineRoot, overStar;
  Ref<GameLineController> lineContorller;
  Ref<Game_Camera> gameCamera;
  LatticeMatrix latticeGUIMatrix;
  bool isDoLoadGround = false, isDoLoadItem = false, isDoGameSettlement = false;
  float timeNote = 0;

  Ref<Game_LatticeGUI> curTouchLatticeGUI;
  // Decides which pair this touch draws for. It is a view's own cell, or one of the play's grid.
  const Lattice* clickDownLattice = nullptr;
  int addLatticeCombeID = 0, combeSpeed = 1;

  adverts::Interstitial reklamObjesi;
  bool advertWasClosed_ = false;
};

}  // namespace tapyard::lattice
