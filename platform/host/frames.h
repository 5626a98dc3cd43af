#pragma once

#include <chrono>

#include "platform/input/input.h"
#include "platform/scene/time.h"

// What the hosts share: the pace of the frames, and where the picture lies in the window.
namespace tapyard {

using Steady = std::chrono::steady_clock;

// Holds the loop to the target frame rate, whatever the display's.
class Pacer {
 public:
  Pacer() = default;
  explicit Pacer(Steady::time_point start) : last_(start) {}

  // Whether the next frame is due at `now`, or within `early` of it.
  bool IsDue(Steady::time_point now, Steady::duration early = {}) const {
    return now + early >= last_ + std::chrono::duration_cast<Steady::duration>(Period());
  }

  // Moves on to the next frame. Answers when it is due, and its frame time: whole periods, at most 1/20 s.
  std::pair<Steady::time_point, double> Next(Steady::time_point now) {
    constexpr double kLongestFrame = 1.0 / 20;
    double period = Period().count(), behind = std::chrono::duration<double>(now - last_).count();
    double periods = std::max(1.0, std::floor(behind / period));
    last_ += std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(periods * period));
    return {last_, std::min(periods * period, kLongestFrame)};
  }

 private:
  static std::chrono::duration<double> Period() { return std::chrono::duration<double>(1.0 / TargetFrameRate()); }

  Steady::time_point last_ = Steady::now();
};

// The 9:16 picture as large as the window holds it.
inline glm::ivec2 Letterboxed(glm::ivec2 window) {
  Vec2 scale = Vec2(window) / kScreenSize;
  return glm::max(glm::ivec2(glm::round(kScreenSize * std::min(scale.x, scale.y))), 1);
}

// A point of the window, from its top left, on the screen that games see.
inline Vec2 OnScreen(Vec2 point, Vec2 window) {
  return ((Vec2(point.x, window.y - point.y) - window / 2.f) / Vec2(Letterboxed(glm::ivec2(window))) + 0.5f) *
         kScreenSize;
}

}  // namespace tapyard
