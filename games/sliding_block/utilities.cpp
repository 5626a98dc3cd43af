/*
 * Small helpers for touch and geometry: a camera dragged by the finger, a push from a tap, and the
 * crossing of two lines. The camera works out its range once at the start and holds its place to
 * it at every frame.
 */
#include "games/sliding_block/utilities.h"

namespace tapyard::sliding_block::inline Ferrow_cratejam {
namespace {

bool IsFirstTouch(Touch::Phase phase) {
  std::vector<Touch> touches = Touches();
  return !touches.empty() && touches[0].phase == phase;
}

// Unlike std::clamp, this bears a range whose ends have crossed.
float Held(float value, float least, float most) { return value < least ? least : std::min(value, most); }

float CrossFromAbove(Vec3 one, Vec3 other) { return one.x * other.z - one.z * other.x; }

}  // namespace

void Qal_CameraControls::OnStart() {
  if (defaultPosition != Vec3(0)) Owner().SetPosition({Vec2(defaultPosition), Owner().Position().z});
  // Half the view's width and height. The range is the map drawn in by this much: a view of half
  // sizes (2.5, 5) on a map of 15 by 10 either way leaves 12.5 and 5.
  Vec2 extent = Camera::Main()->orthographicSize * kScreenSize / kScreenSize.y;
  range_ = {sizeX + extent, sizeY - extent};
}

void Qal_CameraControls::OnFrame() {
  Vec3 place = Owner().Position();
  // The axis that may not be dragged is multiplied by 0.
  Vec2 axes(dragAxes != DragAxes::y, dragAxes != DragAxes::X);
  if (IsFirstTouch(Touch::Phase::Moved)) place -= Vec3(Finger().delta * axes * dragSpeed * FrameTime(), 0);
  Owner().SetPosition(
      {Held(place.x, range_.min.x, range_.max.x), Held(place.y, range_.min.y, range_.max.y), place.z});
}

void Qal_Explosion::OnFixedStep() {
  if (IsFirstTouch(Touch::Phase::Began))
    AddExplosionForce(Owner().Get<Body2D>(), Power * 100, Camera::Main()->ScreenToWorld({Finger().position, 10}),
                      Radius);
}

void Qal_Explosion::AddExplosionForce(Body2D& body, float force, Vec3 position, float radius) {
  Vec3 away = body.Owner().Position() - position;
  float distance = glm::length(away);
  // The push weakens evenly to nothing at the radius: a force of 200 with radius 4 gives 150 at
  // distance 1.
  if (distance < radius) body.AddForce(Vec2(Normalized(away)) * force * (1 - distance / radius));
}

int Qal_Util::GetIntersection(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3& point) {
  point = Vec3(0);
  float turn = CrossFromAbove(b - a, d - c);
  if (turn == 0) return 0;
  // Each is a share of its own segment's length, from 0 at its start to 1 at its end. With a (0,
  // 0, 0), b (4, 0, 0), c (1, 0, -1) and d (1, 0, 1), turn is 8, the shares are 0.25 and 0.5, and
  // the point is (1, 0, 0).
  float alongFirst = CrossFromAbove(c - a, d - c) / turn, alongSecond = CrossFromAbove(c - a, b - a) / turn;
  // Height is dropped. The point is also set when the answer is -1, and then lies on the lines
  // drawn further.
  point = glm::mix(a, b, alongFirst) * Vec3(1, 0, 1);
  return alongFirst == Clamp01(alongFirst) && alongSecond == Clamp01(alongSecond) ? 1 : -1;
}

}  // namespace tapyard::sliding_block::inline Ferrow_cratejam
