#include "platform/services/log.h"

#include <cstdio>
#include <set>

#include "platform/scene/per_run.h"

namespace tapyard {
namespace {
PerRun<bool> isVerbose;
}  // namespace

void Log(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

void LogVerbose(const std::string& line) {
  if (*isVerbose) Log(line);
}

void SetVerbose(bool verbose) { *isVerbose = verbose; }

}  // namespace tapyard
