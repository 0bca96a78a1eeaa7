#pragma once
// The events a run reported, as an `analytics` dump lists them.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace play {

// The parameters of every report of one event, in order, each report's joined by ",".
std::vector<std::string> Reported(const nlohmann::json& analytics, const std::string& name);

}  // namespace play
