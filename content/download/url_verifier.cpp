/*
 * Walks the URL list on a worker thread and publishes the first accepted entry. url_ is written
 * under the mutex before isDone_ is released, so a caller that sees IsDone can read the result.
 */
#include "content/download/url_verifier.h"

URLVerifier::URLVerifier(std::vector<std::string> urlGroup) : urlGroup_(std::move(urlGroup)) {}

URLVerifier::~URLVerifier() { Abort(); }

void URLVerifier::Start() {
  if (urlGroup_.empty()) {
    std::lock_guard lock(mutex_);
    url_.clear();
    isDone_.store(true, std::memory_order_release);
    return;
  }
  if (thread_.joinable()) return;
  thread_ = std::thread([this] { VerifyURLGroup(); });
}

void URLVerifier::VerifyURLGroup() {
  isDone_.store(false, std::memory_order_release);
  std::string chosen;
  for (const std::string& url : urlGroup_) {
    if (aborted_.load(std::memory_order_acquire)) return;
    if (Verify(url)) {
      chosen = url;
      break;
    }
  }
  std::lock_guard lock(mutex_);
  // An aborted run publishes nothing; Abort clears url_ and sets isDone_ itself after the join.
  if (aborted_.load(std::memory_order_acquire)) return;
  url_ = std::move(chosen);
  isDone_.store(true, std::memory_order_release);
}

bool URLVerifier::Verify(const std::string& /*url*/) { return true; }

void URLVerifier::Abort() {
  // Set before the join, so that the worker leaves at its next check.
  aborted_.store(true, std::memory_order_release);
  if (thread_.joinable()) thread_.join();
  std::lock_guard lock(mutex_);
  url_.clear();
  isDone_.store(true, std::memory_order_release);
}

std::string URLVerifier::URL() const {
  std::lock_guard lock(mutex_);
  return url_;
}
