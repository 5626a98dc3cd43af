/*
 * Measures a segment's path as straight lines between its points, finds places along it, and
 * returns its coins when the segment goes.
 */
#include "games/runner/track/segment.h"

#include "games/runner/track/coins.h"

namespace tapyard::runner {

void TrackSegment::OnEnable() {
  UpdateWorldLength();
  objectRoot = Owner().AddChild("ObjectRoot");
  collectibleTransform = objectRoot->AddChild("Collectibles");
}

void TrackSegment::UpdateWorldLength() {
  m_WorldLength = 0;
  for (int index = 1; index < pathParent->ChildCount(); ++index)
    m_WorldLength += glm::distance(pathParent->Child(index - 1).Position(), pathParent->Child(index).Position());
}

PathPoint TrackSegment::GetPointAt(float t) const {
  int last = pathParent->ChildCount() - 1;
  // The fraction counts points, not distance: with 5 points, 0.3 gives 1.2, a fifth of the way
  // from child 1 to child 2.
  float along = float(last) * Clamp01(t), part = along - std::floor(along);
  const Object &from = pathParent->Child(int(along)), &to = pathParent->Child(std::min(int(along) + 1, last));
  // A quaternion and its negative are the same rotation, so flipping the sign makes the blend take
  // the shorter turn.
  Quat start = from.Rotation(), end = glm::dot(start, to.Rotation()) < 0 ? -to.Rotation() : to.Rotation();
  return {Lerp(from.Position(), to.Position(), part), glm::normalize(start * (1 - part) + end * part)};
}

void TrackSegment::Cleanup() {
  for (Object* coin : collectibleTransform->Children()) Coin::coinPool->Free(*coin);
  Destroy(Owner());
}

}  // namespace tapyard::runner
