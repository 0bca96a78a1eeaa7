/*
 * Appends a copy of each call's class, method and arguments to a list that grows for the object's
 * lifetime.
 */
#pragma once
// A marketing platform for tests: every call is recorded in order.
#include <string>
#include <vector>

#include "platform/marketing/marketing_library.h"

class RecordingMarketingLibrary : public MarketingLibrary {
 public:
  struct Call {
    std::string className;
    std::string method;
    std::vector<std::string> arguments;
    bool operator==(const Call&) const = default;
  };

  void CallStatic(const std::string& className, const std::string& method,
                  const std::vector<std::string>& arguments) override {
    calls_.push_back({className, method, arguments});
  }

  // Refers to the live list, which is destroyed with the recorder, for instance when Uninstall
  // drops it.
  const std::vector<Call>& calls() const { return calls_; }

 private:
  std::vector<Call> calls_;
};
