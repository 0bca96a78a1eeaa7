#pragma once
// The last analytics events the game reported, in order, for play tests (`dump analytics`,
// "analytics.length >= 3"). A fixed number is kept, so a long session does not grow it.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics/fendrake_value.h"

class AnalyticsJournal {
 public:
  static constexpr size_t kKept = 200;
  struct Event {
    std::string name;
    std::vector<std::string> params;
  };
  static void Add(std::string_view name, const std::vector<FendrakeValue>& params);
  static const std::deque<Event>& Events();
  static void Clear();
  static void RegisterHarnessDump();
};
