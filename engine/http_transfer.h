#pragma once
// One libcurl transfer as the HTTP worker drives it. The buffered form collects the
// answer for the main thread; the stream form hands each piece to callbacks.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <curl/curl.h>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/http.h"

namespace engine::detail {

struct ClientSettings {
  std::string caBundlePath;
};

// Whether a failed request found no network at all (no name service, no route), as
// opposed to a server that refused, was slow or answered badly.
bool FoundNoNetwork(CURLcode code, long osErrno);

class Transfer {
 public:
  explicit Transfer(HttpRequestSpec spec) : spec_(std::move(spec)) {}
  virtual ~Transfer();
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  // Worker side. Prepare builds the easy handle; null when the request cannot be made,
  // in which case the transfer has already ended.
  CURL* Prepare(const ClientSettings& settings);
  CURL* easy() const { return easy_; }
  // Ends the transfer from the result libcurl reports.
  void Complete(CURLcode code);
  // Ends the transfer with an outcome of the worker's own (watchdog, shutdown).
  void Fail(HttpErrorKind kind, std::string errorText);
  // The next watchdog: no header by the header time-out, then no byte for the stall
  // limit. Nullopt for none.
  struct Watchdog {
    std::chrono::steady_clock::time_point deadline;
    const char* reason;
  };
  std::optional<Watchdog> NextWatchdog() const;

  // Any thread.
  void Abort();
  bool aborted() const { return aborted_.load(std::memory_order_acquire); }

 protected:
  virtual double headerTimeoutSeconds() const { return 0; }
  virtual void OnAbort() {}
  virtual void OnHead(const HttpResponseHead& /*head*/) {}
  virtual void OnData(std::string_view bytes) = 0;
  virtual void OnEnd(HttpErrorKind kind, std::string errorText) = 0;
  const HttpResponseHead& head() const { return head_; }

 private:
  static size_t WriteBody(char* data, size_t size, size_t count, void* self);
  static size_t WriteHeader(char* data, size_t size, size_t count, void* self);
  // False when the line makes the answer unusable (broken_ says why).
  bool HeaderLine(std::string_view line);
  void DeliverHead();
  // Why a transfer libcurl reports complete is no whole answer, if it is not.
  std::optional<std::string> Incomplete() const;
  void End(HttpErrorKind kind, std::string errorText);

  HttpRequestSpec spec_;
  CURL* easy_ = nullptr;
  curl_slist* headerList_ = nullptr;
  char errorBuffer_[CURL_ERROR_SIZE] = {};
  std::chrono::steady_clock::time_point started_;
  std::chrono::steady_clock::time_point lastActivity_;
  HttpHeaders receivedHeaders_;
  HttpResponseHead head_;
  bool headDelivered_ = false;
  bool headerSeen_ = false;
  // Of the answer being read: its head ended with the blank line, the length it announced,
  // whether a transfer coding rather than that length ends its body, the body bytes so far.
  bool headComplete_ = false;
  std::optional<std::int64_t> announcedLength_;
  bool chunked_ = false;
  std::int64_t bodyBytes_ = 0;
  std::optional<std::string> broken_;
  bool ended_ = false;
  std::atomic<bool> aborted_{false};
};

class BufferedTransfer : public Transfer {
 public:
  explicit BufferedTransfer(HttpRequestSpec spec);
  bool done() const { return done_.load(std::memory_order_acquire); }
  const HttpResult& result() const;
  void Wait() const;

 protected:
  void OnAbort() override;
  void OnData(std::string_view bytes) override { body_.append(bytes); }
  void OnEnd(HttpErrorKind kind, std::string errorText) override;

 private:
  void Publish(HttpResult result);

  std::string body_;  // worker only until published
  mutable std::mutex mutex_;
  mutable std::condition_variable doneSignal_;
  HttpResult result_;
  std::atomic<bool> done_{false};
};

class StreamTransfer : public Transfer {
 public:
  StreamTransfer(HttpStreamSpec spec, HttpStreamCallbacks callbacks)
      : Transfer(std::move(spec.request)),
        headerTimeoutSeconds_(spec.headerTimeoutSeconds),
        callbacks_(std::move(callbacks)) {}
  bool done() const { return done_.load(std::memory_order_acquire); }

 protected:
  double headerTimeoutSeconds() const override { return headerTimeoutSeconds_; }
  void OnAbort() override;
  void OnHead(const HttpResponseHead& head) override;
  void OnData(std::string_view bytes) override;
  void OnEnd(HttpErrorKind kind, std::string errorText) override;

 private:
  double headerTimeoutSeconds_;
  HttpStreamCallbacks callbacks_;
  // Held while a callback runs, so that an abort from another thread returns only once
  // no callback is running; recursive for an abort from inside a callback.
  std::recursive_mutex callbackMutex_;
  std::atomic<bool> done_{false};
};

}  // namespace engine::detail
