#include "platform/analytics/fendrake_time.h"

#include <cstdlib>
#include <fmt/format.h>

#include "engine/clock.h"

namespace {

constexpr long long kSecondsPerDay = 24 * 60 * 60;

long long FloorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

// Whether a moment at `secondOfDay` lies in (last, now].
bool Crossed(long long last, long long now, long long secondOfDay) {
  return FloorDiv(now - secondOfDay, kSecondsPerDay) > FloorDiv(last - secondOfDay, kSecondsPerDay);
}

}  // namespace

std::string GmtOffsetText(std::chrono::seconds offset) {
  const long long minutes = offset.count() / 60;
  return fmt::format("GMT{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::llabs(minutes) / 60, std::llabs(minutes) % 60);
}

long long UnixSeconds(std::chrono::system_clock::time_point moment) {
  return std::chrono::floor<std::chrono::seconds>(moment.time_since_epoch()).count();
}

long long UnixSecondsRounded(std::chrono::system_clock::time_point moment) {
  return std::chrono::round<std::chrono::seconds>(moment.time_since_epoch()).count();
}

long long LocalSecondsNow() {
  return UnixSeconds(engine::WallClock::UtcNow() + engine::WallClock::UtcOffset());
}

DayCuts DayCutsCrossed(long long lastLocalSecond, long long nowLocalSecond) {
  return {.endOfDay = Crossed(lastLocalSecond, nowLocalSecond, kSecondsPerDay - 1),
          .midnight = Crossed(lastLocalSecond, nowLocalSecond, 0)};
}
