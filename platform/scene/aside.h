#pragma once

#include <functional>
#include <future>

namespace tapyard {

// Work that need not hold up the frame: sounds synthesised, drawings rasterised, pictures encoded. The desktop
// does it on threads of its own. The page has no threads (it must run from any web server, without cross-origin
// isolation): there the work waits in a queue that the host works through between frames, and whoever asks for a
// result that is not ready yet does that work at once.
template <class Work>
std::shared_future<std::invoke_result_t<Work>> DoAside(Work work);

// The host's side: does queued work until `seconds` have gone by, at least one piece. Answers whether some is left.
bool DoQueuedWork(double seconds);

void QueueAside(std::function<void()> work);

// Lowers the calling thread below the frame's own threads, among them the graphics driver's: a driver without a
// graphics card fills each frame on as many threads as there are cores, and waits for the last of them, so one of
// them kept waiting for a core by work aside holds up the whole picture. Only for work that nothing waits for: a
// frame that waits for a lowered thread waits all the longer while other programs keep the cores busy.
void YieldToFrames();

template <class Work>
std::shared_future<std::invoke_result_t<Work>> DoAside(Work work) {
#ifdef __EMSCRIPTEN__
  auto result = std::async(std::launch::deferred, std::move(work)).share();
  QueueAside([result] { result.wait(); });
  return result;
#else
  return std::async(std::launch::async, std::move(work)).share();
#endif
}

}  // namespace tapyard
