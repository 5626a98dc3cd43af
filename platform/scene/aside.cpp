#include "platform/scene/aside.h"

#include <sys/resource.h>

#include <chrono>
#include <deque>

namespace tapyard {
namespace {

// Not per run: what is queued belongs to results that may outlive a run.
std::deque<std::function<void()>>& Queue() {
  static std::deque<std::function<void()>> queue;
  return queue;
}

}  // namespace

// On Linux a niceness belongs to the thread, and each piece of work has a thread of its own. The lowest gives way
// to any thread that wakes, and still runs on every core that is free.
void YieldToFrames() {
#ifndef __EMSCRIPTEN__
  constexpr int kNiceness = 19;
  setpriority(PRIO_PROCESS, 0, kNiceness);
#endif
}

void QueueAside(std::function<void()> work) { Queue().push_back(std::move(work)); }

bool DoQueuedWork(double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!Queue().empty()) {
    std::function<void()> work = std::move(Queue().front());
    Queue().pop_front();
    work();
    if (std::chrono::steady_clock::now() >= end) break;
  }
  return !Queue().empty();
}

}  // namespace tapyard
