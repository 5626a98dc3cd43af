// The network as the browser sees it. A page request is the browser's fetch, whose result comes in a later frame.
#include <emscripten.h>

#include <map>

#include "platform/scene/per_run.h"
#include "platform/services/network.h"
#include "platform/services/results.h"

namespace tapyard {
namespace {

struct Request {
  size_t longest;
  std::function<void(std::optional<Page>)> then;
};

PerRun<std::optional<bool>> pretended;
PerRun<std::map<int, Request>> requests;
PerRun<int> lastRequest;

}  // namespace

bool IsNetworkReachable() {
  if (pretended->has_value()) return **pretended;
  return EM_ASM_INT({ return navigator.onLine ? 1 : 0; });
}

void PretendReachable(bool reachable) { *pretended = reachable; }

void RequestPage(const std::string& address, size_t longest, std::function<void(std::optional<Page>)> then) {
  int id = ++*lastRequest;
  requests->emplace(id, Request{longest, std::move(then)});
  EM_ASM({ Module.tapyardHost.request($0, UTF8ToString($1), $2); }, id, address.c_str(), longest);
}

}  // namespace tapyard

// The page's answer to a request: its status and start, or a status of 0 if anything failed.
extern "C" EMSCRIPTEN_KEEPALIVE void tapyard_page(int id, int status, const char* start) {
  using namespace tapyard;
  auto request = requests->find(id);
  if (request == requests->end()) return;
  std::optional<Page> page;
  if (status > 0) page = Page{status, std::string(start).substr(0, request->second.longest)};
  DeliverLater([then = std::move(request->second.then), page] { then(page); });
  requests->erase(request);
}
