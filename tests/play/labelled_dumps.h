#pragma once
// The dumps a play script names ("dump NAME as LABEL"), read from a run's output by their
// labels rather than by their place in it.
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace play {

// Label to the dumped value; a text dump's value is its text. Unlabelled output is
// passed over.
std::map<std::string, nlohmann::json> LabelledDumps(const std::string& out);

}  // namespace play
