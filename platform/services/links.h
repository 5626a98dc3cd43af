#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/storage/files.h"

namespace tapyard {

// Opens an http, https or market address in the browser. Anything else only shows a short notice.
void OpenLink(const std::string& address);
std::string EscapeForAddress(std::string_view text);
void CopyToClipboard(const std::string& text);
// The share sheet: shows the picture, the text and where the picture is, with a button that copies the text.
void OpenShareSheet(const std::string& subject, const std::string& text, const Path& picture);

// The host's side. Without these nothing leaves the program.
struct Desktop {
  static Desktop& Get();

  std::function<bool(const std::string& address)> open;
  std::function<void(const std::string& text)> copy;
  std::string clipboard;
  // Links and share texts, for whoever drives the program to take.
  std::vector<std::string> opened;
};

}  // namespace tapyard
