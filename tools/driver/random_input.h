#pragma once

#include "tools/driver/driver.h"

namespace tapyard::tools {

// Does what no player would for that long: taps, double taps, drags, keys, going to the background, and adverts
// that are slow, skipped or failed, with spells of real play in between. The same seed does the same again.
// With a `game`, it goes back into that game whenever it lands in the hub.
void GiveRandomInput(Driver& driver, uint64_t seed, float seconds, const std::string& game = "");

}  // namespace tapyard::tools
