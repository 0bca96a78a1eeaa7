#pragma once
// A TCP server on 127.0.0.1 that answers with bytes written exactly as a test scripts
// them, for the broken answers no HTTP library would send: a head cut mid-line, a length
// that does not match, a body without end, a stray second answer on a kept connection.
//
//   test_support::RawHttpServer server;
//   server.Answer("/track", {{.bytes = "HTTP/1.1 200 OK\r\nContent-Le"}});
//   ... request server.Url("/track") ...
//
// It reads each request's head and, where a Content-Length is given, its body, then
// writes the next scripted answer for that path; an unscripted path gets a 404.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/wait_until.h"

namespace test_support {

struct RawAnswer {
  std::string bytes{};
  // Written again and again after `bytes` until the client goes away.
  std::string endlessTail{};
  // Kept for the next request after the answer, instead of closed.
  bool keepOpen = false;
  // Written only once ReleaseHeld() is called (or never, when the server stops first).
  bool held = false;
  // Written on the kept connection after the answer, once ReleaseHeld() is called.
  std::string afterRelease{};
};

struct RawRequest {
  std::string method{};
  std::string target{};  // path and query, as sent
  std::string body{};
  int connection = 0;  // which accepted connection carried it, counted from 1
  std::string answeredWith{};  // the bytes of the answer it was given
};

class RawHttpServer {
 public:
  RawHttpServer();
  ~RawHttpServer();
  RawHttpServer(const RawHttpServer&) = delete;
  RawHttpServer& operator=(const RawHttpServer&) = delete;

  int port() const { return port_; }
  std::string Url(const std::string& path) const;

  // Answers in turn, one per request to path; the last one repeats.
  void Answer(const std::string& path, std::vector<RawAnswer> inTurn);
  void ReleaseHeld();
  // Blocks until every answer's afterRelease bytes due so far have been written.
  bool WaitForLateBytes(std::size_t count, std::chrono::milliseconds limit = kThreadWaitLimit) const;

  std::vector<RawRequest> Received() const;
  bool WaitForRequests(std::size_t count, std::chrono::milliseconds limit = kThreadWaitLimit) const;

  // A plain answer with a correct length, for the scripts.
  static std::string Plain(int status, const std::string& body, const std::string& extraHeaders = "");

 private:
  void Accept();
  void Serve(int socket, int connection);
  RawAnswer Next(const std::string& target);
  bool WaitForRelease();

  int listener_ = -1;
  int port_ = 0;
  std::thread acceptor_;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool stopping_ = false;
  bool released_ = false;
  int connections_ = 0;
  std::size_t lateWrites_ = 0;
  std::vector<int> openSockets_;
  std::vector<std::thread> servers_;
  std::map<std::string, std::vector<RawAnswer>> script_;
  std::vector<RawRequest> received_;
};

}  // namespace test_support
