#pragma once
// The resumable download of one file: url + localName into rootPath/localName. The
// bytes received so far wait in "<target>.download" with the server's last-modified
// time, and the next run asks If-Modified-Since and then for the rest with Range (and
// If-Range, so a file changed in between comes back whole). The transfer runs on the
// engine's HTTP worker; the callbacks run there, or on the caller's thread for a failure
// while starting and for Abort, always with the download's lock held, and must not
// wait for the main thread. Start, Abort and Cancel are for one thread (the main one);
// isDone and errorCode may be read from any.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "content/download/content_download.h"
#include "engine/http.h"
#include "engine/task.h"

// How long a download waits for the answer's head (30 s) and for the next body byte
// once reading; tests shorten them.
struct DownloadLimits {
  double responseSeconds = 30;
  double stallSeconds = 10;
};

class WebRequestDownload {
 public:
  enum class ErrorCodeEnum {
    None = 0,
    Cancel = 1,
    NoResponse = 2,
    DownloadError = 3,
    TimeOut = 4,
    Abort = 5,
    NotFound = 6,
    Forbidden = 7,
    SpaceNotEnough = 8,
    FileMissing = 9,
    UnmatchedLength = 10,
  };
  static const char* ErrorCodeName(ErrorCodeEnum code);

  static constexpr int TIMEOUT_TIME = 30000;
  using Limits = DownloadLimits;
  static inline Limits limits{};

  using UpdateCallback = std::function<void(WebRequestDownload&, std::int64_t bytes, float speed, float progress)>;
  using ErrorCallback = std::function<void(WebRequestDownload&)>;

  explicit WebRequestDownload(std::string url);
  // A run still going ends without its callbacks; its bytes stay as a resume point.
  ~WebRequestDownload();
  WebRequestDownload(const WebRequestDownload&) = delete;
  WebRequestDownload& operator=(const WebRequestDownload&) = delete;

  // fullLength is not used: the answer tells the length. speedLimit is in KB/s; 0 or
  // less means none.
  void Start(const std::string& root, const std::string& localFileName, std::int64_t fullLength,
             UpdateCallback notify, ErrorCallback error, std::int64_t speedLimit);
  engine::Task StartYield(std::string root, std::string localFileName, std::int64_t fullLength, UpdateCallback notify,
                          ErrorCallback error, std::int64_t speedLimit);
  // Ends a reading run with Abort; nothing otherwise.
  void Abort();
  // A reading run ends with Cancel at its next read; otherwise only isDone is set.
  void Cancel();

  const std::string& url() const { return url_; }
  std::string localName() const;
  std::string rootPath() const;
  std::string fullName() const;  // empty when root or name is
  std::int64_t length() const;
  void setLength(std::int64_t length);
  std::int64_t completedSize() const;
  std::int64_t totalSize() const;
  std::int64_t speedLimit() const;
  // (kept + received) ÷ total while reading; 0 while the total is not known.
  float progress() const;
  bool isDone() const { return isDone_.load(std::memory_order_acquire); }
  ErrorCodeEnum errorCode() const { return errorCode_.load(std::memory_order_acquire); }

 private:
  using Lock = std::unique_lock<std::recursive_mutex>;
  using Doomed = std::vector<std::unique_ptr<engine::HttpStream>>;

  // Each step below runs with the lock held. A step that ends a request hands its
  // stream over in `doomed`, to be ended once the lock is let go: ending a stream waits
  // for its running callback, which may be waiting for this lock.
  void AbortLocked(Doomed& doomed);
  void Download(std::int64_t range, Doomed& doomed);
  void OnHead(std::uint64_t request, const engine::HttpResponseHead& head);
  void OnData(std::uint64_t request, std::string_view bytes);
  void OnEnd(std::uint64_t request, const engine::HttpStreamEnd& end);
  bool Current(std::uint64_t request) const { return stream_ && request == request_; }
  // A new request from byte 0 within the same run, for an answer that cannot be used as
  // it stands; false once the run has restarted too often.
  bool Refetch(Doomed& doomed);
  void OnFinish(Doomed& doomed);
  void OnFailed(ErrorCodeEnum code, Doomed& doomed);
  void DropRequest(Doomed& doomed);

  const std::string url_;
  mutable std::recursive_mutex lock_;
  std::string localName_;
  std::string rootPath_;
  std::int64_t speedLimit_ = 0;
  std::int64_t completedSize_ = 0;
  std::int64_t totalSize_ = 0;
  std::int64_t length_ = 0;
  std::chrono::steady_clock::time_point beginTime_;
  UpdateCallback onDownloadUpdate_;
  ErrorCallback onDownloadError_;
  std::unique_ptr<ContentDownload> contentFile_;
  std::unique_ptr<engine::HttpStream> stream_;
  std::uint64_t request_ = 0;  // the serial of the request in flight; older ones are stale
  bool ranged_ = false;
  int refetches_ = 0;
  std::atomic<bool> isDone_{false};
  std::atomic<ErrorCodeEnum> errorCode_{ErrorCodeEnum::None};
};

// A per-frame wait for a download's end.
struct WaitForWebRequestDownload : engine::Wait {
  explicit WaitForWebRequestDownload(const WebRequestDownload& request)
      : Wait{[&request] { return request.isDone(); }} {}
};
