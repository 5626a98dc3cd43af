#include "platform/render/capture.h"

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

void ReportIfFailed(const Capture& capture) {
  if (capture.failure && !capture.failure.Get().empty()) ReportUnwritable(capture.failure.Get());
}

}  // namespace

void CaptureScreen(const Path& file) { wanted->insert(DataFolder() / file); }

bool IsCaptureWanted() { return !wanted->empty(); }

// The picture's copy of the screen is made aside too, with its smaller levels, so that neither the frame that
// captures nor the one that first shows the picture works through its pixels.
void DeliverCapture(Bitmap screen) {
  auto shared = std::make_shared<const Bitmap>(std::move(screen));
  Later<Picture> picture =
      DoAside([shared]() mutable { return Picture::WithHalvings(Bitmap(*std::exchange(shared, {}))); });
  for (const Path& file : std::exchange(*wanted, {})) {
    Capture& capture = (*captures)[file];
    auto write = [file, shared, earlier = capture.failure]() mutable {
      std::string bytes = EncodePng(*std::exchange(shared, {}));
      if (earlier) std::exchange(earlier, {}).Get();
      return TryReplaceFile(file, bytes);
    };
    capture = {picture, DoAside(std::move(write))};
  }
}

// What this run captured is still in memory, which spares the frame the decoding.
Picture LoadPictureFile(const Path& file) {
  Path whole = DataFolder() / file;
  auto found = captures->find(whole);
  if (found == captures->end()) return Picture(DecodePng(ReadFile(whole).value_or("")));
  ReportIfFailed(found->second);
  return found->second.picture.Get();
}

}  // namespace tapyard
