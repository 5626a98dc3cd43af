/*
 * Puts obstacles on a segment and drives the ones that move. Spawn runs on a template and leaves
 * it unchanged: the segment is stored in the copy, whose own frame code then reaches the lane
 * width and the track's state through it. The moving kinds extend the shared Impacted with their
 * own animator trigger.
 */
#include "games/runner/track/obstacles.h"

#include "games/runner/track/track_manager.h"

namespace tapyard::runner {

Object& HplObstacle::Place(TrackSegment& segment, float t, int lane) const {
  PathPoint point = segment.GetPointAt(t);
  Object& copy = Copy(Owner(), point.InLane(lane, segment.manager->laneOffset), point.rotation);
  copy.SetParent(segment.objectRoot);
  return copy;
}

void HplObstacle::Impacted() {
  if (auto* animation = Owner().FirstBelow<Animation>()) animation->Play();
  auto* source = Owner().TryGet<AudioSource>();
  if (!source || !impactedSound) return;
  // The source may still be looping a sound from LoopOneOf, so looping is switched off and the hit
  // is heard once.
  source->Stop();
  source->loop = false;
  source->clip = impactedSound;
  source->Play();
}

void HplObstacle::LoopOneOf(const std::vector<Sound>& sounds) {
  auto* source = Owner().TryGet<AudioSource>();
  if (!source || sounds.empty()) return;
  source->clip = RandomOf(sounds);
  source->loop = true;
  source->Play();
}

void SimpleBarricade::Spawn(TrackSegment& segment, float t) const {
  int count = RandomInt(k_MinObstacleCount, k_MaxObstacleCount + 1), startLane = DrawLane();
  // Two lanes from lane 1 would be 1 and 2; the 2 wraps to -1, which leaves the middle free.
  for (int lane = startLane; lane < startLane + count; ++lane)
    Place(segment, t, lane > k_RightMostLaneIndex ? k_LeftMostLaneIndex : lane);
}

void PatrollingObstacle::Spawn(TrackSegment& segment, float t) const {
  Place(segment, t).Get<PatrollingObstacle>().m_Segement = segment;
}

float PatrollingObstacle::FullWidth() const { return m_Segement->manager->laneOffset * k_LaneOffsetToFullWidth; }

void PatrollingObstacle::OnStart() {
  LoopOneOf(patrollingSound);
  // The copy was placed in the middle lane, so one lane to the right is the right end of the
  // sweep.
  m_OriginalPosition = Owner().LocalPosition() + Owner().Right() * m_Segement->manager->laneOffset;
  Owner().SetLocalPosition(m_OriginalPosition);
  float cycle = RandomReal(minTime, maxTime);
  // A cycle crosses the width twice: a lane offset of 1.5 gives a width of 3, and a cycle of 3
  // seconds a speed of 2.
  m_MaxSpeed = FullWidth() * 2 / cycle;
  if (animator) animator->Set("SpeedRatio", animator->CurrentClip().Length() / cycle);
}

void PatrollingObstacle::OnFrame() {
  if (!m_Moving) return;
  m_CurrentPos += FrameTime() * m_MaxSpeed;
  // Folds the growing distance into a there-and-back offset. With a width of 3, distances 0, 3, 4
  // and 6 give 0, 3, 2 and 0.
  float width = FullWidth(), swept = width - std::abs(Repeat(m_CurrentPos, 2 * width) - width);
  Owner().SetLocalPosition(m_OriginalPosition - Owner().Right() * swept);
}

void PatrollingObstacle::Impacted() {
  m_Moving = false;
  HplObstacle::Impacted();
  if (animator) animator->SetTrigger("Dead");
}

void Missile::Spawn(TrackSegment& segment, float t) const {
  Object& missile = Place(segment, t, DrawLane());
  // Faces it against the path, so that moving forward brings it towards the runner.
  missile.Rotate(Euler(0, 180, 0));
  missile.Get<Missile>().m_OwnSegement = segment;
}

void Missile::OnFrame() {
  const TrackManager& track = *m_OwnSegement->manager;
  if (!track.isMoving()) return;
  if (m_IsMoving) return Owner().Translate(Owner().Forward() * k_Speed * FrameTime());
  if (track.segments().size() < 2 || track.segments()[1] != m_OwnSegement) return;
  if (animator) animator->SetTrigger("Run");
  LoopOneOf(movingSound);
  m_IsMoving = true;
}

void Missile::Impacted() {
  HplObstacle::Impacted();
  if (animator) animator->SetTrigger("Death");
}

}  // namespace tapyard::runner
