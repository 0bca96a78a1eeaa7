/*
 * Drives the engine's HTTP client against a loopback server and local files, checking both the
 * result handed back and the request the server recorded. Most tests script an answer for a path,
 * fetch it with the blocking call and compare; the script must be in place before the request goes
 * out. The abort, dispose and per-frame tests use the non-blocking call and first wait until the
 * server has the request. Across the tests, kind None covers 200, 206, 304 and a redirect left
 * unfollowed, Http covers error statuses, and Timeout and Network mean that no usable answer came.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "engine/frame_loop.h"
#include "engine/http.h"
#include "engine/task.h"
#include "engine/time.h"
#include "engine/world.h"
#include "tests/engine/http/safety_timeout.h"
#include "tests/engine/temp_dir.h"
#include "tests/support/loopback_server.h"
#include "tests/support/wait_until.h"

using engine::Http;
using engine::HttpErrorKind;
using engine::HttpMethod;
using engine::HttpRequestSpec;
using engine::HttpResult;
using test_support::LoopbackServer;
using test_support::ScriptedAnswer;

namespace {

// With maxRedirects 0 a redirect is returned as the answer itself; with a higher limit, running
// past it is a Network error.
HttpResult Get(const std::string& url, int maxRedirects = 32) {
  return Http::Fetch({.url = url, .timeoutSeconds = kSafetyTimeout, .maxRedirects = maxRedirects});
}

}  // namespace

TEST(HttpRequest, GetSendsTheQueryInItsOrderAndReturnsBodyAndHeaders) {
  LoopbackServer server;
  server.Answer("/review/params", {.body = R"({"act":1})", .headers = {{"X-Answer", "yes"}}});

  const HttpResult result = Get(server.Url("/review/params?channel=GOOGLE_PLAY&appId=com.x&appVersion=1.1.3"));

  EXPECT_EQ(result.kind, HttpErrorKind::None);
  EXPECT_EQ(result.status, 200);
  EXPECT_EQ(result.body, R"({"act":1})");
  // The header was sent as "X-Answer" and is looked up in lower case, so the lookup must ignore
  // case.
  EXPECT_EQ(result.header("x-answer"), "yes");
  // This has to be an ASSERT: the lines below index element 0, which does not exist if nothing
  // arrived.
  ASSERT_EQ(server.Received().size(), 1u);
  EXPECT_EQ(server.Received()[0].method, "GET");
  EXPECT_EQ(server.Received()[0].query, "channel=GOOGLE_PLAY&appId=com.x&appVersion=1.1.3");
}

TEST(HttpRequest, PostSendsHeadersAndALargeBodyWithoutAskingToContinue) {
  LoopbackServer server;
  server.Answer("/log", {.body = "ok"});
  const std::string body(4096, 'e');  // large enough that a client would normally ask 100-continue

  const HttpResult result = Http::Fetch({.method = HttpMethod::Post,
                                         .url = server.Url("/log"),
                                         .headers = {{"sign", "ABC123"}, {"Content-Type", "application/json"}},
                                         .body = body,
                                         .timeoutSeconds = kSafetyTimeout});

  EXPECT_EQ(result.kind, HttpErrorKind::None);
  EXPECT_EQ(result.body, "ok");
  const auto received = server.Received().at(0);
  EXPECT_EQ(received.method, "POST");
  EXPECT_EQ(received.body, body);
  EXPECT_EQ(received.header("sign"), "ABC123");
  EXPECT_EQ(received.header("Content-Type"), "application/json");
  // An Expect header would make the client hold the body back until the server tells it to
  // continue, costing a wait on servers that never do. An empty value here stands for a header
  // that was not sent.
  EXPECT_EQ(received.header("Expect"), "");
}

TEST(HttpRequest, ErrorStatusesComeBackAsAnswers) {
  LoopbackServer server;
  for (const int status : {400, 403, 404, 500, 503}) {
    SCOPED_TRACE(status);
    server.Answer("/err", {.status = status, .body = "reason"});
    const HttpResult result = Get(server.Url("/err"));
    // An error status sets the kind but loses nothing: status and body stay readable, so a caller
    // can still use the reason the server gave.
    EXPECT_EQ(result.kind, HttpErrorKind::Http);
    EXPECT_TRUE(result.isHttpError());
    EXPECT_FALSE(result.isNetworkError());
    EXPECT_EQ(result.status, status);
    EXPECT_EQ(result.body, "reason");
    EXPECT_FALSE(result.errorText.empty());
  }
}

TEST(HttpRequest, TimeOutEndsARequestTheServerHolds) {
  LoopbackServer server;
  server.Answer("/slow", {.body = "late", .never = true});

  const HttpResult result = Http::Fetch({.url = server.Url("/slow"), .timeoutSeconds = 0.2});

  EXPECT_EQ(result.kind, HttpErrorKind::Timeout);
  // A timeout has its own kind yet also counts as a network error, so isNetworkError() is broader
  // than a comparison with HttpErrorKind::Network.
  EXPECT_TRUE(result.isNetworkError());
  EXPECT_TRUE(result.body.empty());
}

TEST(HttpRequest, RangeIsAnsweredWithThePartAnd206) {
  LoopbackServer server;
  server.Answer("/file", {.body = "0123456789"});
  struct Case {
    engine::HttpRange range;
    const char* header;
    const char* part;
  };
  // Offsets start at 0 and both ends are included: 2 to 5 of "0123456789" is the four bytes
  // "2345". Without a last offset the range runs to the end, so 4 gives "456789".
  for (const Case& c : {Case{{4, std::nullopt}, "bytes=4-", "456789"}, Case{{2, 5}, "bytes=2-5", "2345"}}) {
    SCOPED_TRACE(c.header);
    const HttpResult result =
        Http::Fetch({.url = server.Url("/file"), .timeoutSeconds = kSafetyTimeout, .range = c.range});
    EXPECT_EQ(result.kind, HttpErrorKind::None);
    EXPECT_EQ(result.status, 206);
    EXPECT_EQ(result.body, c.part);
    // Both rounds share one server, so the newest request is the last in the list.
    EXPECT_EQ(server.Received().back().header("Range"), c.header);
  }
}

TEST(HttpRequest, RedirectsAreFollowedUpToTheLimit) {
  LoopbackServer server;
  server.Answer("/old", {.status = 302, .headers = {{"Location", "/new"}}});
  server.Answer("/new", {.body = "moved here", .headers = {{"X-Final", "1"}}});

  const HttpResult followed = Get(server.Url("/old"));
  EXPECT_EQ(followed.status, 200);
  EXPECT_EQ(followed.body, "moved here");
  EXPECT_EQ(followed.header("X-Final"), "1");
  EXPECT_EQ(followed.header("Location"), std::nullopt);  // headers are the final answer's only

  // Limit 0 means "do not follow", which is no error: the caller gets the 302 and its Location to
  // handle itself.
  const HttpResult notFollowed = Get(server.Url("/old"), 0);
  EXPECT_EQ(notFollowed.kind, HttpErrorKind::None);
  EXPECT_EQ(notFollowed.status, 302);
  EXPECT_EQ(notFollowed.header("Location"), "/new");

  server.Answer("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});
  // With a limit of 3 the path is requested once and then three times more; the fourth 302 would
  // need another redirect, so the fetch fails after 4 requests.
  const HttpResult looping = Get(server.Url("/loop"), 3);
  EXPECT_EQ(looping.kind, HttpErrorKind::Network);
  EXPECT_EQ(server.Received().size(), 3u + 4u);  // /old twice + /new, then 1 + 3 redirects
}

TEST(HttpRequest, NoServerIsANetworkError) {
  // The port belongs to a server that is destroyed at the end of the block, so nothing should be
  // listening on it when the request goes out.
  int closedPort = 0;
  {
    LoopbackServer gone;
    closedPort = gone.port();
  }
  const HttpResult result = Get("http://127.0.0.1:" + std::to_string(closedPort) + "/x");
  EXPECT_EQ(result.kind, HttpErrorKind::Network);
  // Status 0 means that no answer was received.
  EXPECT_EQ(result.status, 0);
  EXPECT_FALSE(result.errorText.empty());
}

// File URLs are readable when the caller asks for them directly, as a later test shows, so the
// refusal must apply to the redirect. Otherwise a server could choose which local file ends up in
// the body.
TEST(HttpRequest, RedirectToALocalFileIsRefused) {
  LoopbackServer server;
  server.Answer("/sneaky", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
  const HttpResult result = Get(server.Url("/sneaky"));
  EXPECT_EQ(result.kind, HttpErrorKind::Network);
  EXPECT_TRUE(result.body.empty());
}

TEST(HttpRequest, AbortAndDisposeEndAPendingRequestAtOnce) {
  LoopbackServer server;
  server.Answer("/hold", {.never = true});

  auto request = Http::Send({.url = server.Url("/hold")});
  // Waiting for the server makes sure that abort() hits a request under way and not one that has
  // yet to start.
  ASSERT_TRUE(server.WaitForRequests(1));
  EXPECT_FALSE(request->done());
  request->abort();
  // abort() takes effect before it returns: done() is true and the result is filled in without any
  // further wait.
  EXPECT_TRUE(request->done());
  EXPECT_EQ(request->result().kind, HttpErrorKind::Network);
  EXPECT_EQ(request->result().errorText, "Request aborted");

  auto disposed = Http::Send({.url = server.Url("/hold")});
  // The count runs from the server's start, so the aborted request is number 1 and this one number
  // 2.
  ASSERT_TRUE(server.WaitForRequests(2));
  disposed.reset();  // must neither hang nor leave a callback behind
}

TEST(HttpRequest, FileUrlsAndPlainPathsAreRead) {
  TempDir dir;
  const auto path = dir.path() / "answer.txt";
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before the reads below.
  std::ofstream(path) << "from disk";

  EXPECT_EQ(Get("file://" + path.string()).body, "from disk");
  EXPECT_EQ(Get(path.string()).body, "from disk");
  EXPECT_EQ(Get((dir.path() / "missing.txt").string()).kind, HttpErrorKind::Network);
}

TEST(HttpRequest, AFileIsReadWholePastTheLimitAnAnswerFromAServerHas) {
  TempDir dir;
  const auto path = dir.path() / "pack.bin";
  // One byte more than the default limit for buffered answers is the smallest size that would fail
  // if that limit applied to files.
  const std::string bytes(static_cast<std::size_t>(engine::kDefaultHttpMaxBodyBytes) + 1, 'p');
  std::ofstream(path, std::ios::binary) << bytes;

  const HttpResult result = Http::Fetch({.url = "file://" + path.string()});
  EXPECT_EQ(result.kind, HttpErrorKind::None) << result.errorText;
  EXPECT_EQ(result.body.size(), bytes.size());
}

TEST(HttpRequest, IfModifiedSinceIsSentAsAnHttpDate) {
  LoopbackServer server;
  server.Answer("/pack", {.status = 304});
  // 2026-01-01 08:30:05 UTC, a Thursday
  const auto when = std::chrono::system_clock::time_point(std::chrono::seconds(1767256205));

  const HttpResult result =
      Http::Fetch({.url = server.Url("/pack"), .timeoutSeconds = kSafetyTimeout, .ifModifiedSince = when});

  // A 304 arrives with kind None and without new content, so a caller has to look at the status to
  // tell "unchanged" from a fresh answer.
  EXPECT_EQ(result.status, 304);
  EXPECT_EQ(result.kind, HttpErrorKind::None);
  EXPECT_EQ(server.Received().at(0).header("If-Modified-Since"), "Thu, 01 Jan 2026 08:30:05 GMT");
}

namespace {

// The request is taken by value so that the coroutine owns it while suspended. The two references
// are written after the wait, so the caller's variables must outlive the task.
engine::Task AwaitAnswer(std::unique_ptr<engine::HttpRequest> request, std::string& seen, long& frameSeen) {
  co_await engine::WaitHttp{*request};
  seen = request->result().body;
  frameSeen = engine::Time::frameCount();
}

}  // namespace

TEST(HttpRequest, APerFrameTaskResumesOnTheFrameAfterTheAnswer) {
  engine::Time::Reset();
  LoopbackServer server;
  server.Answer("/status", {.body = "answer", .held = true});
  std::string seen;
  long frameSeen = -1;
  auto request = Http::Send({.url = server.Url("/status")});
  // Moving the unique_ptr below hands over the pointer but leaves the object where it is, so this
  // reference stays valid while the task keeps the request. It is last read before the step that
  // lets the task finish.
  const engine::HttpRequest& watched = *request;
  engine::TaskRunner::Start(AwaitAnswer(std::move(request), seen, frameSeen));

  // No answer yet: the task waits without holding up the frames.
  ASSERT_TRUE(server.WaitForRequests(1));
  engine::FrameLoop::Step(1.0f / 60.0f);
  engine::FrameLoop::Step(1.0f / 60.0f);
  EXPECT_TRUE(seen.empty());

  // The answer is in between two frames; the next frame hands it over.
  server.ReleaseHeld();
  ASSERT_TRUE(test_support::WaitUntil([&] { return watched.done(); }));
  // The answer is in, but no frame has run since: the task must resume inside a step and not from
  // the thread that received the answer.
  EXPECT_TRUE(seen.empty());
  engine::FrameLoop::Step(1.0f / 60.0f);
  EXPECT_EQ(seen, "answer");
  // Equal counts show that the task ran during the step just made and not in a later one.
  EXPECT_EQ(frameSeen, engine::Time::frameCount());
  engine::World::Clear();
}

TEST(HttpRequest, MalformedHeadersAndRangesAreRefusedBeforeSending) {
  LoopbackServer server;
  server.Answer("/status", {.body = "answer"});
  struct Case {
    const char* what;
    HttpRequestSpec spec;
  };
  // The first row shows the danger: written to the wire unchecked, the value "1\r\nX-Injected:
  // yes" would become two header lines, "X-Id: 1" and "X-Injected: yes". A bare line feed and a
  // header name get the same treatment.
  const std::vector<Case> cases = {
      {"line break in a value", {.headers = {{"X-Id", "1\r\nX-Injected: yes"}}}},
      {"bare line feed in a value", {.headers = {{"X-Id", "1\nX-Injected: yes"}}}},
      {"colon in a name", {.headers = {{"X-Injected: yes\r\nX-Id", "1"}}}},
      {"empty name", {.headers = {{"", "1"}}}},
      {"negative range start", {.range = engine::HttpRange{.first = -5}}},
      {"range ending before it starts", {.range = engine::HttpRange{.first = 10, .last = 3}}},
  };
  // The row is copied because the table is const and the URL and timeout are filled in here.
  for (Case c : cases) {
    SCOPED_TRACE(c.what);
    c.spec.url = server.Url("/status");
    c.spec.timeoutSeconds = kSafetyTimeout;
    const HttpResult result = Http::Fetch(c.spec);
    EXPECT_EQ(result.kind, HttpErrorKind::Network);
    EXPECT_EQ(result.status, 0);
    EXPECT_FALSE(result.errorText.empty());
  }
  // An error result alone could also come from a request that was sent and then failed; the empty
  // list shows that none went out. The path has a good answer scripted, so a request let through
  // would succeed and be noticed.
  EXPECT_TRUE(server.Received().empty());
}
