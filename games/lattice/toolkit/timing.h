#pragma once

#include "kit/singleton.h"

namespace tapyard::lattice {

struct Orvik_GameTool {
  // Minutes, seconds and hundredths, as in 01:05:43; one or two parts keep only the last ones.
  static std::string TimeString(int hundredths, int parts = 3);
};

// Measures the frame rate. It is made on first use and survives scene loads.
class Orvik_FrameTools : public kit::Service<Orvik_FrameTools> {
 public:
  static Orvik_FrameTools& inter();

  float getFloatFrameRate() const { return frameRate_; }
  int getIntFrameRate() const { return int(frameRate_); }
  // The step of one frame at that speed.
  float GetValueFromFrameRate(float current, float target, float speed) const {
    return current == target ? 0 : speed / frameRate_;
  }

 private:
  void OnFrame() override;

  float frameRate_ = float(TargetFrameRate());
};

}  // namespace tapyard::lattice
