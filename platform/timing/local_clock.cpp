/*
 * Supplies local time stamps by adding the UTC offset to the UTC clock: 12:00 UTC at +8 hours
 * becomes 20:00. `to` before `from` gives negative seconds.
 */
#include "platform/timing/local_clock.h"

#include "engine/clock.h"

LocalStamp LocalClockNow() {
  return std::chrono::time_point_cast<std::chrono::milliseconds>(engine::WallClock::UtcNow()) +
         engine::WallClock::UtcOffset();
}

LocalStamp EarliestLocalStamp() { return LocalStamp(std::chrono::days(engine::DaysFromCivil(1, 1, 1))); }

double SecondsBetween(LocalStamp from, LocalStamp to) {
  return std::chrono::duration<double>(to - from).count();
}
