#pragma once
// The delays, in seconds, after which the main screen's two rewarded-ad buttons come
// back; the start-up's ad-timings request may replace them.
struct RemoteAdSetting {
  static inline int XiaXiangTime = 120;
  static inline int YiWaiTime = 120;
};
