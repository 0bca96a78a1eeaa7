/*
 * Binds before the thread starts, so a failed bind throws with no thread left to join.
 */
#include "tests/support/serve_on_loopback.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

namespace test_support {

int ServeOnLoopback(httplib::Server& server, std::thread& thread, const std::string& name) {
  const int port = server.bind_to_any_port("127.0.0.1");
  if (port <= 0) throw std::runtime_error(name + ": no free port on 127.0.0.1");
  // The thread keeps a reference, so `server` must outlive it.
  thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return port;
}

}  // namespace test_support
