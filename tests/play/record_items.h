#pragma once
// What a dumped record's bag holds.
#include <nlohmann/json.hpp>
#include <string>

namespace play {

// How many of item `id` the bag holds: 0 for none, or for a record without a bag.
inline int Held(const nlohmann::json& record, const std::string& id) {
  for (const auto& stack : record.value("itemDatas", nlohmann::json::array()))
    if (stack["id"] == id) return stack["num"];
  return 0;
}

}  // namespace play
