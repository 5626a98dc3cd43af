#pragma once

#include "platform/host/application.h"

namespace tapyard {

// Plays the application in a window, with sound if there is a device, until the player quits.
void RunInWindow(Application& application);

}  // namespace tapyard
