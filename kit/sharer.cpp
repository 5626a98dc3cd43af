/*
 * Composes share sheets and links from the component's public texts; CreateScreenshot must run
 * before LoadScreenshot or NativeShare has a picture to work with.
 */
#include "kit/sharer.h"

#include "platform/render/capture.h"
#include "platform/services/links.h"

namespace tapyard::kit {

void Sharer::CreateScreenshot() {
  // The path is set before the capture is asked for, so a path that is not empty does not prove
  // that the picture exists yet.
  screenshotPath_ = DataFolder() / screenshotName;
  CaptureScreen(screenshotName);
}

Picture Sharer::LoadScreenshot() const {
  return screenshotPath_.empty() ? Picture() : LoadPictureFile(screenshotPath_);
}

void Sharer::Share(const std::string& text, const Path& imagePath, const std::string& url,
                   const std::string& subject) {
  OpenShareSheet(subject, text + beforeLink + url, imagePath);
}

void Sharer::TwitterShare() {
  OpenLink(titterAddress + "?text=" + EscapeForAddress(textToDisplay) + "&lang=" + EscapeForAddress(tweetLanguage));
}

void Sharer::FacebookShare() {
  // With no picture address the whole key is left out of the query.
  std::string picture = pictureUrl.empty() ? "" : "&picture=" + pictureUrl;
  OpenLink(feedAddress + beforeAppId + fbAppID + "&link=" + appUrl + picture + "&caption=" + caption +
           "&description=" + description);
}

void Sharer::OpenAppUrl() { OpenLink(AppUrl()); }

}  // namespace tapyard::kit
