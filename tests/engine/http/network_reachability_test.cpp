// Reachability follows what requests find: no network marks it unreachable until an
// answer comes, to a later request or to the probe sent meanwhile.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "engine/http.h"
#include "engine/http_transfer.h"
#include "engine/network.h"
#include "tests/support/loopback_server.h"

namespace {

using engine::Network;
using engine::NetworkReachability;

// Reachability and probe interval are static state shared by the whole process. Each test starts
// from LAN and puts both back afterwards, so that no setting leaks into the next one.
class NetworkTest : public ::testing::Test {
 protected:
  void SetUp() override { Network::SetReachability(NetworkReachability::LAN); }
  void TearDown() override {
    Network::SetProbeInterval(interval_);
    Network::SetReachability(NetworkReachability::LAN);
  }

  // Ticks until the network reads as `wanted`, for at most a few seconds.
  static bool TickUntil(NetworkReachability wanted) {
    // At most 500 rounds of 10 ms, about 5 seconds. The pause gives a probe's answer time to
    // arrive between ticks.
    for (int i = 0; i < 500 && Network::reachability() != wanted; ++i) {
      Network::Tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return Network::reachability() == wanted;
  }

 private:
  // Read when the fixture is constructed, before a test body can change it, so TearDown restores
  // the earlier value.
  std::chrono::steady_clock::duration interval_ = Network::ProbeInterval();
};

TEST(NetworkFailures, OnlyAMissingNetworkCounts) {
  // A failed connect is split by its system error: an unreachable network or host counts as no
  // network, but a refused connection does not, since something answered with the refusal.
  // Timeouts and certificate failures do not count either.
  const struct {
    CURLcode code;
    long osErrno;
    bool noNetwork;
  } cases[] = {
      {CURLE_COULDNT_RESOLVE_HOST, 0, true},       {CURLE_COULDNT_RESOLVE_PROXY, 0, true},
      {CURLE_COULDNT_CONNECT, ENETUNREACH, true},  {CURLE_COULDNT_CONNECT, EHOSTUNREACH, true},
      {CURLE_COULDNT_CONNECT, ENETDOWN, true},     {CURLE_COULDNT_CONNECT, ECONNREFUSED, false},
      {CURLE_OPERATION_TIMEDOUT, 0, false},        {CURLE_PEER_FAILED_VERIFICATION, 0, false},
      {CURLE_RECV_ERROR, ECONNRESET, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(engine::detail::FoundNoNetwork(c.code, c.osErrno), c.noNetwork) << curl_easy_strerror(c.code);
}

TEST(NetworkFailures, TheOriginIsSchemeHostAndPort) {
  EXPECT_EQ(engine::UrlOrigin("https://track.example:8443/v1/track/1224?x=1"), "https://track.example:8443");
  // The port stays as written, even when it is the scheme's default. File URLs and plain paths
  // have no origin and give an empty string.
  EXPECT_EQ(engine::UrlOrigin("http://127.0.0.1:80"), "http://127.0.0.1:80");
  EXPECT_EQ(engine::UrlOrigin("http://host?q"), "http://host");
  EXPECT_EQ(engine::UrlOrigin("file:///tmp/x"), "");
  EXPECT_EQ(engine::UrlOrigin("/tmp/x"), "");
}

TEST_F(NetworkTest, AnAnsweredProbeBringsTheNetworkBack) {
  test_support::LoopbackServer server;
  server.Answer("/", {.status = 404});
  // An hour between probes guarantees that the single tick below sends none.
  Network::SetProbeInterval(std::chrono::hours(1));
  Network::ReportNoNetwork(server.Url(""));
  EXPECT_EQ(Network::reachability(), NetworkReachability::NotReachable);
  Network::Tick();  // not yet time for a probe
  EXPECT_TRUE(server.Received().empty());

  Network::SetProbeInterval(std::chrono::milliseconds(0));
  EXPECT_TRUE(TickUntil(NetworkReachability::LAN)) << "any answer shows a network, an error status too";
  // With an interval of 0 each tick could be due for a probe, yet the server sees exactly one: no
  // second probe starts while the first is awaiting its answer.
  EXPECT_EQ(server.Received().size(), 1u);
}

TEST_F(NetworkTest, AnAnswerToAnyRequestBringsItBackAndAStateSetByHandIsNotProbed) {
  test_support::LoopbackServer server;
  server.Answer("/ok", {.body = "fine"});
  Network::SetProbeInterval(std::chrono::hours(1));
  // The origin reported as failing is not the server that answers below, so an answer from any
  // host is enough to bring the network back.
  Network::ReportNoNetwork("http://127.0.0.1:1");
  EXPECT_EQ(engine::Http::Fetch({.url = server.Url("/ok"), .timeoutSeconds = 10}).kind, engine::HttpErrorKind::None);
  EXPECT_EQ(Network::reachability(), NetworkReachability::LAN);

  Network::SetProbeInterval(std::chrono::milliseconds(0));
  Network::ReportNoNetwork(server.Url(""));
  // The state already reads NotReachable after the report; setting it by hand still matters,
  // because it replaces a state that would be probed with one that is left alone.
  Network::SetReachability(NetworkReachability::NotReachable);  // a host's or a script's word
  for (int i = 0; i < 5; ++i) Network::Tick();
  // The one request is the earlier fetch of /ok. Five ticks at interval 0 added none.
  EXPECT_TRUE(server.Received().size() == 1u) << "no probe for a state set by hand";
  EXPECT_EQ(Network::reachability(), NetworkReachability::NotReachable);
}

}  // namespace
