#include "platform/render/capture.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <map>
#include <set>

#include "platform/scene/aside.h"
#include "platform/scene/per_run.h"

namespace tapyard {
namespace {

struct Capture {
  std::shared_future<Picture> picture;
  // Why the file could not be written, or nothing.
  std::shared_future<std::string> failure;
};

PerRun<std::set<Path>> wanted;
PerRun<std::map<Path, Capture>> captures;
std::function<void()> awaited;

void ReportIfFailed(const Capture& capture) {
  if (capture.failure.valid() && !capture.failure.get().empty()) ReportUnwritable(capture.failure.get());
}

#ifdef __EMSCRIPTEN__
// The browser encodes the picture, off the frame and in order, and writes it; what fails is said on its console.
std::shared_future<std::string> WritePng(const Path& file, std::shared_ptr<const Bitmap> screen,
                                         const std::shared_future<std::string>&) {
  EM_ASM({ Module.tapyardHost.writePng(UTF8ToString($0), $1, $2, $3); }, file.c_str(), screen->bytes.data(),
         screen->width, screen->height);
  std::promise<std::string> written;
  written.set_value("");
  return written.get_future().share();
}
#else
std::shared_future<std::string> WritePng(const Path& file, std::shared_ptr<const Bitmap> screen,
                                         std::shared_future<std::string> earlier) {
  return DoAside([file, screen, earlier]() mutable {
    std::string bytes = EncodePng(*std::exchange(screen, {}));
    if (earlier.valid()) std::exchange(earlier, {}).wait();
    return TryReplaceFile(file, bytes);
  });
}
#endif

}  // namespace

void CaptureScreen(const Path& file) { wanted->insert(DataFolder() / file); }

bool IsCaptureWanted() { return !wanted->empty(); }

// The picture's copy of the screen is made aside too, with its smaller levels, so that neither the frame that
// captures nor the one that first shows the picture works through its pixels.
void DeliverCapture(Bitmap screen) {
  awaited = nullptr;
  auto shared = std::make_shared<const Bitmap>(std::move(screen));
  std::shared_future<Picture> picture =
      DoAside([shared]() mutable { return Picture::WithHalvings(Bitmap(*std::exchange(shared, {}))); });
  for (const Path& file : std::exchange(*wanted, {})) {
    Capture& capture = (*captures)[file];
    capture = {picture, WritePng(file, shared, capture.failure)};
  }
}

void AwaitCapture(std::function<void()> finish) { awaited = std::move(finish); }

// What this run captured is still in memory, which spares the frame the decoding.
Picture LoadPictureFile(const Path& file) {
  if (awaited) std::exchange(awaited, nullptr)();
  Path whole = DataFolder() / file;
  auto found = captures->find(whole);
  if (found == captures->end()) return Picture(DecodePng(ReadFile(whole).value_or("")));
  ReportIfFailed(found->second);
  return found->second.picture.get();
}

}  // namespace tapyard
