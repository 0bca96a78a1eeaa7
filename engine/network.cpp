/*
 * Keeps the network status and, after a failed request, probes that request's origin until
 * something answers. Failures and answers arrive through the Report calls; Tick, called again and
 * again, sends one probe at a time when the interval has passed. A stored origin means probing is
 * on, an empty one that it is off.
 */
#include "engine/network.h"

#include <atomic>
#include <memory>
#include <mutex>

#include "engine/http.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

struct State {
  // Atomic, so reachability() can read it without the mutex.
  std::atomic<NetworkReachability> current{NetworkReachability::LAN};
  std::mutex mutex;
  std::string probeOrigin;  // set while a failed request left the network unreachable
  SteadyClock::time_point lastProbe{};
  SteadyClock::duration interval = std::chrono::seconds(30);
  std::unique_ptr<HttpRequest> probe;
};

State& S() {
  static State state;
  return state;
}

}  // namespace

NetworkReachability Network::reachability() { return S().current.load(); }

void Network::SetReachability(NetworkReachability reachability) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.current.store(reachability);
  s.probeOrigin.clear();
}

void Network::ReportNoNetwork(std::string origin) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  // Set on the first failure alone: with failures at 0 and 20 seconds the probe is still due at
  // 30, not 50.
  if (s.current.load() != NetworkReachability::NotReachable) s.lastProbe = SteadyClock::now();
  s.current.store(NetworkReachability::NotReachable);
  s.probeOrigin = std::move(origin);
}

void Network::ReportAnswer() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  if (s.current.load() == NetworkReachability::NotReachable) s.current.store(NetworkReachability::LAN);
  s.probeOrigin.clear();
}

void Network::Tick() {
  State& s = S();
  std::string origin;
  {
    std::lock_guard lock(s.mutex);
    if (s.probe && !s.probe->done()) return;
    if (s.probeOrigin.empty()) {
      s.probe.reset();
      return;
    }
    const SteadyClock::time_point now = SteadyClock::now();
    if (now - s.lastProbe < s.interval) return;
    s.lastProbe = now;
    // Copied so the request can be sent with the mutex released; the Report calls lock the same
    // mutex.
    origin = s.probeOrigin;
  }
  // The answer (or its absence) reaches ReportAnswer / ReportNoNetwork like any request's.
  auto probe = Http::Send({.url = origin + "/", .timeoutSeconds = 10, .maxRedirects = 0});
  std::lock_guard lock(s.mutex);
  s.probe = std::move(probe);
}

void Network::SetProbeInterval(SteadyClock::duration interval) {
  std::lock_guard lock(S().mutex);
  S().interval = interval;
}

SteadyClock::duration Network::ProbeInterval() {
  std::lock_guard lock(S().mutex);
  return S().interval;
}

std::string UrlOrigin(std::string_view url) {
  const std::size_t scheme = url.find("://");
  if (scheme == std::string_view::npos) return {};
  const std::string_view name = url.substr(0, scheme);
  if (name != "http" && name != "https") return {};
  // The search starts after the three characters of "://"; with no path, query or fragment, end is
  // npos and the whole text is returned.
  const std::size_t end = url.find_first_of("/?#", scheme + 3);
  return std::string(url.substr(0, end));
}

}  // namespace engine
