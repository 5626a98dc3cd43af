/*
 * Computes colours, boxes, angles, vectors and rotations, and holds no state. Angles wrap through
 * Repeat, and vector turns go through TurnedToward, which gives a unit direction that its callers
 * scale by a length worked out apart. HasDirection guards the turns: input too short to point
 * anywhere falls back to straight movement, a zero angle or no turn.
 */
#include "platform/scene/math.h"

namespace tapyard {
namespace {

// Expects a unit vector. Near vertical, the cross product with kUp would shrink to nothing, so
// kForward takes its place.
Vec3 AnyPerpendicular(Vec3 direction) {
  return Normalized(glm::cross(std::abs(direction.y) < 0.9f ? kUp : kForward, direction));
}

Vec3 TurnedToward(Vec3 from, Vec3 to, float degrees) {
  Vec3 axis = Normalized(glm::cross(Normalized(from), Normalized(to)));
  // Parallel and opposite vectors have no cross product to turn about; for opposite ones any
  // perpendicular axis gives a valid half turn.
  return AngleAxis(degrees, axis == Vec3(0) ? AnyPerpendicular(Normalized(from)) : axis) * Normalized(from);
}

bool HasDirection(Vec3 vector) { return Normalized(vector) != Vec3(0); }

// Rounding noise around zero would otherwise read back as 359.9999.
float ReadBack(float radians) {
  float degrees = glm::degrees(radians);
  return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360);
}

}  // namespace

Color Shade(Color color, float amount) {
  return WithAlpha(Lerp(color, amount > 0 ? kWhite : kBlack, std::abs(amount)), color.a);
}

Color Hsv(float hue, float saturation, float value) {
  // For hue 0 the steps give (-3, 1, -1), then (3, 1, 1), then (2, 0, 0), clamped to (1, 0, 0),
  // which is red.
  Vec3 pure = glm::clamp(glm::abs(glm::fract(hue + Vec3(0, 4, 2) / 6.f) * 6.f - 3.f) - 1.f, 0.f, 1.f);
  return {value * glm::mix(Vec3(1), pure, saturation), 1};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  Vec3 centre(matrix * Vec4(Centre(), 1)), reach(0);
  // Each half extent is spread over the world axes by the absolute matrix column, so the result
  // encloses the box even when it is turned.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * (Size()[axis] / 2);
  return {centre - reach, centre + reach};
}

float Repeat(float value, float length) {
  float wrapped = value - std::floor(value / length) * length;
  // Rounding can land on the length itself: -1e-9 wrapped into 360 comes out as 360, which must
  // read as 0.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  // From 10 to 350 this is 340, so the result is -20; an exact half turn stays at +180.
  float delta = Repeat(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float fraction) { return from + DeltaAngle(from, to) * Clamp01(fraction); }

float MoveTowards(float from, float to, float step) {
  return std::abs(to - from) <= step ? to : from + (to > from ? step : -step);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
  return glm::distance(from, to) <= step ? to : from + Normalized(to - from) * step;
}

Vec2 Direction(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

float AngleOf(Vec2 direction) { return glm::degrees(std::atan2(direction.y, direction.x)); }

float AngleBetween(Vec3 a, Vec3 b) {
  if (!HasDirection(a) || !HasDirection(b)) return 0;
  // The arc tangent stays accurate near 0 and 180 degrees, where an arc cosine of the dot product
  // would not, and it needs no unit vectors.
  return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Vec3 RotateTowards(Vec3 from, Vec3 to, float radians, float lengthStep) {
  if (!HasDirection(from) || !HasDirection(to)) return MoveTowards(from, to, lengthStep);
  float turn = std::min(glm::degrees(radians), AngleBetween(from, to));
  return TurnedToward(from, to, turn) * MoveTowards(glm::length(from), glm::length(to), lengthStep);
}

Vec3 Slerp(Vec3 from, Vec3 to, float fraction) {
  if (!HasDirection(from) || !HasDirection(to)) return Lerp(from, to, fraction);
  return TurnedToward(from, to, AngleBetween(from, to) * Clamp01(fraction)) *
         Lerp(glm::length(from), glm::length(to), fraction);
}

Quat Slerp(Quat from, Quat to, float fraction) { return glm::slerp(from, to, Clamp01(fraction)); }

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float seconds) {
  float rate = 2 / std::max(smoothTime, 1e-4f), decay = std::exp(-rate * seconds);
  // This is the exact solution of the spring for a resting target, so the frame length does not
  // alter the path beyond rounding. The drift needs the old velocity and must be computed before
  // the next line replaces it.
  Vec3 gap = from - to, drift = (velocity + rate * gap) * seconds;
  velocity = (velocity - rate * drift) * decay;
  return to + (gap + drift) * decay;
}

Quat Euler(Vec3 degrees) {
  Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  glm::mat3 m = glm::mat3_cast(rotation);
  float level = std::hypot(m[2].x, m[2].z), pitch = std::atan2(-m[2].y, level);
  // Looking straight up or down, yaw and roll turn about the same line, so yaw takes the whole
  // turn and roll reads as 0.
  if (level < 1e-4f) return {ReadBack(pitch), ReadBack(std::atan2(-m[0].z, m[0].x)), 0};
  return {ReadBack(pitch), ReadBack(std::atan2(m[2].x, m[2].z)), ReadBack(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  return HasDirection(axis) ? glm::angleAxis(glm::radians(degrees), Normalized(axis)) : kNoTurn;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  if (!HasDirection(forward)) return kNoTurn;
  Vec3 z = Normalized(forward), x = Normalized(glm::cross(up, z));
  // An up vector along the view, or a zero one, leaves no sideways direction, so any perpendicular
  // will do.
  if (x == Vec3(0)) x = AnyPerpendicular(z);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace tapyard
