#pragma once

#include <functional>
#include <optional>

#include "platform/host/application.h"
#include "platform/render/graphics.h"

namespace tapyard {

// What the page's script may ask of the program beside play: the driver's commands, one line each.
class PageCommands {
 public:
  virtual ~PageCommands() = default;

  // The seconds of a `wait` that the browser's own frames are to run, or nothing for any other command.
  virtual std::optional<float> RealTimeWait(const std::string& line) = 0;
  virtual std::string Answer(const std::string& line) = 0;
  virtual std::string AnswerAfterWait() = 0;
};

// Plays the application in the page's canvas: the browser runs the frames, and the page's script hands in the
// finger, keys, the back gesture and the tilt (browser.js). Returns once the first frame is asked for; the
// application lives on with the page. Without WebGL 2 that is a StartError.
void RunInBrowser(Application& application);

// For the driver, which runs frames of its own between the browser's.
Graphics& PageGraphics();
glm::ivec2 PagePictureSize();
void AnswerPageCommands(PageCommands& commands);

// Tells the page that the program cannot start; the last line logged says why.
void ReportStartFailure();

}  // namespace tapyard
