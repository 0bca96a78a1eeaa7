// The seven local return reminders: one for the next day, three at noon and three in the
// evening on alternating later days.
#include <cmath>
#include <cstdint>

#include "engine/clock.h"
#include "platform/bridge/qz_native.h"

namespace {

constexpr std::int64_t kDay = 86400;

// Seconds from `now` (local) to `hour`:00:00 local on the day `dayOffset` days after today.
float SecondsUntil(const engine::CivilTime& now, int dayOffset, int hour) {
  const double nowSeconds = static_cast<double>(now.hour * 3600 + now.minute * 60 + now.second) +
                            now.millisecond / 1000.0;
  const double target = static_cast<double>(dayOffset * kDay + hour * 3600);
  return static_cast<float>(std::floor(target - nowSeconds));
}

}  // namespace

void QZNative::AddCommonLocalNotifications(const std::string& morrowMsg, const std::string& day357Msg,
                                           const std::string& day468Msg) {
  const engine::CivilTime now = engine::WallClock::LocalNow();
  const bool early = now.hour <= 5;
  const char* sound = "notifi.mp3";

  float nextDay = static_cast<float>(kDay);
  if (early)
    nextDay = SecondsUntil(now, 0, 22);
  else if (now.hour == 23)
    nextDay = SecondsUntil(now, 1, 22);
  AddLocalNotification(getRandomString(morrowMsg), nextDay, false, sound);

  const int noonFirst = early ? 1 : 2;
  for (int i = 0; i < 3; ++i)
    AddLocalNotification(getRandomString(day357Msg), SecondsUntil(now, noonFirst + 2 * i, 12), false, sound);
  for (int i = 0; i < 3; ++i)
    AddLocalNotification(getRandomString(day468Msg), SecondsUntil(now, noonFirst + 1 + 2 * i, 18), false, sound);
}
