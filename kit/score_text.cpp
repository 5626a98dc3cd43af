/*
 * Parses through a string stream: "12 " gives 12, while "12a" leaves a rest and gives 0.
 */
#include "kit/score_text.h"

#include <sstream>

namespace tapyard::kit {

int WholeNumber(const std::string& text) {
  std::istringstream stream(text);
  int number = 0;
  std::string rest;
  return stream >> number && !(stream >> rest) ? number : 0;
}

}  // namespace tapyard::kit
