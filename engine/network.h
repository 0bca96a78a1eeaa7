#pragma once
// Whether the device has a network, and of what kind. There is no probe: hosts and tests
// set it, and it stays until changed (a fresh process reports a local network).
namespace engine {

enum class NetworkReachability { NotReachable, Carrier, LAN };

class Network {
 public:
  static NetworkReachability reachability();
  static void SetReachability(NetworkReachability reachability);
};

}  // namespace engine
