#include "platform/render/capture.h"

#include <map>
#include <set>

#include "platform/scene/aside.h"
#include "platform/scene/per_run.h"

namespace tapyard {
namespace {

struct Capture {
  Picture picture;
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

void DeliverCapture(const Bitmap& screen) {
  for (const Path& file : std::exchange(*wanted, {})) {
    Capture& capture = (*captures)[file];
    auto write = [file, screen = screen, earlier = capture.failure]() mutable {
      std::string bytes = EncodePng(std::exchange(screen, {}));
      if (earlier.valid()) std::exchange(earlier, {}).wait();
      return TryReplaceFile(file, bytes);
    };
    capture = {Picture(screen), DoAside(std::move(write))};
  }
}

// What this run captured is still in memory, which spares the frame the decoding.
Picture LoadPictureFile(const Path& file) {
  Path whole = DataFolder() / file;
  auto found = captures->find(whole);
  if (found == captures->end()) return Picture(DecodePng(ReadFile(whole).value_or("")));
  ReportIfFailed(found->second);
  return found->second.picture;
}

}  // namespace tapyard
