/*
 * Claims the data folder for one process, and reads and replaces whole files in it and among the
 * assets. OpenDataFolder comes first: it sets the path that DataFolder answers and takes the lock,
 * which passes from run to run through `heldLock`. Failures to write meet in ReportUnwritable,
 * whose flag CanSave reads. Successful replacements set `dataWritten`, which TakeDataWritten
 * collects.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>

#include "platform/scene/fault.h"
#include "platform/scene/per_run.h"
#include "platform/services/log.h"

namespace tapyard {
namespace {

// The folder's lock outlives the run: the system lets go of it as the process ends, so that a second program is
// refused until the first has ended entirely. A later run of the same process takes it over, or lets it go for
// another folder.
struct Lock {
  Path folder;
  int file = -1;
};
Lock heldLock;

struct Folder {
  // Hands the open descriptor on instead of closing it, since closing would release the lock.
  ~Folder() {
    if (lock >= 0) heldLock = {path, lock};
  }

  Path path;
  int lock = -1;
  bool reported = false;
};
PerRun<Folder> dataFolder;

// Empties `heldLock` in either case, so that the descriptor has a single owner. One for another
// folder is closed, which frees that folder.
bool TakeHeldLock(const Path& folder) {
  Lock held = std::exchange(heldLock, {});
  if (held.file >= 0 && held.folder == folder) return dataFolder->lock = held.file, true;
  if (held.file >= 0) close(held.file);
  return false;
}

// Pictures are written off the frame.
std::atomic<bool> dataWritten = false;

std::string LastError() { return std::generic_category().message(errno); }

// A write may take only part of the bytes, so the rest goes round again, as does a call that a
// signal broke off. The sync makes success mean that the bytes have reached the disk, not just the
// system's cache.
bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(size_t(written));
  }
  return fsync(file) == 0;
}

// Up to `most` bytes; a file that has grown past them is not read.
std::optional<std::string> ReadAll(int input, size_t most) {
  std::string bytes;
  char block[1 << 16];
  for (ssize_t count; (count = read(input, block, sizeof block)) != 0;) {
    if (count < 0 && errno == EINTR) continue;
    // `bytes` never exceeds `most`, so the subtraction cannot wrap. With `most` 10 and 8 bytes
    // held, a block of 3 is more than the 2 left, and the answer is none.
    if (count < 0 || size_t(count) > most - bytes.size()) return {};
    bytes.append(block, size_t(count));
  }
  return bytes;
}

// Beside the program in a build folder, under share/ when installed, or where the page packs them.
Path FindAssets() {
  std::error_code error;
  Path programs = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  Path installed = programs / "../share/tapyard/assets";
  for (const Path& folder : {programs / "assets", installed, Path("/assets")})
    if (exists(folder / "config.json", error)) return folder;
  // With no config.json found the installed path is still answered, so that a later failure names
  // a sensible place.
  return installed;
}

}  // namespace

const Path& DataFolder() { return dataFolder->path; }

// An empty XDG_DATA_HOME counts as unset. With HOME=/home/me the answer is then
// /home/me/.local/share/tapyard.
Path DefaultDataFolder() {
  const char *data = std::getenv("XDG_DATA_HOME"), *home = std::getenv("HOME");
  return (data && *data ? Path(data) : Path(home ? home : ".") / ".local/share") / "tapyard";
}

void OpenDataFolder(const Path& folder) {
  std::error_code error;
  // Made absolute so that the comparison with the held lock's folder does not depend on how the
  // path was written.
  dataFolder->path = absolute(folder, error);
  create_directories(folder, error);
  if (TakeHeldLock(dataFolder->path)) return;
  dataFolder->lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // An error from creating the folder comes first, as it lies nearer the cause than the failed
  // open. The run goes on without a lock.
  if (dataFolder->lock < 0) return ReportUnwritable(error ? error.message() : LastError());
  // Only a lock held elsewhere stops the start. A file system that cannot lock at all lets the run
  // go on.
  if (flock(dataFolder->lock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
  // The -1 keeps the Folder's destructor from handing on a closed descriptor.
  close(std::exchange(dataFolder->lock, -1));
  throw StartError(fmt::format("another Tapyard is already using {}", folder.string()));
}

void ReportUnwritable(const std::string& reason) {
  if (std::exchange(dataFolder->reported, true)) return;
  Log(fmt::format("cannot write to {} ({}): play goes on, but progress is not saved", DataFolder().string(),
                  reason));
}

bool CanSave() { return !dataFolder->reported; }

void NoteDataWritten() { dataWritten = true; }
// Reads and clears in one step, so a write noted meanwhile by another thread is not lost.
bool TakeDataWritten() { return dataWritten.exchange(false); }

std::optional<std::string> ReadFile(const Path& file, size_t most) {
  // Not blocking, so that opening a pipe does not wait for a writer.
  int input = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (input < 0) return {};
  struct stat status {};
  std::optional<std::string> bytes;
  // The checks ask the open descriptor, not the path, so they concern the very file that is read.
  if (fstat(input, &status) == 0 && S_ISREG(status.st_mode) && uintmax_t(status.st_size) <= most)
    bytes = ReadAll(input, most);
  close(input);
  return bytes;
}

// Writes a neighbour with the suffix ".new" and renames it over the file. Both lie in one folder,
// so the rename swaps them in one step, and a reader finds the old content or the new, never a
// part.
std::string TryReplaceFile(const Path& file, std::string_view bytes) {
  Path beside = file.string() + ".new";
  int output = open(beside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (output < 0) return LastError();
  // The reason is taken before close and unlink, which may change errno.
  std::string failure = WriteAll(output, bytes) && rename(beside.c_str(), file.c_str()) == 0 ? "" : LastError();
  close(output);
  if (!failure.empty()) unlink(beside.c_str());
  else NoteDataWritten();
  return failure;
}

bool ReplaceFile(const Path& file, std::string_view bytes) {
  std::string failure = TryReplaceFile(file, bytes);
  if (!failure.empty()) ReportUnwritable(failure);
  return failure.empty();
}

// A name is free only if no companion's name under it is taken either. If "a.db.damaged-wal"
// exists, "a.db.damaged" is passed over and "a.db.damaged2" is tried.
void SetAside(const Path& file, const std::vector<std::string>& companions) {
  std::error_code error;
  auto isFree = [&](const std::string& name) {
    return std::none_of(companions.begin(), companions.end(),
                        [&](const std::string& suffix) { return exists(Path(name + suffix), error); }) &&
           !exists(Path(name), error);
  };
  std::string kept = file.string() + ".damaged";
  for (int number = 2; !isFree(kept); ++number) kept = fmt::format("{}.damaged{}", file.string(), number);
  // Companions go first and the main file last. The first failure stops the rest, so the main file
  // then keeps its name.
  for (const std::string& suffix : companions)
    if (Path beside = file.string() + suffix; !error && exists(beside, error))
      std::filesystem::rename(beside, kept + suffix, error);
  if (!error && exists(file, error)) std::filesystem::rename(file, kept, error);
  if (error) return ReportUnwritable(error.message());
  NoteDataWritten();
  Log(fmt::format("{} is damaged; it is kept as {} and replaced", file.string(), Path(kept).filename().string()));
}

Path AssetPath(std::string_view name) {
  // Searched for once in the process; later calls reuse the folder found.
  static const Path assets = FindAssets();
  return assets / name;
}

bool HasAsset(std::string_view name) {
  std::error_code error;
  return is_regular_file(AssetPath(name), error);
}

std::string ReadAsset(std::string_view name) {
  if (auto bytes = ReadFile(AssetPath(name))) return *bytes;
  throw Fault(fmt::format("there is no asset \"{}\"", name));
}

}  // namespace tapyard
