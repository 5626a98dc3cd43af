#pragma once

#include "platform/platform.h"

namespace tapyard::tools {

// What the platform must bear: 300 lit meshes, 200 sprites and 1000 moving colliders.
void BuildStressScene(Object& scene);

}  // namespace tapyard::tools
