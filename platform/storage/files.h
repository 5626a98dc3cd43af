#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tapyard {

using Path = std::filesystem::path;

// Where the player's progress lives.
const Path& DataFolder();
Path DefaultDataFolder();
// Creates the folder and claims it for this run; a folder that another program holds is a StartError.
void OpenDataFolder(const Path& folder);
// Tells the player, once in a run, that progress is not being kept.
void ReportUnwritable(const std::string& reason);
// Whether progress is still being saved: false once this run has found that it cannot be.
bool CanSave();
// Whether anything in the data folder changed since the last call. The page keeps the folder in the browser's
// storage, and saves it there when it has changed.
void NoteDataWritten();
bool TakeDataWritten();

// Reads a regular file whole. Anything else (a folder, a pipe, a device) is not read, nor a file of more than
// `most` bytes.
std::optional<std::string> ReadFile(const Path& file, size_t most = SIZE_MAX);
// Replaces a file whole or not at all. A failure is reported and answered with false.
bool ReplaceFile(const Path& file, std::string_view bytes);
// The same for use off the main thread: answers why it failed, or nothing.
std::string TryReplaceFile(const Path& file, std::string_view bytes);
// Keeps a damaged file under another name and says so. Files that belong with it, named as it with a suffix (a
// database's log), are kept with it under the new name with the same suffix.
void SetAside(const Path& file, const std::vector<std::string>& companions = {});

Path AssetPath(std::string_view name);
bool HasAsset(std::string_view name);
// A missing asset is a fault.
std::string ReadAsset(std::string_view name);

}  // namespace tapyard
