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

// The picture keeps a copy of the screen, and the last file to be written takes the screen itself.
void DeliverCapture(Bitmap screen) {
  Picture picture(screen);
  std::set<Path> files = std::exchange(*wanted, {});
  for (const Path& file : files) {
    Capture& capture = (*captures)[file];
    auto write = [file, screen = file == *files.rbegin() ? std::move(screen) : screen,
                  earlier = capture.failure]() mutable {
      std::string bytes = EncodePng(std::exchange(screen, {}));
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
  return found->second.picture;
}

}  // namespace tapyard
