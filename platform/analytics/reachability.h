#pragma once
// Whether the device has any network, and the reachability's name in the analytics logs.
#include "engine/network.h"

inline bool NetworkReachable() {
  return engine::Network::reachability() != engine::NetworkReachability::NotReachable;
}

inline const char* ReachabilityName() {
  switch (engine::Network::reachability()) {
    case engine::NetworkReachability::NotReachable: return "NotReachable";
    case engine::NetworkReachability::Carrier: return "ReachableViaCarrierDataNetwork";
    case engine::NetworkReachability::LAN: return "ReachableViaLocalAreaNetwork";
  }
  return "";
}
