#pragma once
// The device's local wall-clock time at millisecond precision, wide enough to reach back
// to the year 1 (the stamp of a stopwatch never started).
#include <chrono>

using LocalStamp = std::chrono::sys_time<std::chrono::milliseconds>;

LocalStamp LocalClockNow();
LocalStamp EarliestLocalStamp();
double SecondsBetween(LocalStamp from, LocalStamp to);
