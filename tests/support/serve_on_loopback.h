#pragma once
// Starting a test's HTTP server: bound to a free port on 127.0.0.1 and serving on a
// thread of its own.
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace test_support {

// Binds `server` and runs its accept loop on `thread`; returns the port once the loop
// runs, since a stop that came before it started would be missed. Throws
// std::runtime_error "<name>: no free port on 127.0.0.1" when none is free.
int ServeOnLoopback(httplib::Server& server, std::thread& thread, const std::string& name);

}  // namespace test_support
