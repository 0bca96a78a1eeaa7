// The batch of game events: its timing, body, signature, resends and what happens to
// events recorded while it is posted.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "platform/shell/rx_application.h"
#include "tests/platform/analytics/analytics_fixture.h"

namespace {

using test_support::ScriptedAnswer;

// Frames move the game's time by hand, while posts run on a worker in real time. A test therefore
// steps frames to make a batch due, then waits for the server or for the batch to settle before it
// reads what was sent.
class FendrakeBatchTest : public AnalyticsTest {};

// The two seconds count from the first event and a later one does not restart them: after 1.0 +
// 0.5 nothing is sent, and the last 0.5 reaches 2.0. Steps of 1.0 and 0.5 add up exactly in a
// float.
TEST_F(FendrakeBatchTest, TwoEventsOneSecondApartGoOutTogetherTwoSecondsAfterTheFirst) {
  Start();
  FendrakeHelper::Track("customer", {1});
  Frames(1, 1.0f);
  FendrakeHelper::Track("task", {-1, 1, 12.5f});
  Frames(1, 0.5f);
  EXPECT_FALSE(helper().isSending());
  Frames(1, 0.5f);
  EXPECT_TRUE(helper().isSending());

  ASSERT_TRUE(server.WaitForRequests(1));
  const auto post = Posts().at(0);
  EXPECT_EQ(post.method, "POST");
  EXPECT_EQ(post.header("Content-Type"), "application/json");
  // Compared as text and not as parsed JSON, because the signature covers the exact bytes, member
  // order included. Parameters travel as strings (12.5f as "12.5"), and level comes from the
  // stored "star".
  EXPECT_EQ(post.body,
            R"({"$uid":"dev-1","$client":"Android","$timezone":"GMT+08:00","$events":[)"
            R"({"$action":"customer","$time":1709258400,"$seq":1,"$network_type":"WIFI","$app_version":"1.1.3",)"
            R"("$conf_version":"1130","v1":"1","level":7},)"
            R"({"$action":"task","$time":1709258401,"$seq":2,"$network_type":"WIFI","$app_version":"1.1.3",)"
            R"("$conf_version":"1130","v1":"-1","v2":"1","v3":"12.5","level":7}]})");
  // MD5 of the body followed by the key, worked out apart from this code.
  EXPECT_EQ(post.header("sign"), "f04a2d7cab95dcefe49df2d6abe8304a");
  // The key takes part in the signature only and must not travel in the body.
  EXPECT_EQ(post.body.find(kAppKey), std::string::npos);
  EXPECT_TRUE(BatchSettles());
  EXPECT_EQ(Posts().size(), 1u);
}

// A post that times out is one the server never answers; every other post has far more
// time than any answer needs.
constexpr double kShortTimeout = 0.2;
constexpr double kPatientTimeout = 30;

// postsOfTheBatch counts the first post and its resend, if there is one. In "500 twice" the two
// 500s use up both, and the final ok is left for the batch that follows.
struct ResendCase {
  const char* name;
  std::vector<ScriptedAnswer> answers;
  std::size_t postsOfTheBatch;
  double firstTimeout = kPatientTimeout;
  double resendTimeout = kPatientTimeout;
};

TEST_F(FendrakeBatchTest, ATimeOutOr5xxIsResentOnceAndAnyOtherEndDropsTheBatch) {
  const ScriptedAnswer unanswered{.never = true};
  const ScriptedAnswer ok{.status = 200};
  const ResendCase cases[] = {
      {"500 twice", {{.status = 500}, {.status = 500}, ok}, 2},
      {"503 then success", {{.status = 503}, ok}, 2},
      {"no answer in time twice", {unanswered, unanswered, ok}, 2, kShortTimeout, kShortTimeout},
      {"time-out then success", {unanswered, ok}, 2, kShortTimeout},
      {"200 with a body", {{.status = 200, .body = "bad sign"}, ok}, 1},
      {"404", {{.status = 404}, ok}, 1},
      {"success", {ok}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Events or counters stored by the last case would show up in this one. The server is new for
    // each case too, so Received holds this case's posts alone.
    FreshProcess();
    test_support::LoopbackServer service;
    service.AnswerInTurn(kTrackPath, c.answers);
    const auto timeOut = [&](double seconds) {
      FendrakeSettings::Configure({.trackBaseUrl = service.Url(""), .postTimeoutSeconds = seconds});
    };
    timeOut(c.firstTimeout);
    Start();

    FendrakeHelper::Track("customer", {1});
    Frames(1, 2.0f);
    // Each post takes the time-out set when it starts.
    ASSERT_TRUE(service.WaitForRequests(1));
    // The first post has reached the server, so it keeps firstTimeout and only a resend takes the
    // new value. In "time-out then success" that is 0.2 s and then 30 s, so a slow machine cannot
    // fail the resend.
    timeOut(c.resendTimeout);
    ASSERT_TRUE(BatchSettles());
    auto received = service.Received();
    ASSERT_EQ(received.size(), c.postsOfTheBatch);
    // A resend must repeat the same bytes and signature. With a single post, front and back are
    // the same request and this holds by itself.
    EXPECT_EQ(received.back().body, received.front().body);
    EXPECT_EQ(received.back().header("sign"), received.front().header("sign"));

    // The batch is gone whatever the outcome: the next body holds only the new event.
    timeOut(kPatientTimeout);
    FendrakeHelper::Track("customer", {2});
    Frames(1, 2.0f);
    ASSERT_TRUE(BatchSettles());
    received = service.Received();
    ASSERT_EQ(received.size(), c.postsOfTheBatch + 1);
    const auto events = nlohmann::json::parse(received.back().body).at("$events");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].at("v1"), "2");
    // The service ends with this iteration, so the analytics object that posts to it is removed
    // first.
    engine::World::Clear();
  }
}

TEST_F(FendrakeBatchTest, EventsRecordedWhileABatchIsPostedGoOutTwoSecondsAfterItEnds) {
  // The delay keeps the first post in flight while the next two events are recorded.
  server.Answer(kTrackPath, {.status = 200, .delay = std::chrono::milliseconds(300)});
  Start();
  FendrakeHelper::Track("customer", {1});
  Frames(1, 2.0f);
  ASSERT_TRUE(helper().isSending());
  FendrakeHelper::Track("customer", {2});
  FendrakeHelper::Track("customer", {3});
  // Going to the background while the batch is in flight does not post it again.
  engine::FrameLoop::Pause(true);
  ASSERT_TRUE(BatchSettles());

  // The wait starts anew when the post ends, however long ago the events were recorded: 1.5 s is
  // too early and 2.0 s is due.
  Frames(1, 1.5f);
  EXPECT_FALSE(helper().isSending());
  Frames(1, 0.5f);
  EXPECT_TRUE(helper().isSending());
  ASSERT_TRUE(BatchSettles());

  std::vector<std::vector<std::string>> batches;
  for (const auto& post : Posts()) {
    std::vector<std::string> v1s;
    const auto body = nlohmann::json::parse(post.body);
    // Events are grouped by post, since the split into batches is what is checked. Other actions
    // are passed over, and a post without a "customer" event is not counted.
    for (const auto& event : body.at("$events"))
      if (event.at("$action") == "customer") v1s.push_back(event.at("v1"));
    if (!v1s.empty()) batches.push_back(v1s);
  }
  EXPECT_EQ(batches, (std::vector<std::vector<std::string>>{{"1"}, {"2", "3"}}));
}

TEST_F(FendrakeBatchTest, ABatchThatFindsNoNetworkIsQueuedAsOneEntryAndLaterEventsKeepFlowing) {
  Start();
  FendrakeHelper::Track("customer", {1});
  FendrakeHelper::Track("customer", {2});
  // The network goes only after both events are recorded, so its absence is met when the batch
  // falls due.
  NetworkOff();
  Frames(1, 2.0f);
  EXPECT_FALSE(helper().isSending());
  const auto entries = StoredEntries();
  ASSERT_EQ(entries.size(), 1u);
  // An entry is a run of comma-separated objects without brackets, so they are added before
  // parsing.
  EXPECT_EQ(nlohmann::json::parse("[" + entries[0] + "]").size(), 2u);

  NetworkOn();
  FendrakeHelper::Track("customer", {3});
  Frames(1, 0.001f);  // the queued entry is replayed in a post of its own
  Frames(1, 2.0f);
  // Two posts are expected, the replayed entry and the new batch. BatchSettles watches only the
  // batch, so the requests are awaited first.
  ASSERT_TRUE(server.WaitForRequests(2));
  ASSERT_TRUE(BatchSettles());
  std::vector<std::string> v1s;
  for (const auto& event : PostedEvents()) v1s.push_back(event.at("v1"));
  // The two posts are independent and may arrive in either order, so the values are sorted before
  // comparing.
  std::sort(v1s.begin(), v1s.end());
  EXPECT_EQ(v1s, (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(FendrakeBatchTest, EightParametersAreRecordedNineAreDroppedWithAWarning) {
  std::vector<std::string> warnings;
  // The fixture turns log output off, but subscribers still get each message. The listener refers
  // to a local list and so must be unsubscribed before the test ends.
  const int listener = engine::Log::Subscribe([&](const std::string& message, const std::string&, engine::LogType type) {
    if (type == engine::LogType::Warning) warnings.push_back(message);
  });
  FendrakeHelper::Track("customer", {1});
  Start();
  FendrakeHelper::Track("giveItem", {1, 2, 3, 4, 5, 6, 7, 8});
  FendrakeHelper::Track("giveItem", {1, 2, 3, 4, 5, 6, 7, 8, 9});
  FendrakeHelper::Track("certification");
  engine::Log::Unsubscribe(listener);

  EXPECT_EQ(warnings, (std::vector<std::string>{
                          "未正确初始化[FendrakeHelper],请在游戏启动调用FendrakeHelper.Init!此次操作将不做统计!",
                          "Fendrake 统计参数不能超过8个!此次操作将不做统计!"}));
  const auto events = nlohmann::json::parse("[" + helper().pendingBatch() + "]");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].at("v8"), "8");
  EXPECT_FALSE(events[1].contains("v1"));
  // The event refused for its nine parameters takes no sequence number: "giveItem" has 1 and
  // "certification" has 2.
  EXPECT_EQ(events[1].at("$seq"), 2);
}

TEST_F(FendrakeBatchTest, APassedRealNameCheckIsReportedAsCertification) {
  engine::World::CreateObject("App")->AddComponent<RXApplication>();
  Start();
  native->SendReply(0, "", 8002);
  // Two short frames deliver the reply but stay far below the two seconds of a batch, so the event
  // is still pending.
  Frames(2);
  const auto events = nlohmann::json::parse("[" + helper().pendingBatch() + "]");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].at("$action"), "certification");

  // Once the analytics object is gone the bridge event is not even tried.
  engine::World::Clear();
  engine::World::CreateObject("App")->AddComponent<RXApplication>();
  int warnings = 0;
  const int listener = engine::Log::Subscribe([&](const std::string&, const std::string&, engine::LogType type) {
    warnings += type == engine::LogType::Warning;
  });
  native->SendReply(0, "", 8002);
  Frames(2);
  engine::Log::Unsubscribe(listener);
  // Track warns when there is no analytics object, as the test above shows. No warning here means
  // that Track was not called at all.
  EXPECT_EQ(warnings, 0);
}

}  // namespace
