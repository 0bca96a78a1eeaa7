#pragma once
// Picks one base URL out of a list on a thread of its own. Every entry is accepted as
// it stands (no request is made), so the choice is the first entry; callers poll IsDone
// once a frame and then read URL, where an empty URL means none was usable.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class URLVerifier {
 public:
  explicit URLVerifier(std::vector<std::string> urlGroup);
  ~URLVerifier();
  URLVerifier(const URLVerifier&) = delete;
  URLVerifier& operator=(const URLVerifier&) = delete;

  void Start();
  void Abort();
  static bool Verify(const std::string& url);

  bool IsDone() const { return isDone_.load(std::memory_order_acquire); }
  std::string URL() const;

 private:
  void VerifyURLGroup();

  std::vector<std::string> urlGroup_;
  std::thread thread_;
  std::atomic<bool> isDone_{false};
  std::atomic<bool> aborted_{false};
  mutable std::mutex mutex_;
  std::string url_;
};
