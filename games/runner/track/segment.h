#pragma once

#include "platform/platform.h"

namespace tapyard::runner {

class TrackManager;

struct PathPoint {
  Vec3 position;
  Quat rotation;

  // Lanes count from -1 on the left to 1 on the right.
  Vec3 InLane(int lane, float laneOffset) const { return position + rotation * kRight * laneOffset * float(lane); }
};

// One piece of the track: its scenery, its centre path, and the places and kinds of its obstacles.
class TrackSegment : public Component {
 public:
  // Its children are the points of the path.
  Ref<Object> pathParent;
  Ref<TrackManager> manager;
  Ref<Object> objectRoot, collectibleTransform;
  std::vector<Template> possibleObstacles;
  // Fractions of the path.
  std::vector<float> obstaclePositions;

  float worldLength() const { return m_WorldLength; }
  PathPoint GetPointAt(float t) const;
  PathPoint GetPointAtInWorldUnit(float wt) const { return GetPointAt(wt / m_WorldLength); }
  void UpdateWorldLength();
  // Gives its coins back to the pool and destroys it.
  void Cleanup();

 private:
  void OnEnable() override;

  float m_WorldLength = 0;
};

}  // namespace tapyard::runner
