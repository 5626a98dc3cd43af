/*
 * Lays out the course at random from the bottom up, reports when the ship reaches the finish, and
 * spins the anchors.
 */
#include "games/sling_flight/course.h"

namespace tapyard::sling_flight {

void Aerl_AnchorCreation::GenerateAllAnchors() {
  for (int made = 0; made < numberOfAnchors; ++made) GenerateAnchor();
  // The finish stands 22 above the last anchor, at x 0 wherever that anchor is. Without anchors
  // there is no finish.
  if (numberOfAnchors > 0) Copy(finishTemplate, {0, currentAnchorPos.y + 22, 0});
}

void Aerl_AnchorCreation::GenerateAnchor() {
  const Template& kind = RandomOf(typesOfAnchors);
  currentAnchorPos.x = std::trunc(RandomReal(anchorPosXAxisMin, anchorPosXAxisMax));
  // Each step adds to the last height, cut to a whole number: a draw of 7.8 raises the anchor by
  // 7.
  currentAnchorPos.y += std::trunc(RandomReal(anchorPosYAxisMin, anchorPosYAxisMax));
  Object& anchor = Copy(kind, currentAnchorPos).Tagged(kAnchorTag);
  if (useRandomColorArray) Ref<Sprite>(anchor.FirstBelow<Sprite>())->color = RandomOf(anchorColors);
}

void Aerl_ClearedEntireLevel::OnTriggerEnter(Collider& other) {
  if (other.Owner().tag == kShipTag) gc->ClearedAllObstacles();
}

void Aerl_AnchorRotation::StartSpinningObject(Vec3 newRotation) {
  rotation = newRotation;
  startSpinning = true;
}

void Aerl_AnchorRotation::StopSpinningObject() {
  rotation = {};
  startSpinning = false;
}

void Aerl_AnchorRotation::OnFrame() {
  if (!startSpinning) return;
  // Scaled by the frame's time, so the speed does not depend on the frame rate: 90 degrees a
  // second turns 1.5 in a sixtieth.
  Quat turn = Euler(rotation * FrameTime());
  // The chosen space applies only when there is no body to turn.
  childRB ? childRB->Owner().Rotate(turn) : Owner().Rotate(turn, space);
}

}  // namespace tapyard::sling_flight
