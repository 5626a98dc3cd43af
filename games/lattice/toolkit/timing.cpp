/*
 * Formats times held in hundredths of a second and keeps a running frame rate in a component made
 * on demand.
 */
#include "games/lattice/toolkit/timing.h"

namespace tapyard::lattice {

std::string Orvik_GameTool::TimeString(int hundredths, int parts) {
  // Built from the right: 6543 gives 43, then 05, then 01. Minutes do not wrap at an hour, so
  // 360000 gives 60:00:00.
  std::string text = fmt::format("{:02}", hundredths % 100);
  if (parts != 1) text = fmt::format("{:02}:{}", hundredths / 100 % 60, text);
  if (parts != 1 && parts != 2) text = fmt::format("{:02}:{}", hundredths / 6000, text);
  return text;
}

Orvik_FrameTools& Orvik_FrameTools::inter() {
  if (!Instance()) {
    NewObject("Orvik_FrameTools").Add<Orvik_FrameTools>();
    // The new component is woken at once because the instance is read right below.
    WakeNewComponents();
  }
  return *Instance();
}

// While game time stands still the last rate holds.
void Orvik_FrameTools::OnFrame() {
  if (FrameTime() > 0) frameRate_ = 1 / FrameTime();
  LogVerbose(std::to_string(getIntFrameRate()));
}

}  // namespace tapyard::lattice
