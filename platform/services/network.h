#pragma once

#include <optional>
#include <string>

namespace tapyard {

// Whether a network interface other than the loopback is up. No request is made.
bool IsNetworkReachable();
// For tests: what IsNetworkReachable answers from now on in this run.
void PretendReachable(bool reachable);

struct Page {
  int status;
  std::string start;
};
// Blocks for at most a second and reads at most `longest` bytes. Any failure gives nothing.
std::optional<Page> RequestPage(const std::string& address, size_t longest);

}  // namespace tapyard
