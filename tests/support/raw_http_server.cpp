/*
 * Accepts connections on one thread and serves each on a thread of its own, which reads a request,
 * records it, writes the scripted bytes and then closes or reads on. The mutex guards the script,
 * the records, the counters and the flags, and the condition variable wakes tests and held
 * answers. Socket waits are short polls, so that threads notice a stop; the destructor ends the
 * acceptor first, then the connections.
 */
#include "tests/support/raw_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace test_support {

namespace {

// The longest a poll sleeps before its loop looks at stopping_ again.
constexpr int kPollMilliseconds = 20;

std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The request's Content-Length, when it sends one.
std::size_t RequestBodyLength(const std::string& head) {
  // Lowering keeps the length, so a position found here also fits `head`.
  const std::string lower = Lower(head);
  const auto at = lower.find("\r\ncontent-length:");
  if (at == std::string::npos) return 0;
  // 17 is the length of "\r\ncontent-length:"; stoul skips the space after it and stops at the
  // line's end.
  return static_cast<std::size_t>(std::stoul(head.substr(at + 17)));
}

}  // namespace

RawHttpServer::RawHttpServer() {
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  if (listener_ < 0) throw std::runtime_error("raw server: no socket");
  const int on = 1;
  setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The port was left at 0, so the system picks a free one and getsockname reads it back.
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(listener_, 64) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    // The destructor does not run when the constructor throws, so the socket is closed here.
    close(listener_);
    throw std::runtime_error("raw server: no free port on 127.0.0.1");
  }
  port_ = ntohs(address.sin_port);
  acceptor_ = std::thread([this] { Accept(); });
}

RawHttpServer::~RawHttpServer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  // With the acceptor gone, openSockets_ and servers_ no longer grow, so the loops below read them
  // without the lock.
  acceptor_.join();
  // Wakes every connection still reading or writing; the numbers stay ours until closed.
  for (const int socket : openSockets_) shutdown(socket, SHUT_RDWR);
  for (auto& server : servers_) server.join();
  for (const int socket : openSockets_) close(socket);
  close(listener_);
}

std::string RawHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void RawHttpServer::Answer(const std::string& path, std::vector<RawAnswer> inTurn) {
  std::lock_guard lock(mutex_);
  script_[path] = std::move(inTurn);
}

void RawHttpServer::ReleaseHeld() {
  {
    std::lock_guard lock(mutex_);
    released_ = true;
  }
  changed_.notify_all();
}

std::vector<RawRequest> RawHttpServer::Received() const {
  std::lock_guard lock(mutex_);
  return received_;
}

bool RawHttpServer::WaitForRequests(std::size_t count, std::chrono::milliseconds limit) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [&] { return received_.size() >= count; });
}

bool RawHttpServer::WaitForLateBytes(std::size_t count, std::chrono::milliseconds limit) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [&] { return lateWrites_ >= count; });
}

std::string RawHttpServer::Plain(int status, const std::string& body, const std::string& extraHeaders) {
  // Plain(404, "x") gives the status line "HTTP/1.1 404 Status", a length of 1, a blank line and
  // "x". Each extra header must bring its own "\r\n", since the blank line follows directly.
  return "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Status") +
         "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + extraHeaders + "\r\n" + body;
}

void RawHttpServer::Accept() {
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
    }
    pollfd waiting{.fd = listener_, .events = POLLIN, .revents = 0};
    if (poll(&waiting, 1, kPollMilliseconds) <= 0) continue;
    const int socket = accept(listener_, nullptr, nullptr);
    if (socket < 0) continue;
    // The socket is listed and its thread started under one lock. The connection number is taken
    // here, not in the new thread, so numbers follow the order of acceptance.
    std::lock_guard lock(mutex_);
    openSockets_.push_back(socket);
    servers_.emplace_back([this, socket, connection = ++connections_] { Serve(socket, connection); });
  }
}

void RawHttpServer::Serve(int socket, int connection) {
  // Lives as long as the connection: bytes of a following request that arrive early stay here for
  // the next round.
  std::string buffer;
  // Reads until `buffer` holds `size` bytes; false once the client or the server goes.
  const auto fill = [&](std::size_t size) {
    char chunk[4096];
    while (buffer.size() < size) {
      {
        std::lock_guard lock(mutex_);
        if (stopping_) return false;
      }
      pollfd waiting{.fd = socket, .events = POLLIN, .revents = 0};
      if (poll(&waiting, 1, kPollMilliseconds) <= 0) continue;
      const ssize_t got = recv(socket, chunk, sizeof chunk, 0);
      if (got <= 0) return false;
      buffer.append(chunk, static_cast<std::size_t>(got));
    }
    return true;
  };
  const auto send = [&](const std::string& bytes) {
    for (std::size_t sent = 0; sent < bytes.size();) {
      // MSG_NOSIGNAL turns a write to a departed client into an error instead of a SIGPIPE that
      // would end the test process. A send may take only part of the bytes, hence the loop.
      const ssize_t put = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (put <= 0) return false;
      sent += static_cast<std::size_t>(put);
    }
    return true;
  };

  for (;;) {
    std::size_t headEnd;
    // Asking for one byte more than is held makes fill receive at least once, whatever the size of
    // the pieces.
    while ((headEnd = buffer.find("\r\n\r\n")) == std::string::npos)
      if (!fill(buffer.size() + 1)) return;
    // Keeps the last header's "\r\n" but not the blank line.
    const std::string head = buffer.substr(0, headEnd + 2);
    const std::size_t bodyLength = RequestBodyLength(head);
    if (!fill(headEnd + 4 + bodyLength)) return;

    RawRequest request;
    request.connection = connection;
    const auto firstSpace = head.find(' ');
    const auto secondSpace = head.find(' ', firstSpace + 1);
    request.method = head.substr(0, firstSpace);
    // In "GET /track?a=1 HTTP/1.1" the spaces are at 3 and 14, so the target is the 10 characters
    // from 4.
    request.target = head.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    request.body = buffer.substr(headEnd + 4, bodyLength);
    buffer.erase(0, headEnd + 4 + bodyLength);
    const RawAnswer answer = Next(request.target);
    request.answeredWith = answer.bytes;
    {
      std::lock_guard lock(mutex_);
      // Recorded before any holding or sending, so a test can wait for the request and only then
      // release its answer.
      received_.push_back(std::move(request));
    }
    changed_.notify_all();

    if (answer.held && !WaitForRelease()) return;
    if (!send(answer.bytes)) return;
    // Ends only by returning, so an answer with an endless tail never reaches its afterRelease
    // bytes. A send blocked on a full socket is freed by the destructor's shutdown.
    while (!answer.endlessTail.empty()) {
      {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
      }
      if (!send(answer.endlessTail)) return;
    }
    if (!answer.afterRelease.empty()) {
      if (!WaitForRelease() || !send(answer.afterRelease)) return;
      {
        std::lock_guard lock(mutex_);
        ++lateWrites_;
      }
      changed_.notify_all();
    }
    if (!answer.keepOpen) {
      // Shut down but not closed: the number is still in openSockets_, and closing it here would
      // let the system reuse it for another socket before the destructor gets to it.
      shutdown(socket, SHUT_RDWR);
      return;
    }
  }
}

RawAnswer RawHttpServer::Next(const std::string& target) {
  // Scripts are keyed by path alone: "/track?a=1" looks up "/track", and a target without "?" is
  // used whole.
  const std::string path = target.substr(0, target.find('?'));
  std::lock_guard lock(mutex_);
  auto found = script_.find(path);
  if (found == script_.end() || found->second.empty()) return {.bytes = Plain(404, "not scripted")};
  auto& queue = found->second;
  RawAnswer next = queue.front();
  // The last answer stays in the queue and repeats.
  if (queue.size() > 1) queue.erase(queue.begin());
  return next;
}

bool RawHttpServer::WaitForRelease() {
  std::unique_lock lock(mutex_);
  // released_ stays set, so one release also covers later answers.
  changed_.wait(lock, [this] { return stopping_ || released_; });
  return !stopping_;
}

}  // namespace test_support
