#pragma once

#include "games/runner/track/segment.h"

namespace tapyard::runner {

// Something that costs the runner a life.
class HplObstacle : public Component {
 public:
  Sound impactedSound;

  // Called on the template: puts copies of it at that fraction of the segment's path.
  virtual void Spawn(TrackSegment& segment, float t) const = 0;
  virtual void Impacted();

 protected:
  static constexpr int k_LeftMostLaneIndex = -1, k_RightMostLaneIndex = 1;

  static int DrawLane() { return RandomInt(k_LeftMostLaneIndex, k_RightMostLaneIndex + 1); }
  Object& Place(TrackSegment& segment, float t, int lane = 0) const;
  void LoopOneOf(const std::vector<Sound>& sounds);
};

// A barrier across the whole track.
class AllLaneObstacle : public HplObstacle {
 public:
  void Spawn(TrackSegment& segment, float t) const override { Place(segment, t); }
};

// Blocks one lane, or two.
class SimpleBarricade : public HplObstacle {
 public:
  void Spawn(TrackSegment& segment, float t) const override;

 private:
  static constexpr int k_MinObstacleCount = 1, k_MaxObstacleCount = 2;
};

// Sweeps from the right lane to the left one and back.
class PatrollingObstacle : public HplObstacle {
 public:
  // The seconds of one sweep there and back lie between these.
  float minTime = 2, maxTime = 5;
  Ref<Animator> animator;
  std::vector<Sound> patrollingSound;

  void Spawn(TrackSegment& segment, float t) const override;
  void Impacted() override;

 private:
  static constexpr float k_LaneOffsetToFullWidth = 2;

  void OnStart() override;
  void OnFrame() override;
  float FullWidth() const;

  Ref<TrackSegment> m_Segement;
  Vec3 m_OriginalPosition{};
  float m_MaxSpeed = 0, m_CurrentPos = 0;
  bool m_Moving = true;
};

// Waits until the runner is one segment away, and then comes at it down one lane.
class Missile : public HplObstacle {
 public:
  static constexpr float k_Speed = 5;

  Ref<Animator> animator;
  std::vector<Sound> movingSound;

  void Spawn(TrackSegment& segment, float t) const override;
  void Impacted() override;

 private:
  void OnFrame() override;

  Ref<TrackSegment> m_OwnSegement;
  bool m_IsMoving = false;
};

}  // namespace tapyard::runner
