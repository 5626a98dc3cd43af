/*
 * Builds a family of easing curves from a few starting ones. Out turns a curve around so that its
 * slow start becomes a slow end, and InOut joins the two halves at the middle. They take the curve
 * as a template argument, so each result is again a plain function that fits Ease.
 */
#pragma once

#include "platform/scene/math.h"

namespace tapyard {

// Maps a fraction of the time to a fraction of the way. None of these holds its argument to 0..1.
using Ease = float (*)(float);

namespace ease {

// The power unrolls at compile time: In<3>(0.5) is 0.5 * 0.5 * 0.5 = 0.125.
template <int kPower>
constexpr float In(float t) {
  if constexpr (kPower == 1) return t;
  else return t * In<kPower - 1>(t);
}
template <Ease kIn>
float Out(float t) {
  return 1 - kIn(1 - t);
}
// Each half runs the curve at double speed over half the way: InOutQuad gives 0.125 at 0.25 and
// 0.875 at 0.75.
template <Ease kIn>
float InOut(float t) {
  return t < 0.5f ? kIn(2 * t) / 2 : 1 - kIn(2 - 2 * t) / 2;
}

inline float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
inline float InExpo(float t) { return std::exp2(10 * (t - 1)); }
inline float InCirc(float t) { return 1 - std::sqrt(std::max(0.f, 1 - t * t)); }
// It first backs away, to about -0.09 at 0.5, so OutBack overshoots 1 before it settles.
inline float InBack(float t) { return t * t * (2.70158f * t - 1.70158f); }
inline float OutElastic(float t) { return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / 0.3f); }
inline float OutBounce(float t) {
  // Four parabolas meet at 1. `top` is the middle of each and `reach` half its width, so the
  // second dips to 1 - 0.25 = 0.75.
  float x = t * 2.75f, top = x < 1 ? 0 : x < 2 ? 1.5f : x < 2.5f ? 2.25f : 2.625f;
  float reach = x < 1 ? 1 : x < 2 ? 0.5f : x < 2.5f ? 0.25f : 0.125f;
  return 1 - reach * reach + (x - top) * (x - top);
}

inline constexpr Ease Linear = In<1>;
inline constexpr Ease InQuad = In<2>, OutQuad = Out<InQuad>, InOutQuad = InOut<InQuad>;
inline constexpr Ease InCubic = In<3>, OutCubic = Out<InCubic>, InOutCubic = InOut<InCubic>;
inline constexpr Ease InQuart = In<4>, OutQuart = Out<InQuart>, InOutQuart = InOut<InQuart>;
inline constexpr Ease InQuint = In<5>, OutQuint = Out<InQuint>, InOutQuint = InOut<InQuint>;
inline constexpr Ease OutSine = Out<InSine>, InOutSine = InOut<InSine>;
inline constexpr Ease OutExpo = Out<InExpo>, InOutExpo = InOut<InExpo>;
inline constexpr Ease OutCirc = Out<InCirc>, InOutCirc = InOut<InCirc>;
inline constexpr Ease OutBack = Out<InBack>;
// Turning a curve around twice gives it back, so Out also makes the In form from an Out one.
inline constexpr Ease InBounce = Out<OutBounce>;

}  // namespace ease
}  // namespace tapyard
