// Answers from outside that are broken, oversized or out of turn: none of them is taken for
// a good answer, and none of them holds up the requests after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/http.h"
#include "tests/engine/http/safety_timeout.h"
#include "tests/support/raw_http_server.h"

using engine::Http;
using engine::HttpErrorKind;
using engine::HttpResult;
using test_support::RawAnswer;
using test_support::RawHttpServer;

namespace {

// A timeoutSeconds of 0 counts as not given and becomes kSafetyTimeout, so a server that never
// finishes an answer cannot hang the test. Other fields, such as maxBodyBytes, pass through as the
// caller set them.
HttpResult Get(const RawHttpServer& server, const std::string& path, engine::HttpRequestSpec spec = {}) {
  spec.url = server.Url(path);
  if (spec.timeoutSeconds == 0) spec.timeoutSeconds = kSafetyTimeout;
  return Http::Fetch(std::move(spec));
}

}  // namespace

TEST(HttpBrokenAnswer, AHeadCutShortIsNoAnswer) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  // Each row lacks the blank line that ends a head. The second row is the closest call: status 200
  // and a complete Content-Length of 0 have arrived, yet without the final line break it must
  // still be a Network error and not an empty success.
  const Case cases[] = {
      {"inside a header name", "HTTP/1.1 200 OK\r\nContent-Le"},
      {"after a whole header line", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n"},
      {"right after the status line", "HTTP/1.1 200 OK\r\n"},
      {"inside the status line", "HTTP/1.1 20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new server for each row keeps a connection or script of the previous row from reaching
    // this one.
    RawHttpServer server;
    server.Answer("/track", {{.bytes = c.bytes}});
    const HttpResult result = Get(server, "/track");
    EXPECT_EQ(result.kind, HttpErrorKind::Network);
    EXPECT_FALSE(result.errorText.empty());
  }
}

TEST(HttpBrokenAnswer, ABodyIsWholeOnlyWhenItsAnnouncedLengthArrived) {
  struct Case {
    const char* what;
    std::string bytes;
    HttpErrorKind kind;
    const char* body;
  };
  // The refused lengths are mostly paired with a body that a lenient reader would accept: "+5"
  // comes with five bytes, and "0x10" with sixteen, which is its value in hexadecimal. Those rows
  // therefore fail for the notation and not for a missing byte. The 304 row is the reverse: its
  // length describes the resource, no body follows, and waiting for five bytes would turn a good
  // answer into an error.
  const Case cases[] = {
      {"plain length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", HttpErrorKind::None, "hello"},
      {"spaces around the length", "HTTP/1.1 200 OK\r\nContent-Length:  5 \r\n\r\nhello", HttpErrorKind::None, "hello"},
      {"two equal lengths", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 5\r\n\r\nhello",
       HttpErrorKind::None, "hello"},
      {"no length, ended by the close", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nhello", HttpErrorKind::None,
       "hello"},
      {"chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n", HttpErrorKind::None,
       "hello"},
      {"a 304 with the resource's length", "HTTP/1.1 304 Not Modified\r\nContent-Length: 5\r\n\r\n",
       HttpErrorKind::None, ""},
      {"shorter than announced", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhello", HttpErrorKind::Network, ""},
      {"a list of lengths", "HTTP/1.1 200 OK\r\nContent-Length: 1, 2\r\n\r\nhe", HttpErrorKind::Network, ""},
      {"a signed length", "HTTP/1.1 200 OK\r\nContent-Length: +5\r\n\r\nhello", HttpErrorKind::Network, ""},
      {"a hexadecimal length", "HTTP/1.1 200 OK\r\nContent-Length: 0x10\r\n\r\n0123456789abcdef",
       HttpErrorKind::Network, ""},
      {"a negative length", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\nhello", HttpErrorKind::Network, ""},
      {"an empty length", "HTTP/1.1 200 OK\r\nContent-Length: \r\n\r\nhello", HttpErrorKind::Network, ""},
      {"two lengths that differ", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 5\r\n\r\nhello",
       HttpErrorKind::Network, ""},
      {"chunks cut before the last", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n",
       HttpErrorKind::Network, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RawHttpServer server;
    server.Answer("/ad", {{.bytes = c.bytes}});
    const HttpResult result = Get(server, "/ad");
    EXPECT_EQ(result.kind, c.kind) << result.errorText;
    // The body is compared for good answers only; the "" in the failing rows is a filler, not an
    // expectation.
    if (c.kind == HttpErrorKind::None) {
      EXPECT_EQ(result.body, c.body);
    }
  }
}

TEST(HttpBrokenAnswer, ABodyPastTheRequestsLimitEndsItAsAnError) {
  // The blank line is left off so that a row can add headers first; the row without a length
  // closes the head with its own "\r\n".
  const std::string head = "HTTP/1.1 200 OK\r\n";
  struct Case {
    const char* what;
    RawAnswer answer;
    HttpErrorKind kind;
  };
  // The limit is inclusive: with 64 allowed, 64 bytes pass and 65 fail. The endless rows announce
  // no total, so there the limit has to be applied while bytes arrive. In the chunked row "1000"
  // is hexadecimal for 4096, the size of the string behind it, which keeps each chunk well formed
  // and leaves the limit as the reason for the error.
  const Case cases[] = {
      {"exactly the limit", {.bytes = RawHttpServer::Plain(200, std::string(64, 'a'))}, HttpErrorKind::None},
      {"announced past it", {.bytes = RawHttpServer::Plain(200, std::string(65, 'a'))}, HttpErrorKind::Network},
      {"without end, no length", {.bytes = head + "\r\n", .endlessTail = std::string(4096, 'a')},
       HttpErrorKind::Network},
      {"without end, in chunks",
       {.bytes = head + "Transfer-Encoding: chunked\r\n\r\n", .endlessTail = "1000\r\n" + std::string(4096, 'a') + "\r\n"},
       HttpErrorKind::Network},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RawHttpServer server;
    server.Answer("/big", {c.answer});
    const HttpResult result = Get(server, "/big", {.maxBodyBytes = 64});
    EXPECT_EQ(result.kind, c.kind) << result.errorText;
    if (c.kind == HttpErrorKind::Network) {
      EXPECT_EQ(result.errorText, "the answer's body is longer than 64 bytes");
      // Bytes that came in before the limit was passed are not handed out as a partial body.
      EXPECT_TRUE(result.body.empty());
    }
  }
}

TEST(HttpBrokenAnswer, ABufferedRequestHasALimitOfItsOwnWhenItGivesNone) {
  RawHttpServer server;
  // The tail is 1 << 16 = 65536 bytes long. With no length and no end, the default limit has to
  // stop this request before kSafetyTimeout does, which would give another kind and text.
  server.Answer("/endless", {{.bytes = "HTTP/1.1 200 OK\r\n\r\n", .endlessTail = std::string(1 << 16, 'a')}});
  const HttpResult result = Get(server, "/endless");
  EXPECT_EQ(result.kind, HttpErrorKind::Network);
  EXPECT_EQ(result.errorText, "the answer's body is longer than " + std::to_string(engine::kDefaultHttpMaxBodyBytes) + " bytes");
}

TEST(HttpBrokenAnswer, AnAnswerClaimingHttp2OnAPlainConnectionHoldsUpNoLaterRequest) {
  RawHttpServer server;
  server.Answer("/open", {{.bytes = RawHttpServer::Plain(200, "late"), .held = true}});
  server.Answer("/odd", {{.bytes = "HTTP/2 200\r\nContent-Length: 2\r\n\r\nok"}});
  server.Answer("/next", {{.bytes = RawHttpServer::Plain(200, "next")}});

  // Another request to the same host is open while the odd answer comes.
  auto open = Http::Send({.url = server.Url("/open"), .timeoutSeconds = kSafetyTimeout});
  // The odd request may go out only after /open has reached the server, otherwise the two might
  // not overlap.
  ASSERT_TRUE(server.WaitForRequests(1));
  // The result is dropped on purpose: how the odd answer itself is judged is left open, and only
  // its effect on later requests is checked.
  Get(server, "/odd");
  // /open stays held throughout this loop. A request made to queue behind it would run into its
  // timeout and fail the check on kind.
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const HttpResult next = Get(server, "/next");
    EXPECT_EQ(next.kind, HttpErrorKind::None) << next.errorText;
    EXPECT_EQ(next.body, "next");
  }
  // The release has to precede the wait, because /open is not answered before it.
  server.ReleaseHeld();
  open->wait();
  EXPECT_EQ(open->result().body, "late");
}

TEST(HttpBrokenAnswer, ANextRequestNeverReadsAStrayAnswerAsItsOwn) {
  RawHttpServer server;
  // After the first answer the server sends a second one nobody asked for, on the
  // connection it keeps.
  server.Answer("/post", {{.bytes = RawHttpServer::Plain(200, "first"),
                           .keepOpen = true,
                           .afterRelease = RawHttpServer::Plain(200, "stray")},
                          {.bytes = RawHttpServer::Plain(503, "second")}});
  const HttpResult first = Get(server, "/post");
  // The stray answer goes out only now, after the first request has completed, so it cannot be
  // part of that exchange.
  server.ReleaseHeld();
  // Without this wait the second request could start before the stray bytes are sent, and the test
  // would pass without meeting them.
  ASSERT_TRUE(server.WaitForLateBytes(1));
  const HttpResult second = Get(server, "/post");
  EXPECT_EQ(first.body, "first");
  // The genuine second answer is a 503 while the stray one is a 200, so a mix-up shows in the
  // status as well as in the body.
  EXPECT_EQ(second.status, 503);
  EXPECT_EQ(second.body, "second");
  const auto received = server.Received();
  ASSERT_EQ(received.size(), 2u);
  // Differing connections show that the client gave up the one with the unasked bytes instead of
  // reusing it.
  EXPECT_NE(received[0].connection, received[1].connection);
}
