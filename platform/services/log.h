#pragma once

#include <string>
#include <vector>

namespace tapyard {

// Writes one line to standard error.
void Log(const std::string& line);
// For lines that come every frame or on a timer: they show only with --verbose.
void LogVerbose(const std::string& line);
void SetVerbose(bool verbose);

}  // namespace tapyard
