/*
 * Turns local times into fixed-width text and back, and into seconds that can be subtracted. The
 * text carries no milliseconds, so a time read back has 0 of them.
 */
#include "screens/prompts/local_time_text.h"

#include <cstdio>

std::string LocalTimeText(const engine::CivilTime& time) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", time.year, time.month, time.day, time.hour,
                time.minute, time.second);
  return text;
}

std::optional<engine::CivilTime> ParseLocalTimeText(const std::string& text) {
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
    return std::nullopt;
  // Goes digit by digit so that signs and spaces fail: "+5" is no number here.
  const auto number = [&](std::size_t at, std::size_t digits) -> std::optional<int> {
    int value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
      value = value * 10 + (text[i] - '0');
    }
    return value;
  };
  const auto year = number(0, 4), month = number(5, 2), day = number(8, 2);
  const auto hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  if (*month < 1 || *month > 12 || *day < 1 || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
  const int nextMonthYear = *month == 12 ? *year + 1 : *year;
  const int nextMonth = *month == 12 ? 1 : *month + 1;
  // The distance between two firsts gives the month's length, leap years included: 1 February to 1
  // March 2024 is 29 days. December runs to 1 January of the next year.
  const auto daysInMonth = engine::DaysFromCivil(nextMonthYear, nextMonth, 1) - engine::DaysFromCivil(*year, *month, 1);
  if (*day > daysInMonth) return std::nullopt;
  return engine::CivilTime{*year, *month, *day, *hour, *minute, *second, 0};
}

// 1970-01-02 01:02:03 gives 86400 + 3600 + 120 + 3 = 90123.
std::int64_t LocalSeconds(const engine::CivilTime& time) {
  return engine::DaysFromCivil(time.year, time.month, time.day) * 86400 + time.hour * 3600 + time.minute * 60 +
         time.second;
}
