#pragma once

#include "platform/host/application.h"

namespace tapyard::app {

struct Options {
  Launch launch;
  // The driver's picture, in pixels.
  glm::ivec2 size{540, 960};
};

enum class Program { Game, Driver };

// Reads the command line and calls `run`. Answers the exit code; whatever stops the start is said in one line.
int Main(Program program, int argc, char** argv, const std::function<void(Options)>& run);

}  // namespace tapyard::app
