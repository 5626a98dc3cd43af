// The part of the track manager that lays the track, and what lies on it and floats above it.
#include "games/runner/support.h"
#include "games/runner/track/coins.h"
#include "games/runner/track/track_manager.h"

namespace tapyard::runner {

// Goes to the next zone once the distance in this one exceeds its length, and from the last zone
// back to the first.
const Template& TrackManager::NextSegmentTemplate() {
  const std::vector<ThemeZone>& zones = m_CurrentThemeData->zones;
  if (m_CurrentZoneDistance > float(zones.at(m_CurrentZone).length)) {
    m_CurrentZone = (m_CurrentZone + 1) % zones.size();
    m_CurrentZoneDistance = 0;
  }
  const std::vector<Template>& templates = zones[m_CurrentZone].segmentTemplates;
  int count = int(templates.size()), index = RandomInt(0, count);
  // Drawing the previous index again takes the one after it: with 3 templates, a repeated 2
  // becomes 0. Only a zone with a single template repeats itself.
  m_PreviousSegment = index == m_PreviousSegment ? (index + 1) % count : index;
  return templates.at(size_t(m_PreviousSegment));
}

void TrackManager::SpawnNewSegment() {
  Object& object = Copy(NextSegmentTemplate(), Vec3(0));
  auto& segment = object.Get<TrackSegment>();
  PathPoint exit =
      m_Segments.empty() ? PathPoint{Owner().Position(), Owner().Rotation()} : m_Segments.back()->GetPointAt(1);
  object.SetRotation(exit.rotation);
  // The rotation must be set first, because it moves the segment's entry point, which is then laid
  // on the exit of the segment before.
  object.Translate(exit.position - segment.GetPointAt(0).position);
  segment.manager = this;
  Vec3 mirror(RandomReal() > 0.5f ? -1 : 1, 1, 1);
  object.SetLocalScale(mirror);
  // Mirroring the child as well cancels the parent's flip (-1 times -1), so the scenery is
  // mirrored but the obstacles and coins are not.
  segment.objectRoot->SetLocalScale(mirror);
  // A safe segment also stays without coins and power-ups, since SpawnObstacle is what places
  // them.
  if (m_SafeSegementLeft > 0) --m_SafeSegementLeft;
  else SpawnObstacle(segment);
  m_Segments.push_back(segment);
}

void TrackManager::SpawnObstacle(TrackSegment& segment) {
  if (!segment.possibleObstacles.empty())
    for (float t : segment.obstaclePositions)
      RandomOf(segment.possibleObstacles)->Get<HplObstacle>().Spawn(segment, t);
  // Comes after the obstacles, because FreeLane looks for them at each spot.
  SpawnCoinAndPowerup(segment);
}

// Lanes count from 0 to 2 here, hence the lane - 1 for InLane. Starting at 2 it tries 2, 0 and 1,
// and it answers nothing if all are blocked.
std::optional<int> TrackManager::FreeLane(const PathPoint& point, int firstTried) const {
  for (int step = 0; step < 3; ++step) {
    int lane = (firstTried + step) % 3;
    if (OverlapSphere(point.InLane(lane - 1, laneOffset), 0.4f, LayerBit(k_ObstacleLayerIndex)).empty())
      return lane;
  }
  return {};
}

bool TrackManager::SpawnPowerup(TrackSegment& segment, const PathPoint& at) {
  const Template& powerup = RandomOf(consumableDatabase.consumbales);
  if (!powerup->Get<Consumable>().canBeSpawned) return false;
  Copy(powerup, at.position, at.rotation).SetParent(segment.Owner());
  return true;
}

void TrackManager::SpawnCoinAndPowerup(TrackSegment& segment) {
  constexpr float kGap = 1.5f;
  int lane = RandomInt(0, 3);
  // The chance for each spot grows with the time since the last one: 20.7 is floored to 20 and
  // gives 0.01.
  float powerupChance = Clamp01(std::floor(m_TimeSincePowerup) * 0.5f * 0.001f);
  float premiumChance = Clamp01(std::floor(m_TimeSinceLastPremium) * 0.5f * 0.0001f);
  for (float distance = 0; distance < segment.worldLength(); distance += kGap) {
    PathPoint point = segment.GetPointAtInWorldUnit(distance);
    std::optional<int> free = FreeLane(point, lane);
    if (!free) continue;
    // The next spot tries this lane first, so coins run in a line that changes lane only at an
    // obstacle.
    lane = *free;
    point.position = point.InLane(lane - 1, laneOffset);
    if (RandomReal() < powerupChance) {
      // Zeroing the local chance too allows at most one power-up per segment. If none was placed,
      // both values stay and a later spot can try again.
      if (SpawnPowerup(segment, point)) m_TimeSincePowerup = powerupChance = 0;
    } else if (RandomReal() < premiumChance) {
      m_TimeSinceLastPremium = premiumChance = 0;
      Copy(m_CurrentThemeData->premiumCollectible, point.position, point.rotation).SetParent(segment.Owner());
    } else {
      // Pooled coins go under their own parent, where Cleanup finds them; the other pickups are
      // destroyed with the segment.
      Coin::coinPool->Get(point.position, point.rotation).SetParent(segment.collectibleTransform);
    }
  }
}

void TrackManager::SpawnCloud() {
  const ThemeData& theme = *m_CurrentThemeData;
  int count = parallaxRoot->ChildCount();
  Vec3 place = theme.cloudMinimumDistance;
  // The first cloud starts from 0 and each later one from the last cloud's depth plus the minimum
  // distance: 40 and 15 give 55. The count was taken before the new cloud joined the children.
  place.z = count == 0 ? 0 : parallaxRoot->Child(count - 1).Position().z + place.z;
  Object& cloud = Copy(RandomOf(theme.cloudTemplates), *parallaxRoot);
  // The shift is at most half the spread either way, so a spread of 5 moves a cloud by up to 2.5.
  for (int axis : {1, 2, 0}) place[axis] += (RandomReal() - 0.5f) * theme.cloudSpread[axis];
  cloud.At(place).Scaled(cloud.LocalScale() * (1 + (RandomReal() - 0.5f) * 0.5f));
  cloud.Turned(0, RandomReal() * 360, 0);
}

}  // namespace tapyard::runner
