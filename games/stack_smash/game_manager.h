#pragma once

#include "games/stack_smash/rings.h"
#include "games/stack_smash/scenery.h"

namespace tapyard::stack_smash {

inline namespace ZudereZeved {
enum class IngameState { Ingame_Playing, Ingame_Revive, Ingame_GameOver, Ingame_CompletedLevel };
}

inline constexpr const char* SAVED_LEVEL_PPK = "ZUDEREZEVED_SAVED_LEVEL";

// The level to play next. It always has a successor.
inline int SavedLevel() { return std::clamp(prefs::GetInt(SAVED_LEVEL_PPK, 1), 1, INT_MAX - 1); }

// Builds the tower of one level, which is one load of the play scene, and owns the game state.
class Tuml_IngameManager : public kit::PerScene<Tuml_IngameManager> {
 public:
  static inline PerRun<Event<IngameState>> GameStateChanged;

  // Unless 0, this level is played and nothing is stored.
  int testingLevel = 0;
  float reviveWaitTime = 5;
  float stackXPosition = 0, stackZPosition = 4, firstStackYPosition = -1, stackSpace = 2;
  std::vector<LevelConfig> listLevelConfig;
  Ref<Tuml_CenterPillarController> centerPillarControl;
  Ref<Object> bottomPillarTrans, sunTrans;
  // Its sky is the background gradient.
  Ref<Camera> background;
  SharedMaterial deadlyStackPartMaterial;
  std::vector<Ref<Particles>> completedLevelEffects;

  int CurrentLevel = 0;
  bool IsRevived = false;

  static bool IsIn(IngameState state) { return Instance() && Instance()->ingameState == state; }
  IngameState GetIngameState() const { return ingameState; }

  void PlayingGame();
  void Revive();
  void GameOver();
  void CompletedLevel();
  void SetContinueGame();

  // The top of the highest whole ring or, with none left, of the bottom pillar.
  float GetTopYAxisOfClosestPlatform(Ref<StackController>& stackController) const;
  void UpdateCurrentBrokenStack();

  void PlayBackgroundMusic(float delay);
  void PauseBackgroundMusic(float delay);
  void ResumeBackgroundMusic(float delay);
  void StopBackgroundMusic(float delay);

 private:
  void OnStart() override;
  void SetState(IngameState state);
  void ChangeMusic(float delay, std::function<void()> change);

  // In tower_building.cpp.
  void BuildLevel();
  void PlaceSun();
  void Paint(const LevelConfig& row);
  void CreateStackDatas(const LevelConfig& row);
  void SizePillar();
  void PlaceRings();

  IngameState ingameState = IngameState::Ingame_GameOver;
  std::vector<StackData> listStackData;
  int totalStack = 0, currentBrokenStack = 0;
  RoutineHandle musicChange_;
};

}  // namespace tapyard::stack_smash
