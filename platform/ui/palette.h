#pragma once

#include "platform/scene/math.h"

// The colours that every screen shares.
namespace tapyard {

inline constexpr Color kInk = Hex(0x23224a), kPaper = Hex(0xfff8ec), kGo = Hex(0x2fcf8b), kGold = Hex(0xffc845),
                       kDanger = Hex(0xff5d73), kCalm = Hex(0x6c7bff), kMist = Hex(0xd9dcff);

}  // namespace tapyard
