#pragma once

#include "kit/easing.h"

namespace tapyard::ring_paint {

// The curves that shape each turning segment of the pole, named as the level bands name them.
using Qor_LerpType = kit::LerpType;
using Qor_EasyType = kit::EasyType;

}  // namespace tapyard::ring_paint
