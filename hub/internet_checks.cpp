/*
 * Shows or hides games by two separate tests: one repeats for as long as its component runs, the
 * other judges a single page request.
 */
#include "hub/internet_checks.h"

namespace tapyard::hub {

void InternetKontrol::Check() {
  bool reachable = IsNetworkReachable();
  for (const Ref<Object>& game : onlineGames) game->SetActive(reachable);
  if (!reachable) MessageBox->SetEnabled(true);
  LogVerbose(reachable ? "Baglanti var" : "Baglanti yok");
  // Check and SureSiniri start each other in turn, which repeats the test every 4 seconds.
  Start(SureSiniri());
}

Routine InternetKontrol::SureSiniri() {
  co_yield Seconds(4);
  Check();
}

Routine InternetKontrol::PlayAnimationQuit() {
  co_yield Seconds(1);
  MessageBox->SetEnabled(false);
}

constexpr size_t kLength = 80;

std::string NetworkCheck::GetHtml(std::optional<Page> page) {
  if (!page || page->status < 200 || page->status > 298) return "";
  // Padding keeps a successful but empty page apart from a failure: it becomes 80 zeros, not an
  // empty string.
  page->start.resize(kLength);
  return page->start;
}

void NetworkCheck::OnStart() {
  const std::string& address = config::Text("hub.testPage");
  if (address.empty()) return;
  // The answer may arrive after the component is gone, hence the checked reference.
  RequestPage(address, kLength, [check = Ref<NetworkCheck>(*this)](std::optional<Page> page) {
    if (check) check->Judge(GetHtml(std::move(page)));
  });
}

void NetworkCheck::Judge(const std::string& html) {
  // A page without the marker in its first 80 characters leaves the games as they are.
  if (!html.empty() && html.find(config::Text("hub.testPageMarker")) == html.npos) return;
  LogInfo(html.empty() ? "Connection Not Found" : "Connection Found");
  ShowGames(!html.empty());
}

void NetworkCheck::ShowGames(bool shown) {
  for (const Ref<Object>& game : {Game1, Game2, Game3, Game4}) game->SetActive(shown);
}

}  // namespace tapyard::hub
