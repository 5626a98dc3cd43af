/*
 * Holds the registered bundles by name and builds a bundle's content anew at each load, after its
 * preparing steps.
 */
#include "platform/services/bundles.h"

#include <map>

#include "platform/scene/per_run.h"
#include "platform/services/results.h"

namespace tapyard::bundles {
namespace {

struct Bundle {
  std::function<std::any()> build;
  std::function<bool()> prepare;
};

PerRun<std::vector<std::string>> manifest;
PerRun<std::map<std::string, Bundle>> registered;

// Queues itself again after each step. If `prepare` answers true, true, false, it runs in three
// frames and `build` in a fourth.
void Deliver(const std::string& name, const std::function<void(const std::any&)>& onLoaded, bool prepared) {
  auto found = registered->find(name);
  if (found == registered->end()) return onLoaded({});
  if (!prepared && found->second.prepare) {
    bool left = found->second.prepare();
    return DeliverLater([name, onLoaded, left] { Deliver(name, onLoaded, !left); });
  }
  onLoaded(found->second.build());
}

}  // namespace

void Register(const std::string& name, std::function<std::any()> build, std::function<bool()> prepare) {
  // `second` is true for a new name only, so registering a name again replaces its functions but
  // keeps its single place in the manifest.
  if (registered->insert_or_assign(name, Bundle{std::move(build), std::move(prepare)}).second)
    manifest->push_back(name);
}

std::vector<std::string> Manifest() { return *manifest; }

void Load(const std::string& name, std::function<void(const std::any&)> onLoaded) {
  DeliverLater([name, onLoaded] { Deliver(name, onLoaded, false); });
}

}  // namespace tapyard::bundles
