/*
 * Tells unwanted log entries by type when live and by tag when read from a file, and collects the
 * live ones for as long as an UnwantedLogLines exists.
 */
#include "hosts/unwanted_log_lines.h"

#include <utility>

namespace temple {

bool IsUnwantedLogLine(engine::LogType type) { return type != engine::LogType::Log; }

bool IsUnwantedLogFileLine(std::string_view line) {
  // The time stands before the tag; a tag further in is part of a message.
  const size_t tag = line.find('[');
  // A date and time of 19 characters and a space put the tag at index 20, the furthest accepted.
  if (tag == std::string_view::npos || tag > 20) return false;
  line.remove_prefix(tag);
  for (const auto& [name, type] : {std::pair{"[error]", engine::LogType::Error}, std::pair{"[assert]", engine::LogType::Assert},
                                   std::pair{"[warning]", engine::LogType::Warning},
                                   std::pair{"[exception]", engine::LogType::Exception}})
    if (line.starts_with(name)) return IsUnwantedLogLine(type);
  return false;
}

// subscription_ is declared last, so the mutex and the list exist before the first message can
// arrive.
UnwantedLogLines::UnwantedLogLines()
    : subscription_(engine::Log::Subscribe([this](const std::string& message, const std::string&, engine::LogType type) {
        if (!IsUnwantedLogLine(type)) return;
        const std::lock_guard lock(mutex_);
        lines_.push_back(message);
      })) {}

UnwantedLogLines::~UnwantedLogLines() { engine::Log::Unsubscribe(subscription_); }

std::vector<std::string> UnwantedLogLines::Heard() const {
  const std::lock_guard lock(mutex_);
  return lines_;
}

}  // namespace temple
