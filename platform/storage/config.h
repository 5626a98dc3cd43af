#pragma once

#include <string>

#include "platform/storage/files.h"

// The values of assets/config.json, by dotted key such as "hub.storePage". A key that it lacks is a fault.
namespace tapyard::config {

const std::string& Text(const std::string& key);
bool Flag(const std::string& key);
bool Has(const std::string& key);
// The device kind is "phone" or "computer".
bool IsPhone();

// Reads the shipped values and lays those of `overlay`, if named, over them. A mistake is a StartError.
void Load(const Path& overlay);

}  // namespace tapyard::config
