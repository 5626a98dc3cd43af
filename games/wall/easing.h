/*
 * Wraps the kit's easing curves so that a fraction outside 0 to 1 is clamped before the curve sees
 * it. The curve is a template argument, so each wrapper is a function of its own that needs no
 * stored state and can itself serve as an Ease constant.
 */
#pragma once

#include "kit/easing.h"

namespace tapyard::wall {

// Held<ease::InQuad> called with 1.2 returns what InQuad gives for 1, and with -0.1 what it gives
// for 0, so a late last frame cannot overshoot.
template <Ease kCurve>
float Held(float t) {
  return kCurve(Clamp01(t));
}

// Curves that hold the fraction to 0..1, all but the linear one.
struct Brk_EaseType {
  static constexpr Ease LinearTween = ease::Linear;
  static constexpr Ease EaseInQuad = Held<ease::InQuad>, EaseOutQuad = Held<ease::OutQuad>,
                        EaseInOutQuad = Held<ease::InOutQuad>;
  static constexpr Ease EaseInCubic = Held<ease::InCubic>, EaseOutCubic = Held<ease::OutCubic>,
                        EaseInOutCubic = Held<ease::InOutCubic>;
  static constexpr Ease EaseInQuart = Held<ease::InQuart>, EaseOutQuart = Held<ease::OutQuart>,
                        EaseInOutQuart = Held<ease::InOutQuart>;
  static constexpr Ease EaseInQuint = Held<ease::InQuint>, EaseOutQuint = Held<ease::OutQuint>,
                        EaseInOutQuint = Held<ease::InOutQuint>;
  static constexpr Ease EaseInSine = Held<ease::InSine>, EaseOutSine = Held<ease::OutSine>,
                        EaseInOutSine = Held<ease::InOutSine>;
  static constexpr Ease EaseInExpo = Held<ease::InExpo>, EaseOutExpo = Held<ease::OutExpo>,
                        EaseInOutExpo = Held<ease::InOutExpo>;
  static constexpr Ease EaseInCirc = Held<ease::InCirc>, EaseOutCirc = Held<ease::OutCirc>,
                        EaseInOutCirc = Held<ease::InOutCirc>;
};

// Curves that run on beyond 0..1.
using Brk_EasyType = kit::EasyType;

}  // namespace tapyard::wall
