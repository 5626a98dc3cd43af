#pragma once

#include <string>

namespace tapyard::kit {

// A score kept as text, read as the scoreboard reads it: blanks around it and a sign are allowed, and anything
// else, a number too large included, reads as 0.
int WholeNumber(const std::string& text);

}  // namespace tapyard::kit
