#pragma once
// The HTTP worker: one thread running a libcurl multi handle. Transfers are handed to it
// from any thread; it starts with the first one and stops when the process ends.
#include <atomic>
#include <condition_variable>
#include <curl/curl.h>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/http_transfer.h"

namespace engine::detail {

class HttpClient {
 public:
  static HttpClient& Instance();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  void Submit(std::shared_ptr<Transfer> transfer);
  // Makes the worker look at aborted transfers now rather than at its next wake-up. Safe
  // during shutdown, when requests owned by other static objects may still be disposed.
  static void WakeIfRunning();

  void SetCaBundlePath(std::string path);
  std::string CaBundlePath() const;
  void SetMaxConnectionsPerHost(int connections);

 private:
  HttpClient();
  void Wake();
  void Run();
  void TakeIncoming();
  void DropAborted();
  void ReadFinished();
  void FireWatchdogs();
  int PollMilliseconds() const;
  void Remove(CURL* easy);

  CURLM* multi_ = nullptr;
  std::thread worker_;
  mutable std::mutex mutex_;
  std::condition_variable idle_;
  std::vector<std::shared_ptr<Transfer>> incoming_;
  bool stopping_ = false;
  ClientSettings settings_;
  std::atomic<int> maxPerHost_{0};
  int appliedMaxPerHost_ = 0;
  std::map<CURL*, std::shared_ptr<Transfer>> active_;  // worker thread only
};

}  // namespace engine::detail
