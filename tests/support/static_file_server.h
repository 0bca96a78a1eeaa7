#pragma once
// A static web server on 127.0.0.1 for download tests: it serves files the test
// publishes, each with its Last-Modified time, and speaks the conditional and ranged
// HTTP a resumable download relies on: 304 for an If-Modified-Since equal to the file's
// Last-Modified, 206 with Content-Range for "bytes=N-" and "bytes=N-M", the whole file
// (200) when If-Range names another time, and 416 past the end. Faults on demand: hold
// the head, drop the connection after so many body bytes, send the body chunked (no
// Content-Length), pace the body, or answer a fixed status.
//
//   test_support::StaticFileServer server;
//   server.Publish("/p/a.bin", bytes, when);
//   server.Fault("/p/a.bin", {.dropAfter = 600, .times = 1});
//   ... download server.BaseUrl() + "p/" + "a.bin" ...
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/loopback_server.h"

namespace httplib {
class Server;
}

namespace test_support {

struct FileFault {
  std::optional<std::size_t> dropAfter{};  // close the connection after this many body bytes
  std::chrono::milliseconds holdHead{0};   // wait before answering
  bool holdForever = false;                // never answer (until the server stops)
  bool chunked = false;                    // no Content-Length
  std::chrono::milliseconds pace{0};       // pause after each piece of body
  int status = 0;                          // answer this status instead of the file
  int times = -1;                          // requests it applies to; -1 = every one
};

class StaticFileServer {
 public:
  using Clock = std::chrono::system_clock;

  StaticFileServer();
  ~StaticFileServer();
  StaticFileServer(const StaticFileServer&) = delete;
  StaticFileServer& operator=(const StaticFileServer&) = delete;

  // "http://127.0.0.1:<port>/"
  std::string BaseUrl() const;
  void Publish(const std::string& path, std::string bytes, Clock::time_point lastModified);
  void Remove(const std::string& path);
  void Fault(const std::string& path, FileFault fault);
  void Heal(const std::string& path);
  // Runs as each request arrives, before it is answered, on the server's thread.
  void OnRequest(std::function<void(const ReceivedRequest&)> hook);

  std::vector<ReceivedRequest> Received() const;
  std::vector<ReceivedRequest> ReceivedFor(const std::string& path) const;
  // The HTTP date the server writes for a time.
  static std::string HttpDate(Clock::time_point when);

 private:
  struct Served {
    std::string bytes;
    Clock::time_point lastModified;
  };
  bool Hold(std::chrono::milliseconds delay, bool forever);
  bool Pause(std::chrono::milliseconds delay);

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable stopped_;
  bool stopping_ = false;
  std::map<std::string, Served> files_;
  std::map<std::string, FileFault> faults_;
  std::function<void(const ReceivedRequest&)> hook_;
  std::vector<ReceivedRequest> received_;
};

}  // namespace test_support
