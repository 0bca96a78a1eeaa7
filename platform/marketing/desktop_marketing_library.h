#pragma once
// The desktop's marketing platform: every call is logged as
// "<class>.<method>(<arguments joined by ", ">)" and does nothing else.
#include "platform/marketing/marketing_library.h"

class DesktopMarketingLibrary : public MarketingLibrary {
 public:
  void CallStatic(const std::string& className, const std::string& method,
                  const std::vector<std::string>& arguments) override;
};
