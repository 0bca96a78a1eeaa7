/*
 * Finds a monk's figure template through a path list that is read from one JSON resource on first
 * use and then kept. A failed load is kept too, as an empty list, and every id is then refused.
 */
#include "frame/save/monk_config.h"

#include <nlohmann/json.hpp>

#include "engine/resources.h"
#include "frame/debug/debuger.h"
#include "tables/asset_names.h"

const std::vector<std::string>& MonkConfig::spines() {
  static const std::vector<std::string> paths = [] {
    std::vector<std::string> list;
    const nlohmann::json* file = engine::Resources::LoadJson(asset_names::kMonkConfig);
    if (!file || !file->contains("spines") || !(*file)["spines"].is_array()) {
      Debuger::LogError("MonkConfig: no figure list at Config/MonkConfig");
      return list;
    }
    // An entry that is no text becomes an empty path instead of being dropped, so later entries
    // keep their place: id 3 is index 2.
    for (const auto& path : (*file)["spines"]) list.push_back(path.is_string() ? path.get<std::string>() : "");
    return list;
  }();
  return paths;
}

const nlohmann::json* MonkConfig::Get(int id) {
  const auto& list = spines();
  if (id < 1 || id > static_cast<int>(list.size())) {
    Debuger::LogError("MonkConfig: no figure for monk " + std::to_string(id));
    return nullptr;
  }
  return engine::Resources::LoadJson(list[static_cast<size_t>(id - 1)]);
}
