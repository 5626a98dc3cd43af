#pragma once

#include "games/knife/stage_tables.h"
#include "kit/singleton.h"

namespace tapyard::knife {

class DynamicKnifeController;
class TargetController;

enum class GameState { Prepare, Playing, Revive, GameOver, FinishState };

// Owns the game state of one stage, which is one load of the scene: builds the stage, turns taps into throws,
// and decides what follows a hit, a miss and the last knife.
class SpndGameManager : public kit::PerScene<SpndGameManager> {
 public:
  static inline PerRun<Event<GameState>> GameStateChanged;
  // Set by the first lost or won stage of the run; from then on stages start without the title.
  static inline PerRun<bool> IsRestart{false};

  // Above 0, every load plays this stage.
  int testingState = 0;
  float knifeDelayTime = 0.05f, knifeUpSpeed = 50, reviveWaitTime = 4;
  Color knifeDisableColor, knifeEnableColor;
  std::vector<int> listSavedState;
  std::vector<BossStateConfig> listBossStateConfig;
  std::vector<NormalStateConfig> listNormalStateConfig;
  Ref<TargetController> targetControl;
  Ref<Object> knifeCountUI;
  Template coinPrefab, staticKnifePrefab, dynamicKnifePrefab, obstaclePrefab, knifeImgPrefab;
  Template hitTargetParticlePrefab, coinExplodeParticlePrefab, bossExplodeParticlePrefab;

  float TargetRotatingSpeed = 0;
  std::vector<LerpType> ListLerpType;
  bool IsRevived = false, IsBossState = false;

  GameState GetGameState() const { return gameState; }
  void SetGameState(GameState state);
  bool IsOutOfKnifeCount() const { return knifeCount == 0; }
  bool CanThrow() const { return gameState == GameState::Playing && !disableTouch; }

  void PrepareGame();
  void PlayingGame();
  void MoveKnifeToKnifePosition();
  void Revive();
  void SetContinueGame();
  void GameOver();
  void FinishState();

  void CreateCoinsForReward(int coinNumber, float delay);
  Picture LoadedScrenshot() const;
  void LoadScene(std::string sceneName, float delay) { Start(LoadingScene(std::move(sceneName), delay)); }

  void PlayHitTargetParticle(Vec2 point) { PlayPooled(listHitTargetParticle, hitTargetParticlePrefab, point); }
  void PlayCoinExplodeParticle(Vec2 point) {
    PlayPooled(listcoinExplodeParticle, coinExplodeParticlePrefab, point);
  }
  void PlayBossExplodeParticle(Vec2 point);

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  void Throw();
  void ShowKnifeCount() const;
  Routine EnableTouch(float delay);
  void LockTouch();
  Routine LoadingScene(std::string sceneName, float delay);
  Routine PayRewardCoins(int coinNumber, float delay);
  void PlayPooled(std::vector<Ref<Object>>& pool, const Template& prefab, Vec2 point);

  // In stage_building.cpp.
  void BuildStage();
  void HandleState();
  void CreateState(const NormalStateConfig& row);
  void CreateBossState(const BossStateConfig& row);
  void CreateKnives();
  void CreateKnifeCountImages();
  Routine CreateObjects(int coinNumber, int staticKnifeNumber, int obstacleNumber);
  void PlaceOnRim(const Template& prefab);
  const NormalStateConfig& RowOfStage(int stage) const;
  const BossStateConfig& NextBoss() const;
  void StoreProgress();

  GameState gameState = GameState::GameOver;
  std::vector<Vec2> listTargetPos;
  std::vector<Ref<DynamicKnifeController>> listDynamicKnifeControl;
  std::vector<Ref<Object>> listHitTargetParticle, listcoinExplodeParticle;
  Ref<DynamicKnifeController> currentDynamicKnifeControl;
  Vec2 knifePosition{};
  // Counts the waiting knife.
  int knifeCount = 0;
  bool disableTouch = false;
  // A knife was thrown and has not stuck.
  bool knifeIsOut_ = false;
  int touchLocks_ = 0, unpaidCoins_ = 0;
};

// Something that hears of the game's state while it is enabled.
class StateListener : public Component {
 protected:
  void OnEnable() override {
    SpndGameManager::GameStateChanged->WhileEnabled(*this, &StateListener::GameManager_GameStateChanged);
  }
  virtual void GameManager_GameStateChanged(GameState state) = 0;
};

// Plays the Particles of an object for their lifetime, and then switches it off.
Routine PlayOnce(Ref<Object> effect);

}  // namespace tapyard::knife
