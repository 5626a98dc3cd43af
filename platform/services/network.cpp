/*
 * Answers whether the machine has a network and fetches the start of a page with libcurl, blocking
 * the caller until the transfer ends.
 */
#include "platform/services/network.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "platform/scene/per_run.h"

namespace tapyard {
namespace {

// Covers the whole transfer, redirects included.
constexpr long kLimitMilliseconds = 950;
PerRun<std::optional<bool>> pretended;

struct Download {
  std::string bytes;
  size_t longest;
};

// Taking less than was offered ends the transfer.
size_t Take(char* bytes, size_t, size_t count, Download* download) {
  // With a limit of 10, 8 bytes held and 5 offered, 2 are added and 0 is returned, which makes
  // curl stop with a write error.
  download->bytes.append(bytes, std::min(count, download->longest - download->bytes.size()));
  return download->bytes.size() < download->longest ? count : 0;
}

std::optional<Page> Request(const std::string& address, size_t longest) {
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return {};
  Download download{"", longest};
  curl_easy_setopt(curl.get(), CURLOPT_URL, address.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, kLimitMilliseconds);
  // Lets a timeout during name lookup return without waiting for the lookup's thread.
  curl_easy_setopt(curl.get(), CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Take);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &download);
  // An error with a full buffer is the stop that Take asked for, so it counts as success. A
  // timeout with less than that gives nothing. A status such as 404 is no error here and still
  // gives a page.
  if (curl_easy_perform(curl.get()) != CURLE_OK && download.bytes.size() < longest) return {};
  long status = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  return Page{int(status), download.bytes};
}

}  // namespace

bool IsNetworkReachable() {
  if (pretended->has_value()) return **pretended;
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool reachable = false;
  // The mask includes the loopback flag but the expected value does not, so an interface counts
  // only if it is up, running and not the loopback.
  for (ifaddrs* one = interfaces; one; one = one->ifa_next)
    reachable |= (one->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
  freeifaddrs(interfaces);
  return reachable;
}

void PretendReachable(bool reachable) { *pretended = reachable; }

void RequestPage(const std::string& address, size_t longest, std::function<void(std::optional<Page>)> then) {
  then(Request(address, longest));
}

}  // namespace tapyard
