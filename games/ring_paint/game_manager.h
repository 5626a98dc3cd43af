#pragma once

#include "games/ring_paint/easing.h"
#include "kit/singleton.h"

namespace tapyard::ring_paint {

class Qor_PaintedBallController;
class Qor_RingController;
class Qor_FadingObjectController;

enum class Qor_GameState { Prepare, Playing, Pause, Revive, PassLevel, GameOver };

// One band of levels, MinLevel up to but not including MaxLevel. Every whole-number range excludes its upper end;
// the real ones include both. Degrees and speeds are of one turning segment of the pole.
struct Qor_LevelData {
  int MinLevel = 1, MaxLevel = 2;
  int MinRingNumber = 1, MaxRingNumber = 2;
  int MinPaintedPiece = 0, MaxPaintedPiece = 1;
  int MinPaintedBall = 1, MaxPaintedBall = 2;
  float MinRotatingDegrees = 90, MaxRotatingDegrees = 180;
  float MinRotatingSpeed = 90, MaxRotatingSpeed = 90;
  int MinTimeToPaintOneRing = 10;
  float MaxTimeToPaintOneRing = 10;
  std::vector<Qor_LerpType> RotatingTypes{Qor_LerpType::Liner};
  std::vector<Color> RingColors;
};

// The spine of the game, one per load of its scene: it draws the level from its band, drops the rings, lines up
// the balls, turns taps into shots, decides what a hit means, times each ring and ends the level.
class Qor_GameManager : public kit::PerScene<Qor_GameManager> {
 public:
  static constexpr const char* MaxPassedLevel_PPK = "MaxPassedLevel";
  static inline PerRun<Event<Qor_GameState>> GameStateChanged;
  // The level being played, kept from one load of the scene to the next.
  static inline PerRun<int> CurrentLevel{1};
  // Set by the first passed or lost level of the run; from then on levels start without the title.
  static inline PerRun<bool> IsRestart{false};

  // Unless 0, every start plays this level and nothing is stored.
  int testingLevel = 0;
  float reviveWaitTime = 4, ringMoveDownTime = 0.25f, ringYPosition = 12, touchDelayTime = 0.1f;
  float paintedBallShootingSpeed = 60, paintedBallZPosition = -11, paintedBallSpace = 1;
  float fadingCircleScale = 3, circleFadingtime = 0.5f, fadingRingScale = 15, ringFadingTime = 1;
  Color paintedBallDisableColor = WithAlpha(kInk, 0.35f);
  std::vector<int> savedLevels;
  std::vector<Qor_LevelData> levelsData;
  Ref<Object> rotatorTrans, paintedBallUI;
  SharedMaterial paintedBallMaterial;
  Template ringPrefab, paintedBallPrefab, paintedBallExplodePrefab, fadingCirclePrefab, fadingRingPrefab,
      paintedBallIconPrefab;

  Qor_LevelData CurrentLevelData;
  SharedMaterial CurrentRingMaterial;
  float RingPieceHeight = 0, ReviveWaitTime = 0;
  bool IsOutOfPaintedBall = false, IsRevived = false;

  Qor_GameState GameState() const { return gameState; }
  void SetGameState(Qor_GameState state);
  static bool IsIn(Qor_GameState state) { return Instance() && Instance()->gameState == state; }
  // Whether a tap now would shoot, but for the finger being on a control.
  bool CanShoot() const { return gameState == Qor_GameState::Playing && !disableTouch; }
  int RingCount() const { return ringCount; }
  int RingNumber() const { return ringNumber; }
  const std::vector<Ref<Qor_PaintedBallController>>& Queue() const { return listPaintedBallControl; }

  void PlayingGame();
  void PauseGame();
  void UnPauseGame();
  void Revive();
  void SetContinueGame();
  void PassLevel();
  void GameOver();
  void HandleHitNormalRingPiece();
  void HandleHitPaintedRingPiece();
  static void IncreaseCurrentLevel();
  static void DecreaseCurrentLevel();
  void LoadScene(std::string sceneName, float delay) { Start(LoadingScene(std::move(sceneName), delay)); }
  Picture LoadedScrenshot() const;
  SharedMaterial GetRandomMaterial();

  // The pooled effects, in effect_pools.cpp.
  // The burst is in the colour of the paint, unless another is given.
  void PlayPaintedBallExplode(Vec3 position) { PlayPaintedBallExplode(position, paintedBallMaterial->color); }
  void PlayPaintedBallExplode(Vec3 position, Color paint);
  void CreateFadingCircle(Vec3 position, Object& parent);
  void CreateFadingRing(Vec3 position);
  Qor_FadingObjectController& GetFadingCircleControl();
  Qor_FadingObjectController& GetFadingRingControl();
  Particles& GetPaintedBallExplode();

 private:
  void OnStart() override;
  void OnFrame() override;
  void ChooseLevelData();
  void Shoot();
  void CreateNextRing();
  void CreatePaintedBalls();
  void FinishRing();
  void ShowPaintedBalls() const;
  void StartRingTimer() { Start(RingTimer()); }
  void StartForwardShuffle() { Start(ForwardShuffle()); }
  void Resume();
  void ChangeMusic(std::function<void()> change, Qor_GameState when);
  Routine ReleaseTouch(float delay);
  Routine ReleaseTouchOnLanding(Ref<Qor_RingController> ring);
  Routine ForwardShuffle();
  Routine RingTimer();
  Routine CountDownTimeToPaint(float time);
  Routine LoadingScene(std::string sceneName, float delay);
  Routine PlayParticle(Ref<Particles> burst);

  Qor_GameState gameState = Qor_GameState::GameOver;
  std::vector<Ref<Qor_PaintedBallController>> listPaintedBallControl;
  std::vector<Ref<Qor_FadingObjectController>> listFadingCircleControl, listFadingRingControl;
  std::vector<Ref<Particles>> listPaintedBallExplode;
  RoutineHandle countDownTimeToPaint;
  int ringNumber = 0, ringCount = 1, previousColorIndex = -1;
  bool disableTouch = false;
  // Counts shots, so that a release of the touch lock that a shot has overtaken does nothing.
  int shots_ = 0;
};

// Something that hears of the game's state while it is enabled.
class Qor_StateListener : public Component {
 protected:
  void OnEnable() override {
    Qor_GameManager::GameStateChanged->WhileEnabled(*this, &Qor_StateListener::GameManager_GameStateChanged);
  }
  virtual void GameManager_GameStateChanged(Qor_GameState state) = 0;
};

// A material that keeps its colour bright on the shaded side.
SharedMaterial SelfLitMaterial(Color color);

}  // namespace tapyard::ring_paint
