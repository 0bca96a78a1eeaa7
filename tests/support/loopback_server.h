#pragma once
// An HTTP server on 127.0.0.1 for tests: it starts on a free port, records every request
// it receives and answers each path as the test scripted it.
//
//   test_support::LoopbackServer server;
//   server.Answer("/status", {.status = 200, .body = R"({"act":1})"});
//   ... request server.Url("/status") ...
//   EXPECT_EQ(server.Received().at(0).query, "a=1&b=2");
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/wait_until.h"

namespace httplib {
class Server;
}

namespace test_support {

struct ScriptedAnswer {
  int status = 200;
  std::string body{};
  std::vector<std::pair<std::string, std::string>> headers{};
  std::string contentType = "text/plain";
  std::chrono::milliseconds delay{0};  // before the answer is sent
  bool never = false;                  // hold the request until the server stops
  bool held = false;                   // hold the answer until ReleaseHeld() (or the stop)
  bool bodyHeld = false;               // the head at once, the body once ReleaseHeld() is called
};

struct ReceivedRequest {
  std::string method{};
  std::string path{};   // without the query
  std::string query{};  // raw, as sent, without "?"
  std::string body{};
  std::multimap<std::string, std::string> headers{};  // names as sent

  // First header of that name, ignoring case; empty when absent.
  std::string header(const std::string& name) const;
};

class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:<port>" + path
  std::string Url(const std::string& path) const;

  // Every request to path, whatever its method, gets this answer. An unscripted path
  // answers 404. A 200 with a body honours a Range header (206 with that part).
  void Answer(const std::string& path, ScriptedAnswer answer);
  // Answers in turn, one per request; the last one repeats.
  void AnswerInTurn(const std::string& path, std::vector<ScriptedAnswer> answers);

  // Lets every held answer go, those waiting now and those still to come.
  void ReleaseHeld();
  // Blocks until an answer with a held body has sent its head; false when the wait runs out.
  bool WaitForHeldBody(std::chrono::milliseconds limit = kThreadWaitLimit) const;

  std::vector<ReceivedRequest> Received() const;
  // Blocks until `count` requests have arrived; false when the wait runs out first.
  bool WaitForRequests(std::size_t count, std::chrono::milliseconds limit = kThreadWaitLimit) const;

 private:
  ScriptedAnswer Next(const std::string& path);
  // Waits as the answer asks (held, delayed, never); false when the server stopped.
  bool Hold(const ScriptedAnswer& answer);
  // Waits for ReleaseHeld(); false when the server stopped.
  bool WaitForRelease(std::unique_lock<std::mutex>& lock);

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool stopping_ = false;
  bool released_ = false;
  bool bodyWaiting_ = false;
  std::map<std::string, std::vector<ScriptedAnswer>> script_;
  std::vector<ReceivedRequest> received_;
};

}  // namespace test_support
