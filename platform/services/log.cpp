#include "platform/services/log.h"

#include <cstdio>
#include <set>

#include "platform/scene/per_run.h"

namespace tapyard {
namespace {
PerRun<bool> isVerbose;
}  // namespace

void Log(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

// The page's console takes standard output as information.
void LogInfo(const std::string& line) {
#ifdef __EMSCRIPTEN__
  std::printf("%s\n", line.c_str());
#else
  Log(line);
#endif
}

void LogVerbose(const std::string& line) {
  if (*isVerbose) Log(line);
}

void SetVerbose(bool verbose) { *isVerbose = verbose; }

}  // namespace tapyard
