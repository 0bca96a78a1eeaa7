/*
 * Turns a request into a libcurl easy handle, checks the answer as it arrives and passes it on as
 * a head, body pieces and one end. Prepare comes first; libcurl then calls WriteHeader and
 * WriteBody on the worker thread, and Complete or Fail leads to End, which calls OnEnd at most
 * once. Abort may come from another thread at any moment, so the callbacks test aborted() again
 * and again. The buffered form gathers the pieces into one result that is published once; the
 * stream form forwards them under a lock that Abort also takes.
 */
#include "engine/http_transfer.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <ctime>
#include <filesystem>

#include <fmt/format.h>

#include "engine/http_url.h"
#include "engine/log_excerpt.h"
#include "engine/network.h"

namespace engine {

// libcurl would compare a 200's Last-Modified itself and drop the body when its own
// time condition is set, so the conditional headers are written by hand.
std::string HttpDate(std::chrono::system_clock::time_point when) {
  // Spelled out here because HTTP dates are English whatever the locale. The Unix epoch has
  // tm_wday 4 and tm_mon 0, which gives "Thu, 01 Jan 1970 00:00:00 GMT".
  static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm utc{};
  gmtime_r(&t, &utc);
  return fmt::format("{}, {:02} {} {} {:02}:{:02}:{:02} GMT", kDays[utc.tm_wday], utc.tm_mday,
                     kMonths[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

namespace detail {

namespace {

std::string EffectiveUrl(const std::string& url) {
  if (url.find("://") != std::string::npos) return url;
  std::error_code ec;
  const auto absolute = std::filesystem::absolute(url, ec);
  return "file://" + (ec ? url : absolute.string());
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  // Header lines arrive with their line ending, so it is cut here too; the blank line after a head
  // thus becomes empty, which HeaderLine relies on. The result points into the caller's text.
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' ||
                           text.back() == '\n'))
    text.remove_suffix(1);
  return text;
}

// Header names and schemes ignore case. The casts matter: tolower is undefined for a negative
// char.
bool SameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// A length is one plain decimal number: what a lenient reader makes of "+5", "0x10" or
// "1, 2" does not say where the body ends.
std::optional<std::int64_t> StrictLength(std::string_view value) {
  // Eighteen digits stay below the 64-bit maximum of about 9.2e18, so the sum below cannot
  // overflow.
  if (value.empty() || value.size() > 18) return std::nullopt;
  std::int64_t length = 0;
  for (const char c : value) {
    if (c < '0' || c > '9') return std::nullopt;
    length = length * 10 + (c - '0');
  }
  return length;
}

// Answers that have no body, whatever length their head gives.
bool CarriesBody(long status) { return status >= 200 && status != 204 && status != 304; }

std::string TooLong(std::int64_t limit) { return fmt::format("the answer's body is longer than {} bytes", limit); }

bool FromAServer(std::string_view url) {
  // Without "://" the find gives npos and the scheme is the whole text, which the size test below
  // rejects; a file named "http" is therefore not a server.
  const auto scheme = url.substr(0, url.find("://"));
  return scheme.size() < url.size() && (SameName(scheme, "http") || SameName(scheme, "https"));
}

// A server may say nothing or never stop; a file on disk is read whole, whatever its size
// (an installed pack is copied this way).
HttpRequestSpec WithBufferedDefaults(HttpRequestSpec spec) {
  // Applies to http and https only. A time-out of zero or less counts as unset, while a value the
  // caller did choose is kept.
  if (!FromAServer(spec.url)) return spec;
  if (spec.timeoutSeconds <= 0) spec.timeoutSeconds = kDefaultHttpTimeoutSeconds;
  if (!spec.maxBodyBytes) spec.maxBodyBytes = kDefaultHttpMaxBodyBytes;
  return spec;
}

// A line break in a header would let its text add headers of its own (or a request).
std::optional<std::string> Refusal(const HttpRequestSpec& spec) {
  const auto breaksLine = [](std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; };
  for (const auto& [name, value] : spec.headers)
    if (name.empty() || name.find(':') != std::string::npos || breaksLine(name) || breaksLine(value))
      return "malformed request header \"" + name + "\"";
  // Both ends are inclusive: 5 to 5 is one byte and passes, 5 to 4 is refused. A missing last
  // means up to the end.
  if (spec.range && (spec.range->first < 0 || (spec.range->last && *spec.range->last < spec.range->first)))
    return "invalid byte range";
  return std::nullopt;
}

}  // namespace

bool FoundNoNetwork(CURLcode code, long osErrno) {
  // A failed name lookup counts whatever the system error. A failed connection counts only when
  // there was no route or the interface was down; a refused one proves that something answered.
  if (code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_RESOLVE_PROXY) return true;
  return code == CURLE_COULDNT_CONNECT && (osErrno == ENETUNREACH || osErrno == EHOSTUNREACH || osErrno == ENETDOWN);
}

Transfer::~Transfer() {
  // The easy handle goes before the header list, which libcurl uses without copying. It must have
  // left the multi handle by now; HttpClient removes it before dropping its own reference.
  if (easy_) curl_easy_cleanup(easy_);
  curl_slist_free_all(headerList_);
}

CURL* Transfer::Prepare(const ClientSettings& settings) {
  // The header time-out counts from here, so time spent in the queue is not part of it.
  started_ = std::chrono::steady_clock::now();
  if (auto refusal = Refusal(spec_)) {
    End(HttpErrorKind::Network, std::move(*refusal));
    return nullptr;
  }
  easy_ = curl_easy_init();
  if (!easy_) {
    End(HttpErrorKind::Network, "could not create the request");
    return nullptr;
  }
  const std::string url = EffectiveUrl(spec_.url);
  // libcurl copies string options, so url and range may be locals. It does not copy the error
  // buffer, the POST body or the header list; those belong to this object and live as long as the
  // handle.
  curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https,file");
  // A secure request is never sent on in the clear.
  const std::optional<UrlParts> parts = ParseUrl(url);
  // Redirects leave out file, so a server cannot steer a request to a local file. A URL that does
  // not parse gets the stricter https-only rule.
  curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, parts && parts->scheme == "http" ? "http,https" : "https");
  // Without this libcurl may use signals for name lookup time-outs, which does not work with
  // several threads.
  curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
  curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
  curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::WriteBody);
  curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &Transfer::WriteHeader);
  curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(easy_, CURLOPT_FILETIME, 1L);

  curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!settings.caBundlePath.empty()) curl_easy_setopt(easy_, CURLOPT_CAINFO, settings.caBundlePath.c_str());

  if (spec_.timeoutSeconds > 0)
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(std::llround(spec_.timeoutSeconds * 1000.0)));
  // Lets libcurl refuse an announced length up front; WriteBody counts the bytes for answers that
  // announce none.
  if (spec_.maxBodyBytes)
    curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(*spec_.maxBodyBytes));
  // Every request has a connection of its own, closed after the answer: bytes a server
  // sent on a kept connection that nobody asked for would be read as the next answer.
  curl_easy_setopt(easy_, CURLOPT_FRESH_CONNECT, 1L);
  curl_easy_setopt(easy_, CURLOPT_FORBID_REUSE, 1L);
  // At zero, redirects are not followed and the 3xx answer itself is the result.
  if (spec_.maxRedirects > 0) {
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, static_cast<long>(spec_.maxRedirects));
  }
  if (spec_.method == HttpMethod::Post) {
    curl_easy_setopt(easy_, CURLOPT_POST, 1L);
    // The size is given outright, so the body may contain zero bytes; libcurl would otherwise
    // measure it as a C string.
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(spec_.body.size()));
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, spec_.body.data());
  }
  std::string range;
  if (spec_.range) {
    // First 0 and last 99 give "0-99", a hundred bytes; first 500 with no last gives "500-".
    range = spec_.range->last ? fmt::format("{}-{}", spec_.range->first, *spec_.range->last)
                              : fmt::format("{}-", spec_.range->first);
    curl_easy_setopt(easy_, CURLOPT_RANGE, range.c_str());
  }
  if (spec_.maxReceiveBytesPerSecond > 0)
    curl_easy_setopt(easy_, CURLOPT_MAX_RECV_SPEED_LARGE, static_cast<curl_off_t>(spec_.maxReceiveBytesPerSecond));

  // No 100-continue round trip before a body.
  headerList_ = curl_slist_append(headerList_, "Expect:");
  for (const auto& [name, value] : spec_.headers)
    headerList_ = curl_slist_append(headerList_, fmt::format("{}: {}", name, value).c_str());
  if (spec_.ifModifiedSince)
    headerList_ = curl_slist_append(
        headerList_, fmt::format("If-Modified-Since: {}", HttpDate(*spec_.ifModifiedSince)).c_str());
  // If-Range has no meaning without a range. With one, a server whose file has changed since the
  // date sends the whole file instead of the part.
  if (spec_.ifRange && spec_.range)
    headerList_ = curl_slist_append(headerList_, fmt::format("If-Range: {}", HttpDate(*spec_.ifRange)).c_str());
  curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_);
  return easy_;
}

size_t Transfer::WriteHeader(char* data, size_t size, size_t count, void* self) {
  auto* transfer = static_cast<Transfer*>(self);
  if (transfer->aborted()) return 0;
  // Any count other than the one libcurl passed in makes it stop the transfer, so 0 serves as the
  // cancel signal here and in WriteBody.
  return transfer->HeaderLine(std::string_view(data, size * count)) ? size * count : 0;
}

bool Transfer::HeaderLine(std::string_view line) {
  // From the first line on, NextWatchdog applies the stall limit instead of the header time-out.
  // This is not reset for a redirect's next answer.
  headerSeen_ = true;
  lastActivity_ = std::chrono::steady_clock::now();
  // Each answer (a redirect, an interim 100, the final one) starts with its status line.
  if (line.starts_with("HTTP/")) {
    // Without the reset, a redirect with Content-Length 154 followed by an answer with 5000 would
    // be refused below as contradictory.
    receivedHeaders_.clear();
    headComplete_ = false;
    announcedLength_.reset();
    chunked_ = false;
    bodyBytes_ = 0;
    return true;
  }
  if (Trim(line).empty()) {
    headComplete_ = true;
    return true;
  }
  const auto colon = line.find(':');
  if (colon == std::string_view::npos) return true;
  std::string name(Trim(line.substr(0, colon)));
  std::string value(Trim(line.substr(colon + 1)));
  if (SameName(name, "Content-Length")) {
    const auto length = StrictLength(value);
    // A repeated equal length is accepted, but 5 followed by 7 is refused. Returning false makes
    // libcurl stop, and Complete then reports broken_ instead of a general write error.
    if (!length || (announcedLength_ && *announcedLength_ != *length)) {
      broken_ = "the answer's Content-Length \"" + LogExcerpt(value, 40) + "\" is not one plain number";
      return false;
    }
    announcedLength_ = length;
  } else if (SameName(name, "Transfer-Encoding")) {
    // The coding marks the end of the body itself, so Incomplete does not compare the byte count
    // with a length.
    chunked_ = true;
  }
  receivedHeaders_.emplace_back(std::move(name), std::move(value));
  return true;
}

size_t Transfer::WriteBody(char* data, size_t size, size_t count, void* self) {
  auto* transfer = static_cast<Transfer*>(self);
  const std::size_t bytes = size * count;
  if (transfer->aborted()) return 0;
  const auto limit = transfer->spec_.maxBodyBytes;
  // Tested before anything is passed on: with a limit of 1000 and 900 bytes received, a piece of
  // 200 is refused whole, while one of 100 just fits.
  if (limit && transfer->bodyBytes_ + static_cast<std::int64_t>(bytes) > *limit) {
    transfer->broken_ = TooLong(*limit);
    return 0;
  }
  transfer->bodyBytes_ += static_cast<std::int64_t>(bytes);
  // Called for each piece but acts once, so OnHead comes before the first OnData. OnHead may abort
  // the transfer, hence the test that follows.
  transfer->DeliverHead();
  if (transfer->aborted()) return 0;
  transfer->lastActivity_ = std::chrono::steady_clock::now();
  transfer->OnData(std::string_view(data, bytes));
  return transfer->aborted() ? 0 : bytes;
}

// libcurl passes on only the body of the answer it does not follow, so the first body
// byte (or the end of a body-less answer) marks the final head.
void Transfer::DeliverHead() {
  if (headDelivered_) return;
  headDelivered_ = true;
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &head_.status);
  curl_off_t length = -1;
  // The length is -1 when the server gave none. An unknown file time is also -1 and leaves
  // lastModified as it was.
  if (curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK) head_.contentLength = length;
  curl_off_t fileTime = -1;
  if (curl_easy_getinfo(easy_, CURLINFO_FILETIME_T, &fileTime) == CURLE_OK && fileTime >= 0)
    head_.lastModified = std::chrono::system_clock::from_time_t(static_cast<std::time_t>(fileTime));
  head_.headers = std::move(receivedHeaders_);
  receivedHeaders_.clear();
  OnHead(head_);
}

void Transfer::Complete(CURLcode code) {
  if (const std::string origin = UrlOrigin(spec_.url); !origin.empty()) {
    long osErrno = 0;
    curl_easy_getinfo(easy_, CURLINFO_OS_ERRNO, &osErrno);
    // libcurl reports success for a 404 or 500 too, so those count as an answer: the network
    // works.
    if (code == CURLE_OK)
      Network::ReportAnswer();
    else if (FoundNoNetwork(code, osErrno))
      Network::ReportNoNetwork(origin);
  }
  // Comes first because the code then only says that a callback stopped the transfer, while
  // broken_ holds the reason.
  if (broken_) {
    End(HttpErrorKind::Network, *broken_);
    return;
  }
  if (code == CURLE_FILESIZE_EXCEEDED && spec_.maxBodyBytes) {
    End(HttpErrorKind::Network, TooLong(*spec_.maxBodyBytes));
    return;
  }
  if (code == CURLE_OK) {
    // Checked before DeliverHead, so an answer without a body that was cut short hands out no
    // head. A whole one gets its head here, as WriteBody never ran for it.
    if (auto reason = Incomplete()) {
      End(HttpErrorKind::Network, std::move(*reason));
      return;
    }
    DeliverHead();
    End(HttpErrorKind::None, {});
    return;
  }
  // The buffer holds the detailed message, but stays empty when libcurl had none; the general text
  // for the code then stands in.
  std::string text = errorBuffer_[0] ? std::string(errorBuffer_) : curl_easy_strerror(code);
  End(code == CURLE_OPERATION_TIMEDOUT ? HttpErrorKind::Timeout : HttpErrorKind::Network, std::move(text));
}

// libcurl takes a head cut short by the server's close for a whole answer, and so the end
// of the connection for the end of a body it was told the length of.
std::optional<std::string> Transfer::Incomplete() const {
  const char* scheme = nullptr;
  curl_easy_getinfo(easy_, CURLINFO_SCHEME, &scheme);
  // The scheme is that of the last URL fetched, after redirects. A file has no HTTP head to check.
  if (!scheme || (!SameName(scheme, "http") && !SameName(scheme, "https"))) return std::nullopt;
  if (!headComplete_) return "the answer ended inside its head";
  long status = 0;
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
  // With 5000 bytes announced and 3200 received, the answer is reported as cut short. A 204 or 304
  // is exempt, since its length describes a body it does not carry.
  if (announcedLength_ && !chunked_ && CarriesBody(status) && bodyBytes_ != *announcedLength_)
    return fmt::format("the answer ended after {} of the {} body bytes it announced", bodyBytes_, *announcedLength_);
  return std::nullopt;
}

void Transfer::Fail(HttpErrorKind kind, std::string errorText) { End(kind, std::move(errorText)); }

void Transfer::End(HttpErrorKind kind, std::string errorText) {
  // The single gate to OnEnd. An abort can still slip in after this test, so both subclasses check
  // once more under their own lock.
  if (ended_ || aborted()) return;
  ended_ = true;
  OnEnd(kind, std::move(errorText));
}

std::optional<Transfer::Watchdog> Transfer::NextWatchdog() const {
  const auto after = [](std::chrono::steady_clock::time_point from, double seconds) {
    return from + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
  };
  // With a header time-out of 10 and a stall limit of 30, the deadline is 10 seconds after the
  // start until a header line arrives, then 30 seconds after the latest activity. Without a header
  // time-out, nothing is watched before that first line.
  if (!headerSeen_) {
    const double seconds = headerTimeoutSeconds();
    if (seconds <= 0) return std::nullopt;
    return Watchdog{after(started_, seconds), "no answer from the server in time"};
  }
  if (spec_.stallSeconds <= 0) return std::nullopt;
  return Watchdog{after(lastActivity_, spec_.stallSeconds), "the answer stalled"};
}

void Transfer::Abort() {
  // The exchange returns the old value, so OnAbort runs once however many threads call. The worker
  // lets go of the handle later, in DropAborted.
  if (aborted_.exchange(true, std::memory_order_acq_rel)) return;
  OnAbort();
}

// --- buffered

BufferedTransfer::BufferedTransfer(HttpRequestSpec spec) : Transfer(WithBufferedDefaults(std::move(spec))) {}

const HttpResult& BufferedTransfer::result() const {
  static const HttpResult kPending;
  // Needs no lock: done() turns true only after result_ is written, and Publish does not change it
  // again. Until then callers get an empty result.
  return done() ? result_ : kPending;
}

void BufferedTransfer::Wait() const {
  std::unique_lock lock(mutex_);
  // Calling this on the worker thread would block the very thread that has to finish the transfer.
  doneSignal_.wait(lock, [this] { return done(); });
}

void BufferedTransfer::Publish(HttpResult result) {
  std::lock_guard lock(mutex_);
  // An abort and a normal end can race; the first to take the lock decides the result and the
  // other is dropped.
  if (done()) return;
  result_ = std::move(result);
  done_.store(true, std::memory_order_release);
  doneSignal_.notify_all();
}

void BufferedTransfer::OnAbort() {
  // Published from the aborting thread, so a waiter need not wait for the worker. body_ is left
  // alone, as the worker may be appending to it.
  HttpResult aborted;
  aborted.kind = HttpErrorKind::Network;
  aborted.errorText = "Request aborted";
  Publish(std::move(aborted));
}

void BufferedTransfer::OnEnd(HttpErrorKind kind, std::string errorText) {
  HttpResult result;
  result.status = head().status;
  result.headers = head().headers;
  result.body = std::move(body_);
  result.errorText = std::move(errorText);
  result.kind = kind;
  // A complete 404 becomes an Http error with the text "HTTP/1.1 404" and keeps its body. A
  // transfer that failed on its own keeps its kind, whatever the status.
  if (kind == HttpErrorKind::None && result.status >= 400) {
    result.kind = HttpErrorKind::Http;
    result.errorText = fmt::format("HTTP/1.1 {}", result.status);
  }
  Publish(std::move(result));
}

// --- stream

void StreamTransfer::OnAbort() {
  std::lock_guard lock(callbackMutex_);
  // Abort has set its flag before this lock is taken, so callbacks that come later see it and do
  // nothing. done() turns true although onEnd is not called.
  done_.store(true, std::memory_order_release);
}

void StreamTransfer::OnHead(const HttpResponseHead& head) {
  std::lock_guard lock(callbackMutex_);
  // Tested again under the lock, since an abort may have come after WriteBody looked.
  if (!aborted() && callbacks_.onHeaders) callbacks_.onHeaders(head);
}

void StreamTransfer::OnData(std::string_view bytes) {
  std::lock_guard lock(callbackMutex_);
  if (!aborted() && callbacks_.onData) callbacks_.onData(bytes);
}

void StreamTransfer::OnEnd(HttpErrorKind kind, std::string errorText) {
  std::lock_guard lock(callbackMutex_);
  if (aborted()) return;
  // Set before the callback, so that done() is already true inside onEnd.
  done_.store(true, std::memory_order_release);
  if (callbacks_.onEnd) callbacks_.onEnd(HttpStreamEnd{kind, std::move(errorText)});
}

}  // namespace detail

}  // namespace engine
