#pragma once

#include <chrono>
#include <cstdint>

namespace tapyard {

inline constexpr float kFixedStep = 1.f / 60;
using Date = std::chrono::system_clock::time_point;

// Game time is real time times the time scale. Within a fixed step the frame time is that step.
float FrameTime();
float RealFrameTime();
float GameTime();
float RealTime();
int64_t FrameNumber();

float TimeScale();
void SetTimeScale(float scale);
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

Date Now();
// Milliseconds since the program started.
int TickCount();

// The clock behind the functions above. Only the platform moves it.
struct Clock {
  static Clock& Get();

  void BeginFrame(double seconds);
  // Whether another fixed step is due in this frame; while one is, the frame time reads as that step.
  bool NextFixedStep();

  double game = 0, real = 0, unstepped = 0;
  float frameTime = 0, realFrameTime = 0, scale = 1;
  bool inFixedStep = false;
  int64_t frame = 0;
  int frameRate = 60;
  Date date;
};

}  // namespace tapyard
