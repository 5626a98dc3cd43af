#include "platform/render/capture.h"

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

void ReportIfFailed(const Capture& capture) {
  if (capture.failure.valid() && !capture.failure.get().empty()) ReportUnwritable(capture.failure.get());
}

}  // namespace

void CaptureScreen(const Path& file) { wanted->insert(DataFolder() / file); }

bool IsCaptureWanted() { return !wanted->empty(); }

// The picture's copy of the screen is made aside too, with its smaller levels, so that neither the frame that
// captures nor the one that first shows the picture works through its pixels.
void DeliverCapture(Bitmap screen) {
  auto shared = std::make_shared<const Bitmap>(std::move(screen));
  std::shared_future<Picture> picture =
      DoAside([shared]() mutable { return Picture::WithHalvings(Bitmap(*std::exchange(shared, {}))); });
  for (const Path& file : std::exchange(*wanted, {})) {
    Capture& capture = (*captures)[file];
    auto write = [file, shared, earlier = capture.failure]() mutable {
      std::string bytes = EncodePng(*std::exchange(shared, {}));
      if (earlier.valid()) std::exchange(earlier, {}).wait();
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
  return found->second.picture.get();
}

}  // namespace tapyard
