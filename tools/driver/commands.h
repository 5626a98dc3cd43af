#pragma once

#include <optional>

#include "tools/driver/driver.h"

// The driver's commands, one a line, each answered with one line of JSON.
namespace tapyard::tools {

// Whether the line holds anything but blanks.
bool IsCommand(const std::string& line);
// Carries out the command and answers it.
std::string Answer(Driver& driver, const std::string& line);

// For a host whose frames run in real time: a `wait S` that is well formed is left to it, and answered when the
// time has gone by. Answers the seconds to wait, or nothing for any other line.
std::optional<float> RealTimeWait(const std::string& line);
std::string AnswerAfterWait(Driver& driver);

}  // namespace tapyard::tools
