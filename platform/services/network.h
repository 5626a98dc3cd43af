#pragma once

#include <functional>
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
// Reads at most `longest` bytes, for at most a second; any failure gives nothing. On the desktop the request holds
// the frame and `then` has the page at once; in the browser it never holds one, and `then` has it in a later frame.
void RequestPage(const std::string& address, size_t longest, std::function<void(std::optional<Page>)> then);

}  // namespace tapyard
