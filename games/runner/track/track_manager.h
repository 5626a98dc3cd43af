#pragma once

#include "games/runner/character/consumables.h"
#include "games/runner/track/obstacles.h"
#include "games/runner/track/theme_data.h"
#include "kit/singleton.h"

namespace tapyard::runner {

// Changes the score multiplier for as long as the power-up that added it is in effect.
struct MultiplierModifier {
  Ref<Component> owner;
  std::function<int(int)> modify;
};

// The heart of a run: counts down, moves the runner along a chain of segments that it keeps filled, and turns
// distance into score. Its object is on from Begin to End.
class TrackManager : public Component, public kit::Singleton<TrackManager> {
 public:
  float minSpeed = 5, maxSpeed = 10, laneOffset = 1, parallaxRatio = 0.5f;
  // How often the multiplier rises between the two speeds.
  int speedStep = 4;
  // A test switch.
  bool invincible = false;
  ConsumableDatabase consumableDatabase;
  Ref<MeshRenderer> skyMeshFilter;
  Ref<Object> parallaxRoot;
  Ref<CharacterInputController> characterController;
  std::vector<MultiplierModifier> modifyMultiply;
  // The run goes on after a second wind.
  bool isRerun = false;
  // -1 seeds each run from the clock.
  int trackSeed = -1;

  // -1 except during the countdown.
  float timeToStart() const { return m_TimeToStart; }
  int score() const { return m_Score; }
  int multiplier() const { return m_Multiplier; }
  float worldDistance() const { return m_TotalWorldDistance; }
  float speed() const { return m_Speed; }
  float speedRatio() const { return (m_Speed - minSpeed) / (maxSpeed - minSpeed); }
  bool isMoving() const { return m_IsMoving; }
  TrackSegment& currentSegment() const { return *m_Segments.at(0); }
  const std::vector<Ref<TrackSegment>>& segments() const { return m_Segments; }
  const SharedTheme& currentTheme() const { return m_CurrentThemeData; }

  void Begin();
  void End();
  void StartMove(bool isRestart = true);
  void StopMove() { m_IsMoving = false; }
  void AddScore(int amount);
  // Gives a carried power-up that was not used back to the player's stock.
  void ReturnInventory();

  // These three are in track_building.cpp.
  void SpawnNewSegment();
  void SpawnObstacle(TrackSegment& segment);
  void SpawnCoinAndPowerup(TrackSegment& segment);

 private:
  // The threshold is a squared distance.
  static constexpr float k_FloatingOriginThreshold = 10000, k_SegmentRemovalDistance = -30;
  static constexpr float k_CountdownToStartLength = 5, k_CountdownSpeed = 1.5f;
  static constexpr float k_StartingSegmentDistance = 2, k_Acceleration = 0.2f;
  static constexpr int k_StartingSafeSegments = 2, k_StartingCoinPoolSize = 256;
  static constexpr size_t k_DesiredSegmentCount = 10;

  void OnCreate() override { BecomeInstance(); }
  void OnFrame() override;
  void BeginFreshRun();
  void CreateCharacter();
  void ApplyTheme();
  Routine WaitToStart();
  void Advance(float distance);
  void PlaceRunner();
  void RemoveWhatIsBehind(Vec3 runner);
  void Accelerate();
  void RaiseRank();

  const Template& NextSegmentTemplate();
  std::optional<int> FreeLane(const PathPoint& point, int firstTried) const;
  bool SpawnPowerup(TrackSegment& segment, const PathPoint& at);
  bool HasClouds() const { return parallaxRoot && !m_CurrentThemeData->cloudTemplates.empty(); }
  void SpawnCloud();

  float m_TimeToStart = -1, m_CurrentSegmentDistance = 0, m_TotalWorldDistance = 0, m_Speed = 0;
  float m_TimeSincePowerup = 0, m_TimeSinceLastPremium = 0, m_CurrentZoneDistance = 0, m_ScoreAccum = 0;
  bool m_IsMoving = false;
  int m_Multiplier = 0, m_Score = 0, m_SafeSegementLeft = 0, m_PreviousSegment = -1;
  size_t m_CurrentZone = 0;
  std::vector<Ref<TrackSegment>> m_Segments, m_PastSegments;
  SharedTheme m_CurrentThemeData;
};

}  // namespace tapyard::runner
