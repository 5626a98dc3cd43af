#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace tapyard {

// A mistake in a game, such as using an empty reference. It abandons the call, not the program.
class Fault : public std::runtime_error {
  using runtime_error::runtime_error;
};

// A reason why the program cannot start, in one line for the player.
class StartError : public std::runtime_error {
  using runtime_error::runtime_error;
};

void ReportFault(const std::string& what);
std::vector<std::string> TakeFaults();

// Marks a call into a game. When the outermost one ends, the components added during it wake.
struct CallScope {
  CallScope();
  ~CallScope();
};

// Makes a call into a game; a fault in it is logged and goes no further.
template <class Call>
void Guard(Call&& call) {
  CallScope scope;
  try {
    call();
  } catch (const std::exception& fault) {
    ReportFault(fault.what());
  }
}

}  // namespace tapyard
