/*
 * Passes links and copied text to the host's functions in Desktop, and records them there whether
 * or not the host has set any. The share sheet is built here too, and its button copies through
 * CopyToClipboard.
 */
#include "platform/services/links.h"

#include <fmt/format.h>

#include "platform/render/capture.h"
#include "platform/scene/per_run.h"
#include "platform/services/sheets.h"
#include "platform/ui/widgets.h"

namespace tapyard {
namespace {

PerRun<Desktop> desktop;

// Compares the start letter for letter, so a scheme in capitals is turned away.
bool IsWebAddress(const std::string& address) {
  return address.starts_with("http://") || address.starts_with("https://") || address.starts_with("market://");
}

void AddSharedPicture(Object& card, const Path& file) {
  Picture picture = file.empty() ? Picture() : LoadPictureFile(file);
  AddBox(card, "Mount", {0, 170}, {504, 420}, kMist, 24);
  if (!picture) {
    AddLabel(card, "NoPicture", "Play a round to get a picture", {0, 170},
             {.size = 28, .color = kInk, .width = 460});
    return;
  }
  AddPicture(card, "Picture", picture, {0, 170}, {480, 396});
  AddLabel(card, "Place", file.string(), {0, -172}, {.size = 26, .color = kCalm, .width = 520, .lines = 2});
}

}  // namespace

Desktop& Desktop::Get() { return *desktop; }

void OpenLink(const std::string& address) {
  if (!IsWebAddress(address)) return ShowNotice("This link has no address yet");
  // Recorded before the host is asked, so a link that fails to open is in the list as well.
  desktop->opened.push_back(address);
  if (desktop->open && !desktop->open(address)) ShowNotice("The link could not be opened");
}

std::string EscapeForAddress(std::string_view text) {
  std::string escaped;
  // Unsigned, because std::isalnum is undefined for negative values and each byte must give two
  // hex digits. A space becomes %20, and a letter of two UTF-8 bytes becomes two escapes.
  for (unsigned char letter : text) {
    if (std::isalnum(letter) || std::string_view("-_.~").find(char(letter)) != text.npos) escaped += char(letter);
    else escaped += fmt::format("%{:02X}", letter);
  }
  return escaped;
}

void CopyToClipboard(const std::string& text) {
  desktop->clipboard = text;
  if (desktop->copy) desktop->copy(text);
}

void OpenShareSheet(const std::string& subject, const std::string& text, const Path& picture) {
  desktop->opened.push_back(text);
  Object& card = OpenCardSheet("Share", subject, 1020);
  AddSharedPicture(card, picture);
  AddLabel(card, "Text", text, {0, -92}, {.size = 30, .color = kInk, .width = 520, .lines = 2});
  Button& copy = AddButton(card, "ShareCopy", "Copy the text", {0, -292}, {504, 96}, kMist).Sounding(ClickSound());
  // The handler runs after this function has returned, so it holds its own copy of the text and a
  // Ref to the caption.
  copy.Calls([text, caption = Ref<Text>(copy.face->Child("Text").Get<Text>())] {
    CopyToClipboard(text);
    caption->text = "Copied";
  });
}

}  // namespace tapyard
