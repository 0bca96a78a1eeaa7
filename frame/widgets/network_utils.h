#pragma once
// The device's own IP address: the last address of the asked family, walking the
// interfaces in the order the system lists them.
#include <optional>
#include <string>
#include <vector>

class NetWorkUtils {
 public:
  enum class ADDRESSFAM { IPv4 = 0, IPv6 = 1 };

  struct InterfaceAddress {
    ADDRESSFAM family = ADDRESSFAM::IPv4;
    std::string text;  // the system's notation
  };

  // None for IPv6 on a system without it; the empty text when nothing matched.
  static std::optional<std::string> GetIP(ADDRESSFAM Addfam);
  // The same over a given list of unicast addresses, in interface order.
  static std::string LastOfFamily(ADDRESSFAM Addfam, const std::vector<InterfaceAddress>& addresses);
  // This machine's addresses through getifaddrs.
  static std::vector<InterfaceAddress> SystemAddresses();
};
