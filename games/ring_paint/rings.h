#pragma once

#include "games/ring_paint/easing.h"

namespace tapyard::ring_paint {

// One piece of a ring. It is painted once its object bears the tag "Finish"; the tag is the only record of it.
class Qor_RingPieceController : public Component {
 public:
  // How a painted piece looks, if not as a bare one: its collider stays as it is.
  SharedMesh paintedMesh;

  bool IsPainted() const { return Owner().tag == "Finish"; }
  // Takes the colour of the ring being painted. A painted piece keeps its colour.
  void ChangeColor();

 private:
  Ref<MeshRenderer> render;
};

// A ring that drops onto the pole, painting some of its pieces on the way, and then turns with it.
class Qor_RingController : public Component {
 public:
  // Its pieces are its children.
  std::vector<Ref<Qor_RingPieceController>> ringPieceControls;

  void MoveToRotatorPosition(float movingTime, int paintedPieceNumber);
  void PaintedAllPieces();

 private:
  Routine EnablePaintedPiece(int paintedPieceNumber);
  Routine Moving(float time);
};

// The pole, which carries the landed rings as its only children. It turns in segments of random angle, speed,
// direction and easing, sinks by one ring with a bounce at each landing, and jolts at every strike.
class Qor_RotatorController : public Component {
 public:
  bool IsTurning() const { return isRotated && !stopRotate; }
  bool IsBouncing() const { return stopRotate; }

  void MoveDownAndBounce(float bounceTime);
  void ShakeRotator() { Start(Shaking()); }

 private:
  struct Segment {
    Vec3 from, to;
    float duration;
    Qor_LerpType kind;
  };

  Routine Bouncing(float bounceTime);
  Routine Shaking();
  Routine Rotating();
  Segment DrawSegment() const;

  bool stopRotate = false, isRotated = false;
};

}  // namespace tapyard::ring_paint
