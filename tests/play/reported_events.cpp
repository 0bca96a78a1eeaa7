/*
 * Scans an analytics dump in order, flattening each matching event's parameters into one string.
 */
#include "tests/play/reported_events.h"

namespace play {

std::vector<std::string> Reported(const nlohmann::json& analytics, const std::string& name) {
  std::vector<std::string> found;
  for (const auto& event : analytics) {
    if (event.value("event", "") != name) continue;
    std::string line;
    // Strings go in unquoted, other values as JSON text: 8 and "101" give 8,101.
    for (const auto& param : event["params"])
      line += (line.empty() ? "" : ",") + (param.is_string() ? param.get<std::string>() : param.dump());
    found.push_back(line);
  }
  return found;
}

}  // namespace play
