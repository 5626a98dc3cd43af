/*
 * Keeps a stack of reset functions until the run ends.
 */
#include "platform/scene/per_run.h"

#include <vector>

namespace tapyard {
namespace {
std::vector<std::function<void()>> values;
}

void OnEndOfRun(std::function<void()> forget) { values.push_back(std::move(forget)); }

void EndRun() {
  while (!values.empty()) {
    // Taken off before the call, so a function that registers another one does not disturb the
    // stack.
    auto forget = std::move(values.back());
    values.pop_back();
    forget();
  }
}

}  // namespace tapyard
