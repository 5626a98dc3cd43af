#pragma once

#include <functional>

namespace tapyard {

// Hands a service's result over at the start of a later frame, after that many seconds of real time.
void DeliverLater(std::function<void()> result, float seconds = 0);
void DeliverDueResults();

}  // namespace tapyard
