/*
 * Gathers messages logged at Error level into a public list that tests can search or compare
 * whole.
 */
#pragma once
// The error lines the engine's log hears while one of these lives.
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"

class ErrorLog {
 public:
  ErrorLog() {
    id_ = engine::Log::Subscribe([this](const std::string& message, const std::string&, engine::LogType type) {
      if (type == engine::LogType::Error) lines.push_back(message);
    });
  }
  ~ErrorLog() { engine::Log::Unsubscribe(id_); }
  // The callback captures this, so a copy would gather nothing, and its destructor would end the
  // original's subscription.
  ErrorLog(const ErrorLog&) = delete;
  ErrorLog& operator=(const ErrorLog&) = delete;

  bool Has(std::string_view text) const {
    for (const auto& line : lines)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> lines;

 private:
  int id_ = 0;
};
