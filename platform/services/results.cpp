/*
 * Keeps waiting results sorted by due time and runs those that are due.
 */
#include "platform/services/results.h"

#include <map>

#include "platform/scene/fault.h"
#include "platform/scene/per_run.h"
#include "platform/scene/time.h"

namespace tapyard {
namespace {
PerRun<std::multimap<double, std::function<void()>>> waiting;
}

void DeliverLater(std::function<void()> result, float seconds) {
  waiting->emplace(Clock::Get().real + seconds, std::move(result));
}

void DeliverDueResults() {
  // Strictly earlier, so a result queued during this frame without delay waits for the next.
  while (!waiting->empty() && waiting->begin()->first < Clock::Get().real)
    Guard(waiting->extract(waiting->begin()).mapped());
}

}  // namespace tapyard
