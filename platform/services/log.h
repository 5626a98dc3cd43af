#pragma once

#include <string>
#include <vector>

namespace tapyard {

// Writes one line to standard error; in the page, to the console as an error.
void Log(const std::string& line);
// A line that tells how play goes rather than what went wrong: on the desktop as Log, in the page to the console
// as information.
void LogInfo(const std::string& line);
// For lines that come every frame or on a timer: they show only with --verbose.
void LogVerbose(const std::string& line);
void SetVerbose(bool verbose);

}  // namespace tapyard
