#pragma once

namespace tapyard {

// Makes this frame's pointer calls on the object whose collider the main camera sees under the finger.
// A finger on the interface reaches no collider.
void DeliverPointerCalls();

}  // namespace tapyard
