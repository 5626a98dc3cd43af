#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

// Space: x right, y up, z away from the viewer. Angles are in degrees unless a name says otherwise.
namespace tapyard {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;

inline constexpr float kPi = 3.14159265f;
inline constexpr Vec3 kRight{1, 0, 0}, kUp{0, 1, 0}, kForward{0, 0, 1};
inline constexpr Quat kNoTurn{1, 0, 0, 0};
inline constexpr Color kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1}, kClear{0, 0, 0, 0};

constexpr Color Hex(unsigned rgb, float alpha = 1) {
  return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
}
constexpr Color WithAlpha(Color color, float alpha) { return {color.x, color.y, color.z, alpha}; }
// Toward white for a positive amount, toward black for a negative one.
Color Shade(Color color, float amount);
// Hue, saturation and value all run from 0 to 1.
Color Hsv(float hue, float saturation, float value);

// An upright rectangle.
struct Area {
  Vec2 min{}, max{};

  static Area Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Area Within(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

// A box along the axes.
struct Bounds {
  Vec3 min{}, max{};

  Vec3 Size() const { return max - min; }
  Vec3 Centre() const { return (min + max) / 2.f; }
  Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
  Vec3 origin{}, direction = kForward;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }
// The fraction is held to 0..1; glm::mix is the form that does not hold it.
template <class T>
T Lerp(const T& from, const T& to, float fraction) {
  return from + (to - from) * Clamp01(fraction);
}
inline float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
// The value wrapped into 0..length.
float Repeat(float value, float length);
// The shorter way from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float fraction);
float MoveTowards(float from, float to, float step);
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);

// A vector too short to have a direction gives zero.
template <class V>
V Normalized(const V& vector) {
  float length = glm::length(vector);
  return length > 1e-6f ? vector / length : V(0);
}
// The unit vector at an angle from +x toward +y.
Vec2 Direction(float degrees);
float AngleOf(Vec2 direction);
float AngleBetween(Vec3 a, Vec3 b);
// Turns one vector toward another, changing its direction and its length by at most the given amounts.
Vec3 RotateTowards(Vec3 from, Vec3 to, float radians, float lengthStep);
// Interpolates direction and length apart.
Vec3 Slerp(Vec3 from, Vec3 to, float fraction);
Quat Slerp(Quat from, Quat to, float fraction);
// Critically damped approach; `velocity` carries over from call to call.
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float seconds);

// Euler angles apply z, then x, then y, and read back in 0..360.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

}  // namespace tapyard
