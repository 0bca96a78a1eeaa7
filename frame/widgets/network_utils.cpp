/*
 * Lists the interface addresses as text and keeps the last one of the wanted family. GetIP probes
 * for IPv6 first when that is asked for, so a system without it can be told apart from one that
 * merely has no such address.
 */
#include "frame/widgets/network_utils.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

bool SupportsIPv6() {
  // Creating the socket sends nothing; a failure for whatever reason counts as no support.
  const int probe = socket(AF_INET6, SOCK_DGRAM, 0);
  if (probe < 0) return false;
  close(probe);
  return true;
}

}  // namespace

std::vector<NetWorkUtils::InterfaceAddress> NetWorkUtils::SystemAddresses() {
  std::vector<InterfaceAddress> found;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return found;
  for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
    // An interface can be listed without an address, and reading its family would then dereference
    // null.
    if (entry->ifa_addr == nullptr) continue;
    char text[INET6_ADDRSTRLEN] = {};
    // Other address families are passed over; loopback interfaces are not filtered out.
    if (entry->ifa_addr->sa_family == AF_INET) {
      const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
      if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text)) found.push_back({ADDRESSFAM::IPv4, text});
    } else if (entry->ifa_addr->sa_family == AF_INET6) {
      const auto* address = reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr);
      if (inet_ntop(AF_INET6, &address->sin6_addr, text, sizeof text)) found.push_back({ADDRESSFAM::IPv6, text});
    }
  }
  // The texts were copied into found, so nothing points into the list any more.
  freeifaddrs(list);
  return found;
}

std::string NetWorkUtils::LastOfFamily(ADDRESSFAM Addfam, const std::vector<InterfaceAddress>& addresses) {
  std::string last;
  for (const InterfaceAddress& address : addresses) {
    if (address.family == Addfam) last = address.text;
  }
  return last;
}

std::optional<std::string> NetWorkUtils::GetIP(ADDRESSFAM Addfam) {
  if (Addfam == ADDRESSFAM::IPv6 && !SupportsIPv6()) return std::nullopt;
  return LastOfFamily(Addfam, SystemAddresses());
}
