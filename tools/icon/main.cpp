// tapyard-icon DRAWING SIZE FILE: draws the program's icon as a square PNG of SIZE pixels, for the desktop's menus.
#include <fmt/format.h>

#include "platform/render/picture.h"
#include "platform/services/log.h"
#include "platform/storage/files.h"

namespace tapyard::tools {
namespace {

std::string DrawIcon(int argc, char** argv) {
  if (argc != 4) return "expected a drawing, a size and a file";
  std::optional<std::string> drawing = ReadFile(argv[1]);
  if (!drawing) return fmt::format("cannot read {}", argv[1]);
  int size = std::atoi(argv[2]);
  if (size < 1 || size > 1024) return fmt::format("{} is not a size from 1 to 1024", argv[2]);
  Bitmap icon = Rasterise(*drawing, size, size);
  if (icon.width != size || icon.height != size) return fmt::format("{} does not draw as a square", argv[1]);
  std::string failure = TryReplaceFile(argv[3], EncodePng(icon));
  return failure.empty() ? "" : fmt::format("{}: {}", argv[3], failure);
}

}  // namespace
}  // namespace tapyard::tools

int main(int argc, char** argv) {
  std::string failure = tapyard::tools::DrawIcon(argc, argv);
  if (!failure.empty()) tapyard::Log("tapyard-icon: " + failure);
  return !failure.empty();
}
