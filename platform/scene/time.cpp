/*
 * Keeps the clock that the free functions read. BeginFrame adds a frame's length to real time and
 * the scaled length to game time and unstepped, from which NextFixedStep then takes whole steps.
 */
#include "platform/scene/time.h"

#include <algorithm>

#include "platform/scene/per_run.h"

namespace tapyard {
namespace {
PerRun<Clock> clock;
}

Clock& Clock::Get() { return *clock; }

void Clock::BeginFrame(double seconds) {
  ++frame;
  real += seconds;
  game += seconds * scale;
  unstepped += seconds * scale;
  realFrameTime = float(seconds);
  frameTime = float(seconds * scale);
}

// Call it until it returns false, which also ends the fixed frame time. At scale 1, a frame of
// 0.04 seconds gives two steps and leaves about 0.0067.
bool Clock::NextFixedStep() {
  constexpr double kStep = 1.0 / 60, kRounding = 1e-6;
  inFixedStep = unstepped >= kStep - kRounding;
  if (inFixedStep) unstepped -= kStep;
  return inFixedStep;
}

float FrameTime() { return clock->inFixedStep ? kFixedStep : clock->frameTime; }
float RealFrameTime() { return clock->realFrameTime; }
float GameTime() { return float(clock->game); }
float RealTime() { return float(clock->real); }
int64_t FrameNumber() { return clock->frame; }
float TimeScale() { return clock->scale; }
void SetTimeScale(float scale) { clock->scale = std::clamp(scale, 0.f, 100.f); }
int TargetFrameRate() { return clock->frameRate; }
void SetTargetFrameRate(int framesPerSecond) { clock->frameRate = std::clamp(framesPerSecond, 20, 240); }
Date Now() { return clock->date; }
// The mask makes the count wrap to 0 after 2^31 milliseconds, about 24.8 days, and not turn
// negative.
int TickCount() { return int(int64_t(clock->real * 1000) & 0x7fffffff); }

}  // namespace tapyard
