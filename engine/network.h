#pragma once
// Whether the device has a network, and of what kind. Hosts and tests set it by hand; the
// HTTP client also reports what its requests find: a request that fails for lack of a
// network marks the network unreachable, and a later answer (to any request, or to the
// cheap probe that Tick sends meanwhile) marks it reachable again.
#include <chrono>
#include <string>
#include <string_view>

namespace engine {

enum class NetworkReachability { NotReachable, Carrier, LAN };

class Network {
 public:
  static NetworkReachability reachability();
  // Set by hand; stays until changed by hand or until a request shows otherwise. No probe
  // runs for a state set by hand.
  static void SetReachability(NetworkReachability reachability);

  // From the HTTP client, on any thread. `origin` is "scheme://host[:port]" of the request
  // that found no network; the probe asks it again.
  static void ReportNoNetwork(std::string origin);
  static void ReportAnswer();

  // Once a frame: while a request has left the network unreachable, a GET of that origin
  // goes out every `ProbeInterval` (real time) until one is answered.
  static void Tick();
  static void SetProbeInterval(std::chrono::steady_clock::duration interval);
  static std::chrono::steady_clock::duration ProbeInterval();
};

// The part of an http(s) URL up to its path ("https://host:8443"), or empty.
std::string UrlOrigin(std::string_view url);

}  // namespace engine
