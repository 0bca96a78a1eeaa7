#pragma once
// What a clean run of the game never logs: every error, assert and exception, and every
// warning (what a run meets by design, such as no analytics address, is logged as
// information). The window's script runs and the play tests hold a run to the same rule.
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"

namespace temple {

bool IsUnwantedLogLine(engine::LogType type);
// The same of a line of the log file ("2026-01-02 03:04:05 [error] …"), read by its tag; a
// line without one (the rest of a message of several lines) is not.
bool IsUnwantedLogFileLine(std::string_view line);

// The unwanted lines logged while one lives, from any thread (the window's image readers
// log from their own).
class UnwantedLogLines {
 public:
  UnwantedLogLines();
  ~UnwantedLogLines();
  UnwantedLogLines(const UnwantedLogLines&) = delete;
  UnwantedLogLines& operator=(const UnwantedLogLines&) = delete;

  std::vector<std::string> Heard() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  int subscription_;
};

}  // namespace temple
