/*
 * Runs transfers on one worker thread that drives a libcurl multi handle. Submit queues a transfer
 * under mutex_ and wakes the worker; Run then moves it into active_, lets libcurl work, ends what
 * has finished or timed out, and sleeps until there is more to do. Transfer methods are called
 * without mutex_ held. The destructor joins the worker before it frees the multi handle, which Run
 * uses to its end.
 */
#include "engine/http_client.h"

#include <algorithm>
#include <chrono>

namespace engine::detail {

namespace {
// Longest sleep of a busy worker: bounds how late a watchdog fires.
constexpr int kMaxPollMilliseconds = 100;
// Lets WakeIfRunning find the client without Instance(), which would create it; null before
// construction and from the start of destruction.
std::atomic<HttpClient*> running{nullptr};
}  // namespace

HttpClient& HttpClient::Instance() {
  static HttpClient client;
  return client;
}

HttpClient::HttpClient() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
  // One request per connection at a time: an answer that claims HTTP/2 on a plain
  // connection must not leave the host's later requests waiting to share it.
  curl_multi_setopt(multi_, CURLMOPT_PIPELINING, CURLPIPE_NOTHING);
  running.store(this);
}

HttpClient::~HttpClient() {
  running.store(nullptr);
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex, or the worker could test its wait condition, miss the notification and
    // sleep on.
    stopping_ = true;
  }
  idle_.notify_all();
  curl_multi_wakeup(multi_);
  if (worker_.joinable()) worker_.join();
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

void HttpClient::Submit(std::shared_ptr<Transfer> transfer) {
  {
    std::lock_guard lock(mutex_);
    incoming_.push_back(std::move(transfer));
    // Started under the lock, so two first callers cannot both create the thread.
    if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
  }
  Wake();
}

void HttpClient::WakeIfRunning() {
  if (HttpClient* client = running.load()) client->Wake();
}

void HttpClient::Wake() {
  // The worker sleeps on idle_ when it has no active transfer and in curl_multi_poll otherwise, so
  // both are woken. libcurl remembers a wake-up sent between polls.
  idle_.notify_all();
  curl_multi_wakeup(multi_);
}

void HttpClient::SetCaBundlePath(std::string path) {
  std::lock_guard lock(mutex_);
  settings_.caBundlePath = std::move(path);
}

std::string HttpClient::CaBundlePath() const {
  std::lock_guard lock(mutex_);
  return settings_.caBundlePath;
}

void HttpClient::SetMaxConnectionsPerHost(int connections) {
  // Zero means no limit to libcurl, so -3 becomes unlimited. Run applies the value, because the
  // multi handle must not be configured while the worker is using it.
  maxPerHost_.store(std::max(0, connections));
  Wake();
}

void HttpClient::Run() {
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      idle_.wait(lock, [this] { return stopping_ || !incoming_.empty() || !active_.empty(); });
      if (stopping_) break;
    }
    TakeIncoming();
    DropAborted();
    if (const int limit = maxPerHost_.load(); limit != appliedMaxPerHost_) {
      curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, static_cast<long>(limit));
      appliedMaxPerHost_ = limit;
    }
    int running = 0;
    curl_multi_perform(multi_, &running);
    // Comes before the watchdogs, so an answer that finished in this pass is not reported as timed
    // out.
    ReadFinished();
    FireWatchdogs();
    DropAborted();
    if (!active_.empty()) curl_multi_poll(multi_, nullptr, 0, PollMilliseconds(), nullptr);
  }
  for (auto& [easy, transfer] : active_) {
    curl_multi_remove_handle(multi_, easy);
    transfer->Fail(HttpErrorKind::Network, "HTTP client shut down");
  }
  active_.clear();
}

void HttpClient::TakeIncoming() {
  std::vector<std::shared_ptr<Transfer>> batch;
  ClientSettings settings;
  {
    std::lock_guard lock(mutex_);
    batch.swap(incoming_);
    settings = settings_;
  }
  for (auto& transfer : batch) {
    if (transfer->aborted()) continue;
    CURL* easy = transfer->Prepare(settings);
    if (!easy) continue;
    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
      transfer->Fail(HttpErrorKind::Network, "could not start the request");
      continue;
    }
    active_.emplace(easy, std::move(transfer));
  }
}

void HttpClient::DropAborted() {
  // Collected first: erasing from active_ inside the loop would invalidate its iterator.
  std::vector<CURL*> dropped;
  for (const auto& [easy, transfer] : active_)
    if (transfer->aborted()) dropped.push_back(easy);
  for (CURL* easy : dropped) Remove(easy);
}

void HttpClient::ReadFinished() {
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    auto found = active_.find(message->easy_handle);
    if (found == active_.end()) continue;
    // Copied out before Remove, which invalidates message; the shared_ptr copy keeps the transfer
    // alive once active_ lets go.
    const CURLcode code = message->data.result;
    auto transfer = found->second;
    Remove(message->easy_handle);
    transfer->Complete(code);
  }
}

void HttpClient::FireWatchdogs() {
  const auto now = std::chrono::steady_clock::now();
  std::vector<CURL*> expired;
  std::vector<const char*> reasons;
  for (const auto& [easy, transfer] : active_)
    if (const auto watchdog = transfer->NextWatchdog(); watchdog && now >= watchdog->deadline) {
      expired.push_back(easy);
      reasons.push_back(watchdog->reason);
    }
  for (std::size_t i = 0; i < expired.size(); ++i) {
    auto transfer = active_.at(expired[i]);
    Remove(expired[i]);
    transfer->Fail(HttpErrorKind::Timeout, reasons[i]);
  }
}

int HttpClient::PollMilliseconds() const {
  // The cast below drops fractions, so a millisecond is added: a deadline 30.4 ms away gives 31,
  // not a wake-up just too early. A passed deadline gives 0, no watchdog gives 100.
  auto wait = std::chrono::milliseconds(kMaxPollMilliseconds);
  const auto now = std::chrono::steady_clock::now();
  for (const auto& [easy, transfer] : active_)
    if (const auto watchdog = transfer->NextWatchdog())
      wait = std::min(wait, std::chrono::duration_cast<std::chrono::milliseconds>(watchdog->deadline - now) +
                                std::chrono::milliseconds(1));
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, wait.count()));
}

void HttpClient::Remove(CURL* easy) {
  curl_multi_remove_handle(multi_, easy);
  active_.erase(easy);
}

}  // namespace engine::detail
