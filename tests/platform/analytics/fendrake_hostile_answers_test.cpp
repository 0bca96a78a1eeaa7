// The tracking service answering with every broken form at once, in a seeded order: each
// tracked event is posted and counted delivered only on a good answer, resent once after a
// server error, kept in the offline queue while there is no network, or dropped by the
// rule, and nothing else happens to it.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/platform/analytics/analytics_fixture.h"
#include "tests/support/raw_http_server.h"

namespace {

using test_support::RawAnswer;
using test_support::RawHttpServer;

enum class Verdict { Delivered, ResentOnce, Dropped };

struct Form {
  const char* name;
  RawAnswer answer;
  Verdict verdict;
  const char* clientSays;  // the start of the client's log line for it
};

std::vector<Form> Forms() {
  return {
      {"good", {.bytes = RawHttpServer::Plain(200, "")}, Verdict::Delivered, "<color=#00FF00>FD request successed:"},
      {"busy", {.bytes = RawHttpServer::Plain(503, "busy")}, Verdict::ResentOnce, "FD Server error1 is :503,busy"},
      {"a complaint", {.bytes = RawHttpServer::Plain(200, "bad sign")}, Verdict::Dropped,
       "FD Server response error is:bad sign"},
      {"head cut mid-line", {.bytes = "HTTP/1.1 200 OK\r\nContent-Le"}, Verdict::Dropped,
       "FD error is :the answer ended inside its head"},
      {"body without end", {.bytes = "HTTP/1.1 200 OK\r\n\r\n", .endlessTail = std::string(4096, ' ')},
       Verdict::Dropped, "FD error is :the answer's body is longer than"},
      {"lenient length", {.bytes = "HTTP/1.1 200 OK\r\nContent-Length: +0\r\n\r\n"}, Verdict::Dropped,
       "FD error is :the answer's Content-Length"},
      {"a stray answer behind it",
       {.bytes = RawHttpServer::Plain(200, "") + RawHttpServer::Plain(200, ""), .keepOpen = true},
       Verdict::Delivered, "<color=#00FF00>FD request successed:"},
      {"an HTTP/2 status line", {.bytes = "HTTP/2 200\r\nContent-Length: 0\r\n\r\n"}, Verdict::Delivered,
       "<color=#00FF00>FD request successed:"},
  };
}

class FendrakeHostileAnswersTest : public AnalyticsTest {
 protected:
  void SetUp() override {
    AnalyticsTest::SetUp();
    FendrakeSettings::Configure({.trackBaseUrl = service.Url(""), .postTimeoutSeconds = 30});
    std::mt19937 draw(20261227);
    std::vector<RawAnswer> script;
    for (int i = 0; i < 1000; ++i) script.push_back(forms[draw() % forms.size()].answer);
    service.Answer(kTrackPath, script);
    logId_ = engine::Log::Subscribe(
        [this](const std::string& message, const std::string&, engine::LogType) { logs.push_back(message); });
  }
  void TearDown() override {
    engine::Log::Unsubscribe(logId_);
    AnalyticsTest::TearDown();
  }

  const Form& FormOf(const test_support::RawRequest& post) const {
    for (const Form& form : forms)
      if (form.answer.bytes == post.answeredWith) return form;
    throw std::logic_error("an answer outside the script");
  }
  // Until every post, resend and replay has ended.
  bool AllPostsEnd() {
    return StepUntil([] { return engine::TaskRunner::Count() == 0 && !helper().isSending() && FDBrokenNetworkLog::Count() == 0; });
  }
  std::size_t LogsStartingWith(const std::string& start) const {
    std::size_t count = 0;
    for (const std::string& line : logs) count += line.starts_with(start);
    return count;
  }

  const std::vector<Form> forms = Forms();
  RawHttpServer service;
  std::vector<std::string> logs;

 private:
  int logId_ = 0;
};

TEST_F(FendrakeHostileAnswersTest, EveryEventIsDeliveredResentQueuedOrDroppedByTheRuleAndNothingElse) {
  Start();
  int next = 1;
  // Posted at once, each alone; then a batch.
  for (; next <= 100; ++next) FendrakeHelper::TrackJust("customer", {next});
  for (; next <= 120; ++next) FendrakeHelper::Track("customer", {next});
  Frames(1, 2.0f);
  ASSERT_TRUE(AllPostsEnd());

  // Without a network the events wait in the queue, and go out once it is back.
  NetworkOff();
  const std::size_t postsBefore = service.Received().size();
  for (; next <= 150; ++next) FendrakeHelper::TrackJust("customer", {next});
  EXPECT_EQ(StoredEntries().size(), 30u);
  EXPECT_EQ(service.Received().size(), postsBefore);
  NetworkOn();
  ASSERT_TRUE(AllPostsEnd());

  // The posts that carried each event, in the order the service got them.
  std::map<int, std::vector<const Form*>> postsOf;
  std::map<std::string, std::size_t> answers;
  for (const auto& post : service.Received()) {
    const Form& form = FormOf(post);
    ++answers[form.clientSays];
    const auto body = nlohmann::json::parse(post.body);
    for (const auto& event : body.at("$events"))
      postsOf[std::stoi(event.at("v1").get<std::string>())].push_back(&form);
  }
  std::size_t delivered = 0, dropped = 0;
  for (int id = 1; id < next; ++id) {
    SCOPED_TRACE("event " + std::to_string(id));
    const auto& posts = postsOf[id];
    ASSERT_FALSE(posts.empty()) << "never posted";
    const bool resent = posts.front()->verdict == Verdict::ResentOnce;
    ASSERT_EQ(posts.size(), resent ? 2u : 1u) << "first answer: " << posts.front()->name;
    (posts.back()->verdict == Verdict::Delivered ? delivered : dropped) += 1;
  }
  EXPECT_EQ(delivered + dropped, 150u);
  EXPECT_GT(delivered, 0u);
  EXPECT_GT(dropped, 0u);
  EXPECT_TRUE(StoredEntries().empty());

  // The client read every answer as what it was: a good answer is the only success.
  for (const auto& [says, count] : answers) EXPECT_EQ(LogsStartingWith(says), count) << says;
}

TEST_F(FendrakeHostileAnswersTest, AStrayAnswerLeftOnAConnectionIsNeverTakenForTheNextPost) {
  // After answering the first post the service sends a second answer on the connection it
  // keeps; its own answer to the next post is a server error.
  service.Answer(kTrackPath, {{.bytes = RawHttpServer::Plain(200, ""),
                               .keepOpen = true,
                               .afterRelease = RawHttpServer::Plain(200, "")},
                              {.bytes = RawHttpServer::Plain(503, "busy")},
                              {.bytes = RawHttpServer::Plain(200, "")}});
  Start();
  FendrakeHelper::TrackJust("customer", {1});
  ASSERT_TRUE(AllPostsEnd());
  service.ReleaseHeld();
  ASSERT_TRUE(service.WaitForLateBytes(1));

  FendrakeHelper::TrackJust("customer", {2});
  ASSERT_TRUE(AllPostsEnd());
  EXPECT_EQ(service.Received().size(), 3u);
  EXPECT_EQ(LogsStartingWith("FD Server error1 is :503,busy"), 1u);
  EXPECT_EQ(LogsStartingWith("<color=#00FF00>FD request successed:"), 2u);
}

}  // namespace
