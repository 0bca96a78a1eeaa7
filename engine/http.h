#pragma once
// HTTP requests carried out on one worker thread (libcurl's multi interface). The main
// thread sends a request and a per-frame task waits for it:
//
//   auto req = engine::Http::Send({.url = "http://host/path?a=1"});
//   co_await engine::WaitHttp{*req};
//   if (req->result().kind == engine::HttpErrorKind::None) Use(req->result().body);
//
// An error status (404, 500) is an answer like any other: it comes back with its status,
// headers and body and kind Http. An answer counts only when its head is complete and,
// where it announces a length, its whole body is there; anything less is a Network error.
// A buffered request to a server always has a time-out and a body limit. Peer and host
// certificates are always verified; only the CA bundle is a setting. Redirects go to http
// and https only, and an https request only to https. Every http(s) outcome tells
// engine::Network whether a network was there.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/task.h"

namespace engine {

enum class HttpMethod { Get, Post };

// None: an answer with a status below 400. Http: an answer with an error status.
// Timeout: no complete answer in time. Network: no answer (refused, reset, bad URL,
// certificate rejected, aborted) or a broken one (cut short, a malformed length, a body
// past the request's limit).
enum class HttpErrorKind { None, Timeout, Network, Http };

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// Bytes first..last of the body; no last means to the end.
struct HttpRange {
  std::int64_t first = 0;
  std::optional<std::int64_t> last{};
};

struct HttpRequestSpec {
  HttpMethod method = HttpMethod::Get;
  std::string url{};  // http(s)://, file:// or a plain file path
  HttpHeaders headers{};
  std::string body{};  // sent with Post
  // Whole exchange. 0: kDefaultHttpTimeoutSeconds for a buffered request to a server;
  // none for a file, or for a stream, whose header watchdog covers a server that says
  // nothing.
  double timeoutSeconds = 0;
  int maxRedirects = 32;      // 0 = hand back the redirect answer itself
  std::optional<HttpRange> range{};
  // Sent as If-Modified-Since; an unchanged resource answers 304.
  std::optional<std::chrono::system_clock::time_point> ifModifiedSince{};
  // Sent as If-Range with the range: a resource changed since then comes back whole (200).
  std::optional<std::chrono::system_clock::time_point> ifRange{};
  // Ends the exchange with Timeout when, once the answer has begun, no byte of it
  // arrives for this long; 0 = never.
  double stallSeconds = 0;
  // Caps the speed at which this transfer takes in its answer; 0 = no cap. Other
  // transfers on the worker are not slowed.
  std::int64_t maxReceiveBytesPerSecond = 0;
  // The longest body taken; a longer one ends the request as a Network error. None:
  // kDefaultHttpMaxBodyBytes for a buffered request to a server, no limit for a file or
  // a stream.
  std::optional<std::int64_t> maxBodyBytes{};
};

inline constexpr double kDefaultHttpTimeoutSeconds = 60;
inline constexpr std::int64_t kDefaultHttpMaxBodyBytes = std::int64_t{16} << 20;

// A time as HTTP headers write it (IMF-fixdate): "Sun, 06 Nov 1994 08:49:37 GMT".
std::string HttpDate(std::chrono::system_clock::time_point when);

// Whether a service address keeps what is sent to it private: https, or plain http to
// this machine's loopback address (test servers).
bool IsPrivateServiceAddress(std::string_view url);

// Finds a header by name, ignoring case; the first one wins.
std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);

struct HttpResult {
  HttpErrorKind kind = HttpErrorKind::None;
  long status = 0;  // 0 when no answer came
  std::string body{};
  HttpHeaders headers{};  // of the final answer, in the order received
  std::string errorText{};

  bool isHttpError() const { return kind == HttpErrorKind::Http; }
  bool isNetworkError() const { return kind == HttpErrorKind::Network || kind == HttpErrorKind::Timeout; }
  std::optional<std::string> header(std::string_view name) const { return FindHeader(headers, name); }
};

namespace detail {
class BufferedTransfer;
class StreamTransfer;
}  // namespace detail

// One request in flight. Destroying it aborts the transfer (dispose).
class HttpRequest {
 public:
  explicit HttpRequest(std::shared_ptr<detail::BufferedTransfer> transfer);
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  bool done() const;
  // Valid once done(); an empty result before that.
  const HttpResult& result() const;
  // Ends the request at once: done, kind Network, "Request aborted". No effect once done.
  void abort();
  // Blocks the calling thread until done().
  void wait() const;

 private:
  std::shared_ptr<detail::BufferedTransfer> transfer_;
};

// What a streaming download learns when the final answer's headers are in.
struct HttpResponseHead {
  long status = 0;
  std::int64_t contentLength = -1;  // -1 when the answer gives none
  std::optional<std::chrono::system_clock::time_point> lastModified{};
  HttpHeaders headers{};
};

struct HttpStreamEnd {
  HttpErrorKind kind = HttpErrorKind::None;  // None, Timeout or Network; never Http
  std::string errorText{};
};

// Callbacks of a streaming download. They run on the HTTP worker thread, one at a time,
// in the order head, data..., end; they must not wait for the main thread.
struct HttpStreamCallbacks {
  std::function<void(const HttpResponseHead&)> onHeaders{};
  std::function<void(std::string_view bytes)> onData{};
  std::function<void(const HttpStreamEnd&)> onEnd{};
};

struct HttpStreamSpec {
  HttpRequestSpec request{};
  // Fails the download with Timeout when the server has sent no header by then; 0 = never.
  double headerTimeoutSeconds = 30;
};

// A streaming download. Destroying it aborts the transfer, so whatever the callbacks use
// may go once it is destroyed.
class HttpStream {
 public:
  explicit HttpStream(std::shared_ptr<detail::StreamTransfer> transfer);
  ~HttpStream();
  HttpStream(const HttpStream&) = delete;
  HttpStream& operator=(const HttpStream&) = delete;

  bool done() const;
  // Stops the transfer from any thread, also from inside a callback. Called from another
  // thread it returns once no callback is running, and none starts afterwards; an aborted
  // stream reports no end.
  void abort();

 private:
  std::shared_ptr<detail::StreamTransfer> transfer_;
};

class Http {
 public:
  // Safe to call from any thread.
  static std::unique_ptr<HttpRequest> Send(HttpRequestSpec spec);
  static std::unique_ptr<HttpStream> Stream(HttpStreamSpec spec, HttpStreamCallbacks callbacks);
  // Sends and blocks until the answer (or the request's time-out).
  static HttpResult Fetch(HttpRequestSpec spec);

  // Empty: the system's trusted certificates.
  static void SetCaBundlePath(std::string path);
  static std::string CaBundlePath();
  // 0 = no limit.
  static void SetMaxConnectionsPerHost(int connections);
};

// A per-frame task's wait for a request.
struct WaitHttp : Wait {
  explicit WaitHttp(const HttpRequest& request) : Wait{[&request] { return request.done(); }} {}
};

}  // namespace engine
