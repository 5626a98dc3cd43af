#pragma once

#include <functional>

#include "platform/render/picture.h"
#include "platform/storage/files.h"

namespace tapyard {

// A capture is no larger than the desktop's window: a phone's screen would make it cost a frame or more.
constexpr glm::ivec2 kLargestCapture{540, 960};

// Writes the screen as a PNG, as it is when this frame has been drawn. A bare name lies in the data folder.
// The picture is encoded off the frame.
void CaptureScreen(const Path& file);
// Waits for a capture of that file. A file that is missing or damaged gives no picture.
Picture LoadPictureFile(const Path& file);

// The application's side.
bool IsCaptureWanted();
void DeliverCapture(Bitmap screen);
// Where the screen comes back later: until it is delivered, `finish` waits for it and delivers it, should a
// picture be loaded before then.
void AwaitCapture(std::function<void()> finish);

}  // namespace tapyard
