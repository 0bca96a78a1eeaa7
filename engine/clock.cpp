/*
 * Gives the current time from the system or from a fake clock that moves only through Advance, and
 * turns it into local calendar fields. One shared state holds the mode, the fake time and its
 * fixed offset. Local time is made by adding the offset to the UTC time and then splitting the sum
 * as if it were UTC.
 */
#include "engine/clock.h"

#include <ctime>

namespace engine {
namespace {

struct ClockState {
  bool fake = false;
  WallClock::TimePoint now{};
  std::chrono::seconds offset{0};
};

ClockState& State() {
  static ClockState state;
  return state;
}

std::chrono::seconds SystemOffset(WallClock::TimePoint t) {
  const std::time_t secs = std::chrono::system_clock::to_time_t(t);
  std::tm local{};
  // The offset is looked up for t itself, so daylight saving follows that date and not today's.
  localtime_r(&secs, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

CivilTime CivilFromUnixMs(std::int64_t ms) {
  // Rounds down, also before 1970: -1 ms is day -1 with 86399999 ms left, so the remainder is
  // never negative.
  std::int64_t days = ms >= 0 ? ms / 86400000 : -((-ms + 86399999) / 86400000);
  std::int64_t rem = ms - days * 86400000;
  // Howard Hinnant's civil_from_days.
  days += 719468;
  // An era is 400 years, or 146097 days, after which the calendar repeats.
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t doe = days - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  CivilTime c;
  c.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // Months count from March, which puts the leap day at the year's end. So 0 is March and 10 is
  // January, which belongs to the next calendar year.
  c.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  c.year = static_cast<int>(yoe + era * 400 + (c.month <= 2 ? 1 : 0));
  c.hour = static_cast<int>(rem / 3600000);
  rem %= 3600000;
  c.minute = static_cast<int>(rem / 60000);
  rem %= 60000;
  c.second = static_cast<int>(rem / 1000);
  c.millisecond = static_cast<int>(rem % 1000);
  return c;
}

}  // namespace

// The inverse of the day split above, counted from 1970-01-01. That date gives year 1969, era 4,
// year 369 of it and day 306, so 584388 + 135080 - 719468 = 0.
std::int64_t DaysFromCivil(int year, int month, int day) {
  const int y = year - (month <= 2 ? 1 : 0);
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return static_cast<std::int64_t>(era) * 146097 + doe - 719468;
}

WallClock::TimePoint WallClock::UtcNow() {
  const ClockState& s = State();
  return s.fake ? s.now : std::chrono::system_clock::now();
}

std::chrono::seconds WallClock::UtcOffset() {
  const ClockState& s = State();
  return s.fake ? s.offset : SystemOffset(UtcNow());
}

CivilTime WallClock::ToLocal(TimePoint t) {
  const ClockState& s = State();
  const auto offset = s.fake ? s.offset : SystemOffset(t);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch() + offset);
  return CivilFromUnixMs(ms.count());
}

CivilTime WallClock::LocalNow() { return ToLocal(UtcNow()); }

void WallClock::SetFake(TimePoint start, std::chrono::seconds utcOffset) {
  ClockState& s = State();
  s.fake = true;
  s.now = start;
  s.offset = utcOffset;
}

void WallClock::Advance(std::chrono::milliseconds by) {
  ClockState& s = State();
  // Advancing the system clock first freezes it at the present time and offset, and it stays fake
  // until UseSystem.
  if (!s.fake) SetFake(std::chrono::system_clock::now(), SystemOffset(std::chrono::system_clock::now()));
  // The clock counts finer than milliseconds, so a move of a few hundred years overflows
  // the count: it stops at the end the clock can count instead of wrapping round.
  using Ticks = TimePoint::duration;
  constexpr Ticks::rep kTicksPerMillisecond = std::chrono::duration_cast<Ticks>(std::chrono::milliseconds(1)).count();
  Ticks::rep ticks = 0;
  if (__builtin_mul_overflow(by.count(), kTicksPerMillisecond, &ticks) ||
      __builtin_add_overflow(s.now.time_since_epoch().count(), ticks, &ticks)) {
    // The sign of the step tells which end was passed.
    s.now = by.count() < 0 ? TimePoint::min() : TimePoint::max();
    return;
  }
  s.now = TimePoint(Ticks(ticks));
}

void WallClock::UseSystem() { State().fake = false; }
bool WallClock::IsFake() { return State().fake; }

}  // namespace engine
