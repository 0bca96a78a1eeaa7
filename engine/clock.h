#pragma once
// The wall clock the game reads for save stamps, daily refreshes and time away.
// Hosts and tests replace it so that time can be moved on purpose.
#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

// A calendar date and time of day in local time.
struct CivilTime {
  int year = 1, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  bool operator==(const CivilTime&) const = default;
};

class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static TimePoint UtcNow();
  // Offset of local time from UTC at the current moment.
  static std::chrono::seconds UtcOffset();
  static CivilTime LocalNow();
  static CivilTime ToLocal(TimePoint t);

  // Replace the clock: tests and the headless host drive time themselves.
  static void SetFake(TimePoint start, std::chrono::seconds utcOffset);
  // Moves the clock by `by`, stopping at the ends it can count.
  static void Advance(std::chrono::milliseconds by);
  static void UseSystem();
  static bool IsFake();
};

// Whole days since 1970-01-01 for a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(int year, int month, int day);

}  // namespace engine
