/*
 * Keeps up to a hundred faults until they are taken; further ones are dropped without a log line.
 */
#include "platform/scene/fault.h"

#include "platform/scene/world.h"
#include "platform/services/log.h"

namespace tapyard {
namespace {
constexpr size_t kMostKept = 100;
std::vector<std::string> faults;
int callDepth = 0;
}  // namespace

void ReportFault(const std::string& what) {
  if (faults.size() >= kMostKept) return;
  Log("fault: " + what);
  faults.push_back(what);
}

std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }

CallScope::CallScope() { ++callDepth; }

CallScope::~CallScope() {
  // Waking comes before the decrement, so a scope opened meanwhile sees a depth of 2 and starts no
  // second pass.
  if (callDepth == 1) World::Get().WakeNew();
  --callDepth;
}

}  // namespace tapyard
