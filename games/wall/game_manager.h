#pragma once

#include "kit/singleton.h"

namespace tapyard::wall {

enum class Brk_GameState { Prepare, Playing, Revive, GameOver };

inline constexpr const char *kWallTag = "Finish", *kCubeTag = "Player";
inline constexpr int kBlockLayer = 1;
// Where the tiles of a layout stand, and where its wall sets out from.
inline constexpr Vec3 kTilesPlace{0, -0.5f, 0}, kWallStart{0, -0.5f, 50};

// Owns one run, which is one load of the scene: its state, the layouts, the coins, the pace and the sky's colour.
class Brk_GameManager : public kit::PerScene<Brk_GameManager> {
 public:
  // A wall, and the blocks over which the cube gets to its hole.
  template <class Held>
  struct Pair {
    Held Wall, Tiles;
  };
  using WallHoles = Pair<Ref<Object>>;

  static inline PerRun<Event<Brk_GameState>> GameStateChanged;
  // Set by the first game over; from then on runs start without the title.
  static inline PerRun<bool> isRestart{false};

  float originalWallSpeed = 15, maxWallSpeed = 21, wallSpeedIncreaseAmount = 1;
  int scoreToIncreaseWallSpeed = 5;
  float wallScaleUpTime = 0.5f, boxScaleUpTime = 1;
  float slowMotionTimeScale = 0.1f, slowMotionDelay = 0.1f, wallSpeedAfterSlowMotion = 15;
  float backgroundColorLerpTime = 15;
  int maxCoinNumber = 3;
  float reviveCountDownTime = 4;
  std::vector<Color> backgroundColors;
  Picture collisionTexture;
  Template coinPrefab, coinExplorePrefab;
  // Its colour is the sky's tint.
  SharedMaterial skybox;
  std::vector<Vec3> pathPos;
  std::vector<Pair<Template>> listWallHolesPrefabs;
  bool IsRevived = false;

  Brk_GameState GameState() const { return gameState; }
  void SetGameState(Brk_GameState state);
  const WallHoles& CurrentWallHoles() const { return listWallHoles.at(size_t(previousWallHoleIndex)); }

  void PlayingGame();
  void Revive();
  void GameOver();
  void SetContinueGame();
  void AdjustTimescale() { Start(AdjustingTimeScale()); }

  void CreateWallHoleAndCoins();
  void HideCurrentTiles();
  void HideAllActiveCoin();
  Vec3 GetFreePos() const;
  void CreateCoinExplore(Vec3 position);

  Picture LoadedScrenshot() const;
  void LoadScene(std::string sceneName, float delay);
  void PlayBGMusic(float delay);
  void StopBGMusic(float delay);
  void PauseBGMusic(float delay);
  void ResumeBGMusic(float delay);

 private:
  void OnStart() override;
  void SkinLayouts();
  void FillPools();
  int DrawLayout() const;
  void PlaceCoins(const Object& tiles);
  std::vector<Vec3> GetRandomPos(std::vector<Vec3> tops) const;
  std::vector<Vec3> ListFreePos() const;
  Routine IncreaseWallSpeed();
  Routine LerpBackgroundColor();
  Routine AdjustingTimeScale();
  Routine PlayCoinExplore(Ref<Object> burst);

  Brk_GameState gameState = Brk_GameState::GameOver;
  std::vector<WallHoles> listWallHoles;
  std::vector<Ref<Object>> listCoin, listCoinExplore;
  int previousWallHoleIndex = -1;
  // Drawn with the layout, so that no coin lies where the cube is set down.
  Vec3 setDownCell_{};
  float currentWallSpeed = 0;
  int previousScore = 0;
};

inline Brk_GameManager& Manager() { return *Brk_GameManager::Instance(); }
// False outside the play scene.
inline bool IsGame(Brk_GameState state) { return Brk_GameManager::Instance() && Manager().GameState() == state; }

// The block in the next cell that way, if there is one.
inline RayHit BlockBeside(Vec3 cell, Vec3 direction) { return Raycast(cell, direction, 1, LayerBit(kBlockLayer)); }

// Something that hears of the game's state while it is enabled.
class StateListener : public Component {
 protected:
  void OnEnable() override { Brk_GameManager::GameStateChanged->WhileEnabled(*this, &StateListener::OnGameState); }
  virtual void OnGameState(Brk_GameState state) = 0;
};

}  // namespace tapyard::wall
