#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

// Named bundles of assets that are built into the program.
namespace tapyard::bundles {

// Puts a bundle in the manifest. `build` makes its content each time that it is loaded. Content too large to make
// in one frame is prepared first, a step a frame: each call of `prepare` does a little and answers whether some is
// left.
void Register(const std::string& name, std::function<std::any()> build, std::function<bool()> prepare = {});
// In the order in which they were registered.
std::vector<std::string> Manifest();
// Hands the content over at the start of a later frame, the one after its last step of preparing; a name that the
// manifest lacks gives an empty one.
void Load(const std::string& name, std::function<void(const std::any& content)> onLoaded);

}  // namespace tapyard::bundles
