#pragma once

#include "kit/theme.h"

namespace tapyard::kit {

// The offer of a revive for an advert. Its buttons are named "Revive" and "Skip".
struct RevivePanel {
  Object& root;
  // Its fill amount is the time that is left.
  Image& countdown;
  Button &revive, &skip;
};
RevivePanel AddRevivePanel(Object& parent);

}  // namespace tapyard::kit
