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
  Later<Picture> picture;
  // Why the file could not be written, or nothing.
  Later<std::string> failure;
};

// The end of a run leaves the pictures that are not written yet to it.
struct Captures : std::map<Path, Capture> {
  ~Captures() {
    for (auto& file : *this)
      if (file.second.failure) file.second.failure.Get();
  }
};

PerRun<std::set<Path>> wanted;
PerRun<Captures> captures;
std::function<void()> awaited;

void ReportIfFailed(const Capture& capture) {
  if (capture.failure && !capture.failure.Get().empty()) ReportUnwritable(capture.failure.Get());
}

#ifdef __EMSCRIPTEN__
// The browser encodes the picture, off the frame and in order, and writes it; what fails is said on its console.
Later<std::string> WritePng(const Path& file, std::shared_ptr<const Bitmap> screen, const Later<std::string>&) {
  EM_ASM({ Module.tapyardHost.writePng(UTF8ToString($0), $1, $2, $3); }, file.c_str(), screen->bytes.data(),
         screen->width, screen->height);
  return DoAside([] { return std::string(); });
}
#else
Later<std::string> WritePng(const Path& file, std::shared_ptr<const Bitmap> screen, Later<std::string> earlier) {
  return DoAside([file, screen, earlier]() mutable {
    std::string bytes = EncodePng(*std::exchange(screen, {}));
    if (earlier) std::exchange(earlier, {}).Get();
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
  Later<Picture> picture =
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
  return found->second.picture.Get();
}

}  // namespace tapyard
