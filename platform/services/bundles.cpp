#include "platform/services/bundles.h"

#include <map>

#include "platform/scene/per_run.h"
#include "platform/services/results.h"

namespace tapyard::bundles {
namespace {
PerRun<std::vector<std::string>> manifest;
PerRun<std::map<std::string, std::function<std::any()>>> builders;
}  // namespace

void Register(const std::string& name, std::function<std::any()> build) {
  if (builders->insert_or_assign(name, std::move(build)).second) manifest->push_back(name);
}

std::vector<std::string> Manifest() { return *manifest; }

void Load(const std::string& name, std::function<void(const std::any&)> onLoaded) {
  DeliverLater([name, onLoaded] { onLoaded(builders->contains(name) ? builders->at(name)() : std::any()); });
}

}  // namespace tapyard::bundles
