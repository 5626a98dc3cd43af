/*
 * Checks how the hub reacts to losing the network and to the answer of a configured test page.
 * Offline state is pretended, while the page test talks to a real socket on the loopback
 * interface. A server lives for one case, and its address must be known before the configuration
 * is written.
 */
#include <netinet/in.h>
#include <unistd.h>

#include <thread>

#include "hub/internet_checks.h"
#include "platform/services/network.h"
#include "tests/hub/hub_test.h"

namespace tapyard::hub {
namespace {

// Answers one request on the loopback interface, or with no reply never does.
class OnePageServer {
 public:
  explicit OnePageServer(const std::string& reply) {
    // The port is left at 0, so the system picks a free one and getsockname reports it for the
    // address.
    sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof place;
    auto* generic = reinterpret_cast<sockaddr*>(&place);
    EXPECT_EQ(bind(socket_, generic, size) | listen(socket_, 1) | getsockname(socket_, generic, &size), 0);
    address = fmt::format("http://127.0.0.1:{}/", ntohs(place.sin_port));
    // Keeps clients that honour this variable from sending the request through a proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    // Without a thread the listening socket still lets a client connect, but nothing answers it.
    if (!reply.empty()) thread_ = std::thread([this, reply] { Serve(reply); });
  }
  ~OnePageServer() {
    // Wakes an accept that is still waiting, so the join can end. The socket is closed after the
    // join, when the thread no longer uses it.
    shutdown(socket_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    close(socket_);
  }

  std::string address;

 private:
  void Serve(const std::string& reply) const {
    char request[1024];
    int client = accept(socket_, nullptr, nullptr);
    // MSG_NOSIGNAL keeps a client that has already gone from ending the test process with SIGPIPE.
    if (recv(client, request, sizeof request, 0) > 0) send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    close(client);
  }

  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
  std::thread thread_;
};

std::string Reply(int status, const std::string& body) {
  // No length is sent, so the closing of the connection marks the end of the body.
  return fmt::format("HTTP/1.0 {} Fine\r\n\r\n{}", status, body);
}

TEST_F(Hub, GoingOfflineHidesOnlyTheOnlineGamesAndShowsTheStripAgainAndAgain) {
  StartInHub();
  PretendReachable(false);
  driver->Wait(4.5f);
  EXPECT_TRUE(driver->CanTap("knife") && driver->CanTap("wall"));
  EXPECT_FALSE(driver->CanTap("grumvoid") || driver->CanTap("vantrel"));
  EXPECT_TRUE(FindObject("OfflineStrip")
                  ->Get<Rect>()
                  .OnScreen()
                  .Within(FindObject("Tiles")->Get<Rect>().OnScreen())
                  .IsEmpty());
  // Closing the strip hides it for a while: it is away after 1.1 seconds and back 3 seconds later,
  // as the network is still gone.
  Click("OfflineClose");
  driver->Wait(1.1f);
  EXPECT_FALSE(driver->CanTap("OfflineClose"));
  driver->Wait(3);
  EXPECT_TRUE(driver->CanTap("OfflineClose"));
  PretendReachable(true);
  driver->Wait(4);
  EXPECT_TRUE(driver->CanTap("grumvoid"));
}

TEST_F(Hub, ThePageTestShowsHidesOrLeavesItsGames) {
  struct Case {
    std::string reply;
    bool shownBefore, shownAfter;
  };
  // Puts 78 spaces before the marker, too late in the page to be noticed.
  const std::string kLate = fmt::format("{:>82}", "real");
  // With the marker early in the page, status 200 or 298 shows the games and 299 hides them. A
  // page without it leaves them as they were, and no reply hides them.
  for (const Case& one : {Case{Reply(200, "the real page"), false, true},
                          {Reply(298, "real" + kLate), false, true},
                          {Reply(299, "the real page"), true, false},
                          {Reply(200, "please sign in"), true, true},
                          {Reply(200, kLate), false, false},
                          {"", true, false}}) {
    OnePageServer server(one.reply);
    Configure(fmt::format(R"({{"hub": {{"testPage": "{}", "testPageMarker": "real"}}}})", server.address));
    StartWith([&](Object& scene) {
      auto& check = scene.AddChild("Check").Add<NetworkCheck>();
      check.Game1 = check.Game2 = check.Game3 = check.Game4 = scene.AddChild("Game");
      check.Game1->SetActive(one.shownBefore);
    });
    // No wait precedes this, so the page test must be over when StartWith returns.
    EXPECT_EQ(bool(FindObject("Game")), one.shownAfter) << one.reply;
  }
}

}  // namespace
}  // namespace tapyard::hub
