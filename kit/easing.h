#pragma once

#include <array>

#include "platform/animation/ease.h"

namespace tapyard::kit {

// The easing kinds that level tables name.
enum class LerpType {
  Liner,
  EaseInQuad,
  EaseOutQuad,
  EaseInOutQuad,
  EaseInCubic,
  EaseOutCubic,
  EaseInOutCubic,
  EaseInQuart,
  EaseOutQuart,
  EaseInOutQuart,
  EaseInQuint,
  EaseOutQuint,
  EaseInOutQuint,
};

// The curve of each kind. The fraction is not held to 0..1.
struct EasyType {
  static constexpr Ease Liner = ease::Linear;
  static constexpr Ease EaseInQuad = ease::InQuad, EaseOutQuad = ease::OutQuad, EaseInOutQuad = ease::InOutQuad;
  static constexpr Ease EaseInCubic = ease::InCubic, EaseOutCubic = ease::OutCubic,
                        EaseInOutCubic = ease::InOutCubic;
  static constexpr Ease EaseInQuart = ease::InQuart, EaseOutQuart = ease::OutQuart,
                        EaseInOutQuart = ease::InOutQuart;
  static constexpr Ease EaseInQuint = ease::InQuint, EaseOutQuint = ease::OutQuint,
                        EaseInOutQuint = ease::InOutQuint;

  // A number that is no kind leaves the fraction as it is.
  static float MatchedLerpType(LerpType kind, float t) {
    constexpr std::array kCurves{Liner,        EaseInQuad,     EaseOutQuad,   EaseInOutQuad, EaseInCubic,
                                 EaseOutCubic, EaseInOutCubic, EaseInQuart,   EaseOutQuart,  EaseInOutQuart,
                                 EaseInQuint,  EaseOutQuint,   EaseInOutQuint};
    return size_t(kind) < kCurves.size() ? kCurves[size_t(kind)](t) : t;
  }
};

}  // namespace tapyard::kit
