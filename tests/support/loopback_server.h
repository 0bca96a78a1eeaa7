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

  std::vector<ReceivedRequest> Received() const;
  // Blocks until `count` requests have arrived; false when the wait runs out first.
  bool WaitForRequests(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(5)) const;

 private:
  ScriptedAnswer Next(const std::string& path);
  // Sleeps for the delay, or until the server stops; false when it stopped.
  bool Hold(std::chrono::milliseconds delay, bool forever);

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool stopping_ = false;
  std::map<std::string, std::vector<ScriptedAnswer>> script_;
  std::vector<ReceivedRequest> received_;
};

}  // namespace test_support
