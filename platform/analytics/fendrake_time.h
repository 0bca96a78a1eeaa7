#pragma once
// Time texts and moments of the analytics client.
#include <chrono>
#include <string>

// "GMT+08:00", "GMT-03:30": the offset from universal time in hours and minutes.
std::string GmtOffsetText(std::chrono::seconds offset);

// Seconds since 1970-01-01 00:00:00 UTC, rounded down.
long long UnixSeconds(std::chrono::system_clock::time_point moment);
// The same, rounded to the nearest second.
long long UnixSecondsRounded(std::chrono::system_clock::time_point moment);

// Now on the wall clock in local whole seconds since 1970.
long long LocalSecondsNow();

// The session cuts of the local day that fall in (last, now], both in local whole seconds
// since 1970: the end of the day at 23:59:59 and midnight at 00:00:00. A tick that comes
// late still finds a cut it has passed; a clock moved back finds none.
struct DayCuts {
  bool endOfDay = false;
  bool midnight = false;
};
DayCuts DayCutsCrossed(long long lastLocalSecond, long long nowLocalSecond);
