#pragma once

#include "platform/platform.h"

namespace tapyard::kit {

// Takes the picture of a lost game, and shares it or a link. The score shows only in the picture.
class Sharer : public Component {
 public:
  std::string screenshotName = "screenshot.png";
  std::string shareText = "Can you beat my score!!!", shareSubject = "Share Via";
  // What stands between the share text and the link.
  std::string beforeLink = "  ";
  std::string appUrl = config::Text("share.appUrl");
  std::string titterAddress = config::Text("share.tweetAddress");
  std::string textToDisplay = "Hey Guys! Check out my score: ", tweetLanguage = "en";
  // The feed dialog's address, and what stands between it and the identifier: the shared address ends in its
  // query's first key.
  std::string feedAddress = config::Text("share.feedAddress"), beforeAppId = "";
  std::string fbAppID = config::Text("share.feedAppId");
  std::string caption = "Check out My New Score: ", pictureUrl = config::Text("share.pictureUrl");
  std::string description =
      "Enjoy Fun, free games! Challenge yourself or share with friends. Fun and easy to use games.";

  // Empty until the first capture of the run.
  const Path& ScreenshotPath() const { return screenshotPath_; }
  const std::string& AppUrl() const { return appUrl; }

  // The picture is of this frame, once it has been drawn.
  void CreateScreenshot();
  // None if there is no picture or it cannot be read.
  Picture LoadScreenshot() const;

  void NativeShare() { Share(shareText, screenshotPath_, AppUrl(), shareSubject); }
  void Share(const std::string& text, const Path& imagePath, const std::string& url, const std::string& subject);
  void TwitterShare();
  void FacebookShare();
  void OpenAppUrl();

 private:
  Path screenshotPath_;
};

}  // namespace tapyard::kit
