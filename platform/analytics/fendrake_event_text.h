#pragma once
// The text of one analytics event: a JSON object put together field by field, without
// spaces, in the service's fixed field order.
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics/fendrake_device_facts.h"
#include "platform/analytics/fendrake_value.h"

// What an event is stamped with when it is recorded.
struct FendrakeEventStamp {
  long long unixTime = 0;  // whole seconds
  int seq = 0;
  bool wifi = false;
  std::string appVersion;
  std::string confVersion;
  int level = 0;
};

// "$props" is written when `installFacts` is given (the "$install" event).
std::string FendrakeEventText(std::string_view action, const std::vector<FendrakeValue>& params,
                              const FendrakeEventStamp& stamp, const FendrakeDeviceFacts* installFacts = nullptr);
