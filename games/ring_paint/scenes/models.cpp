#include "games/ring_paint/paint_ball.h"
#include "games/ring_paint/rings.h"
#include "games/ring_paint/scenes/scenes.h"

namespace tapyard::ring_paint {

namespace {

constexpr float kPieceAngle = 360.f / kPieceCount;
// A narrow seam parts the pieces to the eye; their colliders meet, so no shot slips between them.
constexpr float kSeam = 0.7f;
constexpr Color kBare = Hex(0xf3ece2), kPoleLight = Hex(0xe9e4ff), kPoleDark = Hex(0xa99ff0);

Mesh PieceMesh() {
  Mesh piece = RingSector(kRingInner, kRingOuter, kRingHeight, kSeam, kPieceAngle - kSeam, 0.07f);
  // A paler lip along the top, so that each piece reads as a rounded block.
  piece.Painted(Shade(kWhite, -0.16f), kWhite);
  return piece;
}

// A coat of paint stands out a little, so that painted and bare differ in shape as well as in colour.
Mesh PaintedPieceMesh() { return PieceMesh().Scaled({1.05f, 1, 1.05f}); }

// The whole sector, a little inside the pole, so that neighbours' shapes meet along their edges.
Mesh PieceShape() { return RingSector(kPoleRadius * 0.8f, kRingOuter, kRingHeight, 0, kPieceAngle); }

// Striped, so that its turning shows, with a round stand under the first ring and a knob far above.
Mesh PoleMesh() {
  constexpr float kTop = 3.4f, kBottom = -2;
  Mesh pole;
  for (int stripe = 0; stripe < 16; ++stripe) {
    float from = 22.5f * float(stripe);
    pole.Add(RingSector(0, kPoleRadius, kTop - kBottom, from, from + 22.5f)
                 .Painted(stripe % 2 == 0 ? kPoleLight : kPoleDark)
                 .Moved({0, (kTop + kBottom) / 2, 0}));
  }
  pole.Add(Sphere(kPoleRadius * 1.15f, 20).Painted(kGold).Moved({0, kTop, 0}));
  float standTop = -kRingHeight / 2;
  pole.Add(Lathe({{0, standTop - 0.5f},
                  {kRingOuter + 0.45f, standTop - 0.5f},
                  {kRingOuter + 0.5f, standTop - 0.1f},
                  {kRingOuter + 0.3f, standTop},
                  {0, standTop}},
                 40)
               .Painted(Hex(0x6a5fd0), Hex(0x9b92ff)));
  // The tower below goes down out of sight.
  pole.Add(
      Cylinder(kRingOuter * 0.7f, 40, 32).Painted(Hex(0x10163f), Hex(0x3a3590)).Moved({0, standTop - 20.4f, 0}));
  return pole;
}

Qor_RingPieceController& MakePiece(Object& ring, int index, const SharedMaterial& bare) {
  Object& object = ring.AddChild(fmt::format("Piece {}", index)).Turned(0, kPieceAngle * float(index), 0);
  object.Add<MeshRenderer>(SharedMesh("ring_paint/piece", PieceMesh), bare);
  object.Add<HullCollider>(PieceShape());
  auto& piece = object.Add<Qor_RingPieceController>();
  piece.paintedMesh = SharedMesh("ring_paint/painted_piece", PaintedPieceMesh);
  return piece;
}

}  // namespace

SharedMaterial BareMaterial() { return NewMaterial({.color = kBare, .emission = Hex(0x3a3550), .shine = 0.4f}); }

Object& MakePole(Object& parent) {
  Object& pole = parent.AddChild("Pole");
  pole.Add<MeshRenderer>(SharedMesh("ring_paint/pole", PoleMesh), NewMaterial({.shine = 0.35f}));
  pole.Add<Qor_RotatorController>();
  return pole;
}

Object& MakeRing(Object& parent) {
  Object& object = parent.AddChild("Ring");
  auto& ring = object.Add<Qor_RingController>();
  SharedMaterial bare = BareMaterial();
  for (int index = 0; index < kPieceCount; ++index)
    ring.ringPieceControls.push_back(MakePiece(object, index, bare));
  return object;
}

Object& MakePaintBall(Object& parent, const SharedMaterial& paint) {
  Object& ball = parent.AddChild("PaintBall");
  ball.Add<MeshRenderer>(SharedMesh("ring_paint/ball", [] { return Sphere(kBallRadius, 20); }), paint);
  ball.Add<Qor_PaintedBallController>();
  ball.AddChild("Trail").Add<Trail>(kBallRadius * 1.4f, WithAlpha(kWhite, 0.45f), 0.1f);
  return ball;
}

}  // namespace tapyard::ring_paint
