// Events recorded without a network: kept in the offline queue across a restart and
// replayed, five per frame, each entry in a post of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/platform/analytics/analytics_fixture.h"
#include "tests/support/raw_http_server.h"

namespace {

class FendrakeOfflineTest : public AnalyticsTest {
 protected:
  // A new process over the same preference store.
  static void Restart() {
    engine::World::Clear();
    Start();
  }
};

TEST_F(FendrakeOfflineTest, WithoutNetworkTheQueueHoldsEachEventText) {
  Start();
  NetworkOff();
  FendrakeHelper::Track("customer", {1});
  FendrakeHelper::TrackJust("background", {0.5, 0});
  Frames(3, 1.0f);

  const auto events = QueuedEvents();
  ASSERT_EQ(StoredEntries().size(), 2u);
  EXPECT_EQ(PostedActions(events), (std::vector<std::string>{"customer", "background"}));
  EXPECT_EQ(events[0].at("$network_type"), "4G");
  EXPECT_FALSE(helper().isSending());
  EXPECT_TRUE(helper().pendingBatch().empty());
  EXPECT_TRUE(server.Received().empty());
}

TEST_F(FendrakeOfflineTest, ARestartWithNetworkSendsFiveEntriesPerFrameEachAsRecorded) {
  Start();
  NetworkOff();
  for (int i = 1; i <= 7; ++i) FendrakeHelper::Track("customer", {i});
  const std::vector<std::string> entries = StoredEntries();
  ASSERT_EQ(entries.size(), 7u);

  // Later, elsewhere and with more stars: the bodies are new, the events are not.
  engine::WallClock::SetFake(std::chrono::system_clock::time_point(std::chrono::seconds(kStartUnix + 3600)),
                             std::chrono::hours(9));
  engine::Prefs::SetInt("star", 9);
  Restart();
  NetworkOn();
  Frames(1);
  EXPECT_EQ(FDBrokenNetworkLog::Count(), 2u);
  EXPECT_EQ(StoredEntries(), std::vector<std::string>(entries.begin() + 5, entries.end()));
  ASSERT_TRUE(server.WaitForRequests(5));
  Frames(1);
  EXPECT_EQ(FDBrokenNetworkLog::Count(), 0u);
  ASSERT_TRUE(server.WaitForRequests(7));

  std::vector<std::string> bodies;
  for (const auto& post : Posts()) bodies.push_back(post.body);
  std::vector<std::string> expected;
  for (const auto& entry : entries)
    expected.push_back(R"({"$uid":"dev-1","$client":"Android","$timezone":"GMT+09:00","$events":[)" + entry + "]}");
  std::sort(bodies.begin(), bodies.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(bodies, expected);
  const auto first = nlohmann::json::parse(entries[0]);
  EXPECT_EQ(first.at("$time"), kStartUnix);
  EXPECT_EQ(first.at("$seq"), 1);
  EXPECT_EQ(first.at("level"), 7);
}

TEST_F(FendrakeOfflineTest, AnEventTextHoldingThePlusSeparatorStaysOneEntry) {
  Start();
  NetworkOff();
  FendrakeHelper::Track("plot", {"a+++b", "+++"});
  ASSERT_EQ(StoredEntries().size(), 1u);
  Restart();
  EXPECT_EQ(FDBrokenNetworkLog::Count(), 1u);
  NetworkOn();
  Frames(1);
  ASSERT_TRUE(server.WaitForRequests(1));
  const auto events = PostedEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].at("v1"), "a+++b");
  EXPECT_EQ(events[0].at("v2"), "+++");
}

TEST_F(FendrakeOfflineTest, TheQueueGoesWithTheClientAndComesBackWithTheNextOne) {
  Start();
  NetworkOff();
  FendrakeHelper::Track("customer", {1});
  const std::vector<std::string> entries = StoredEntries();
  ASSERT_EQ(entries.size(), 1u);

  // Only the client component goes: its queue must not replay into it afterwards.
  engine::World::Destroy(&helper());
  Frames(1);
  EXPECT_EQ(FendrakeHelper::Instance(), nullptr);
  EXPECT_EQ(FDBrokenNetworkLog::Inst(), nullptr);
  NetworkOn();
  Frames(3);
  EXPECT_TRUE(server.Received().empty());
  EXPECT_EQ(StoredEntries(), entries);

  Start();
  Frames(1);
  ASSERT_TRUE(server.WaitForRequests(1));
  EXPECT_EQ(Posts().at(0).body,
            R"({"$uid":"dev-1","$client":"Android","$timezone":"GMT+08:00","$events":[)" + entries[0] + "]}");
}

}  // namespace

namespace {

// A post whose request ends for want of a network keeps its events for later; one that
// ends with the network still there (a server that went without answering) drops them, as
// before. The server holds its answer, so the post is surely on its way when the network
// goes.
TEST_F(FendrakeOfflineTest, APostThatFindsNoNetworkKeepsItsEvents) {
  for (const bool networkGone : {true, false}) {
    SCOPED_TRACE(networkGone ? "the network went" : "the server went without answering");
    engine::World::Clear();
    engine::Prefs::DeleteKey(FDBrokenNetworkLog::FDKeyName);
    auto silent = std::make_unique<test_support::RawHttpServer>();
    silent->Answer(kTrackPath, {{.held = true}});
    FendrakeSettings::Configure({.trackBaseUrl = silent->Url(""), .postTimeoutSeconds = 5});
    Start();
    FendrakeHelper::Track("customer", {3});
    Frames(2, 1.0f);  // the batch goes out at the end of its 2 s, and waits for its answer
    ASSERT_TRUE(helper().isSending());
    ASSERT_TRUE(silent->WaitForRequests(1));
    if (networkGone) NetworkOff();  // what the client reports when its request finds no route
    silent.reset();                 // the request ends without an answer
    ASSERT_TRUE(BatchSettles());
    EXPECT_EQ(PostedActions(QueuedEvents()), networkGone ? std::vector<std::string>{"customer"} : std::vector<std::string>{});
    NetworkOn();
  }
}

}  // namespace
