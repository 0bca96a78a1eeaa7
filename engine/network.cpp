#include "engine/network.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<NetworkReachability> current{NetworkReachability::LAN};
}  // namespace

NetworkReachability Network::reachability() { return current.load(); }
void Network::SetReachability(NetworkReachability reachability) { current.store(reachability); }

}  // namespace engine
