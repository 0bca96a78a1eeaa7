/*
 * Checks the time limits and the If-Range header of streamed requests against a file server that
 * can pace its body or hold back its head. A helper runs one stream to its end and gathers status,
 * body and end report from the callbacks into one outcome, which the tests compare. Two separate
 * clocks matter: the header watch covers the time before the head, and the stall limit applies
 * once the answer has begun.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>

#include "engine/http.h"
#include "tests/support/static_file_server.h"

namespace {

using Clock = std::chrono::system_clock;

struct Outcome {
  long status = 0;
  std::string body;
  engine::HttpStreamEnd end;
};

// Streams one request to its end, which must come within the bound.
Outcome StreamToEnd(engine::HttpStreamSpec spec) {
  // The callbacks share ownership of the outcome, so it stays alive for as long as any of them
  // does.
  auto outcome = std::make_shared<Outcome>();
  std::promise<void> ended;
  auto stream = engine::Http::Stream(
      std::move(spec),
      {.onHeaders = [outcome](const engine::HttpResponseHead& head) { outcome->status = head.status; },
       .onData = [outcome](std::string_view bytes) { outcome->body.append(bytes); },
       .onEnd = [outcome, &ended](const engine::HttpStreamEnd& end) {
         outcome->end = end;
         // The promise is fulfilled last: once the future is ready, the waiting thread can read
         // everything written before it without a lock.
         ended.set_value();
       }});
  EXPECT_EQ(ended.get_future().wait_for(std::chrono::seconds(20)), std::future_status::ready);
  return *outcome;
}

TEST(HttpStreamLimits, AStallEndsTheAnswerOnceItHasBegun) {
  test_support::StaticFileServer server;
  server.Publish("/big", std::string(100000, 'b'), Clock::now());
  server.Fault("/big", {.pace = std::chrono::seconds(30)});
  // The server pauses 30 seconds between pieces, far beyond the 0.3 second stall limit. The header
  // time is 0, so the expected timeout has to come from the stall limit.
  engine::HttpStreamSpec spec{.request = {.url = server.BaseUrl() + "big", .stallSeconds = 0.3}, .headerTimeoutSeconds = 0};
  const Outcome stalled = StreamToEnd(spec);
  EXPECT_EQ(stalled.status, 200);
  EXPECT_EQ(stalled.end.kind, engine::HttpErrorKind::Timeout);
  EXPECT_EQ(stalled.end.errorText, "the answer stalled");
  EXPECT_EQ(stalled.body.size(), 16u * 1024u);  // the server's first piece
}

TEST(HttpStreamLimits, AHeldHeadIsTheHeaderWatchNotTheStallLimit) {
  test_support::StaticFileServer server;
  server.Publish("/f", "whole", Clock::now());
  server.Fault("/f", {.holdHead = std::chrono::milliseconds(800)});
  // The head is held for 800 ms, four times the stall limit of 0.2 s but well within the 10 s
  // header time. Counting the stall from the start of the request would end this one early.
  const Outcome late = StreamToEnd({.request = {.url = server.BaseUrl() + "f", .stallSeconds = 0.2},
                                    .headerTimeoutSeconds = 10});
  EXPECT_EQ(late.end.kind, engine::HttpErrorKind::None);
  EXPECT_EQ(late.body, "whole");
}

TEST(HttpStreamLimits, IfRangeGoesWithARangeOnly) {
  test_support::StaticFileServer server;
  const auto then = Clock::time_point(std::chrono::seconds(1600000000));
  server.Publish("/f", "0123456789", then);
  // The date equals the published one, so the range is honoured: offset 4 to the end of ten bytes
  // gives "456789" with status 206.
  const Outcome part =
      StreamToEnd({.request = {.url = server.BaseUrl() + "f", .range = engine::HttpRange{4}, .ifRange = then}});
  EXPECT_EQ(part.status, 206);
  EXPECT_EQ(part.body, "456789");
  EXPECT_EQ(server.Received().back().header("If-Range"), test_support::StaticFileServer::HttpDate(then));
  EXPECT_EQ(engine::HttpDate(then), test_support::StaticFileServer::HttpDate(then));

  // A date one hour off no longer matches the file, so the server ignores the range and sends all
  // ten bytes with 200. A caller resuming a download must then start over instead of appending.
  const Outcome changed = StreamToEnd(
      {.request = {.url = server.BaseUrl() + "f", .range = engine::HttpRange{4}, .ifRange = then - std::chrono::hours(1)}});
  EXPECT_EQ(changed.status, 200);
  EXPECT_EQ(changed.body, "0123456789");

  // If-Range has no meaning without a Range header, so the client has to leave it out even though
  // the spec sets it.
  StreamToEnd({.request = {.url = server.BaseUrl() + "f", .ifRange = then}});
  EXPECT_EQ(server.Received().back().header("If-Range"), "");
}

}  // namespace
