/*
 * Answers each GET or POST on a thread of the HTTP library: the handler records the request, wakes
 * waiting tests, takes the path's next scripted answer, waits as that answer asks and fills in the
 * response. One mutex guards the script, the record and the three flags, and one condition
 * variable announces their changes, so each wait checks its own condition.
 */
#include "tests/support/loopback_server.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "tests/support/serve_on_loopback.h"

namespace test_support {

namespace {

bool SameName(const std::string& a, const std::string& b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    // tolower is undefined for a negative char, hence the casts.
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

ReceivedRequest Record(const httplib::Request& req) {
  ReceivedRequest record;
  record.method = req.method;
  record.path = req.path;
  // Cut from the raw target, so it stays undecoded: "/a?x=1&y=2" gives "x=1&y=2".
  if (const auto mark = req.target.find('?'); mark != std::string::npos) record.query = req.target.substr(mark + 1);
  record.body = req.body;
  for (const auto& [name, value] : req.headers) record.headers.emplace(name, value);
  return record;
}

}  // namespace

std::string ReceivedRequest::header(const std::string& name) const {
  // The map treats "Range" and "range" as different keys, so a lookup would miss other spellings.
  for (const auto& [key, value] : headers)
    if (SameName(key, name)) return value;
  return {};
}

LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()) {
  // One request per connection, so that stopping never waits on an idle keep-alive.
  server_->set_keep_alive_max_count(1);
  const auto handler = [this](const httplib::Request& req, httplib::Response& res) {
    {
      // This lock must end before Next and Hold, which take the same non-recursive mutex.
      // Recording first lets WaitForRequests see a request whose answer is still held.
      std::lock_guard lock(mutex_);
      received_.push_back(Record(req));
    }
    changed_.notify_all();
    const ScriptedAnswer answer = Next(req.path);
    if (!Hold(answer)) return;
    // Left unset, the server itself cuts a 200 down to a requested range (206).
    if (answer.status != 200 || req.ranges.empty()) res.status = answer.status;
    for (const auto& [name, value] : answer.headers) res.set_header(name, value);
    // The body is copied into the provider because it runs after this handler's locals are gone.
    if (answer.bodyHeld) {
      // The server writes the head before it asks for the body.
      res.set_content_provider(answer.body.size(), answer.contentType,
                               [this, body = answer.body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                 std::unique_lock lock(mutex_);
                                 bodyWaiting_ = true;
                                 changed_.notify_all();
                                 if (!WaitForRelease(lock)) return false;
                                 // Sending without the lock keeps a slow client from blocking the
                                 // other requests.
                                 lock.unlock();
                                 return sink.write(body.data() + offset, length);
                               });
    } else if (!answer.body.empty()) {
      res.set_content(answer.body, answer.contentType);
    }
  };
  server_->Get(".*", handler);
  server_->Post(".*", handler);
  port_ = ServeOnLoopback(*server_, thread_, "loopback server");
}

// stopping_ is set and announced first: a handler still waiting on a held answer would otherwise
// keep the server thread from finishing, and the join would hang.
LoopbackServer::~LoopbackServer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  server_->stop();
  thread_.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::Answer(const std::string& path, ScriptedAnswer answer) { AnswerInTurn(path, {std::move(answer)}); }

void LoopbackServer::AnswerInTurn(const std::string& path, std::vector<ScriptedAnswer> answers) {
  std::lock_guard lock(mutex_);
  script_[path] = std::move(answers);
}

ScriptedAnswer LoopbackServer::Next(const std::string& path) {
  std::lock_guard lock(mutex_);
  auto found = script_.find(path);
  if (found == script_.end() || found->second.empty()) return ScriptedAnswer{.status = 404, .body = "not scripted"};
  auto& queue = found->second;
  ScriptedAnswer next = queue.front();
  // With answers A and B scripted, the requests get A, B, B and so on.
  if (queue.size() > 1) queue.erase(queue.begin());
  return next;
}

bool LoopbackServer::Hold(const ScriptedAnswer& answer) {
  std::unique_lock lock(mutex_);
  if (answer.never) {
    // A release does not end this wait, only the stop does.
    changed_.wait(lock, [this] { return stopping_; });
    return false;
  }
  if (answer.held && !WaitForRelease(lock)) return false;
  // The delay starts after any release. It doubles as a wait for the stop, so a long delay does
  // not hold up the destructor.
  return !changed_.wait_for(lock, answer.delay, [this] { return stopping_; });
}

bool LoopbackServer::WaitForRelease(std::unique_lock<std::mutex>& lock) {
  // released_ is never reset, so answers held later pass straight through.
  changed_.wait(lock, [this] { return stopping_ || released_; });
  return !stopping_;
}

bool LoopbackServer::WaitForHeldBody(std::chrono::milliseconds limit) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [this] { return bodyWaiting_; });
}

void LoopbackServer::ReleaseHeld() {
  {
    std::lock_guard lock(mutex_);
    released_ = true;
  }
  changed_.notify_all();
}

std::vector<ReceivedRequest> LoopbackServer::Received() const {
  std::lock_guard lock(mutex_);
  return received_;
}

bool LoopbackServer::WaitForRequests(std::size_t count, std::chrono::milliseconds limit) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [&] { return received_.size() >= count; });
}

}  // namespace test_support
