/*
 * Gathers the sprite names from each atlas folder of the style kit into one set, which the scene
 * builder consults before giving an object a renderer.
 */
#include "tools/mapgen/drawings.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace mapgen {

Drawings Drawings::Read(const std::filesystem::path& styleKit, std::vector<std::string>& faults) {
  std::set<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(styleKit, ec)) {
    const std::filesystem::path list = entry.path() / "atlas.json";
    if (!entry.is_directory() || !std::filesystem::exists(list)) continue;
    std::ifstream in(list);
    // Malformed JSON yields a discarded value instead of throwing, so the remaining lists are
    // still read.
    const nlohmann::json atlas = nlohmann::json::parse(in, nullptr, false);
    if (atlas.is_discarded() || !atlas.contains("sprites") || !atlas["sprites"].is_array()) {
      faults.push_back(list.string() + ": not an atlas list");
      continue;
    }
    // Folder "Map" and sprite "hut" give "Map:hut", the form Writer::Draw looks up.
    const std::string prefix = entry.path().filename().string() + ":";
    for (const auto& sprite : atlas["sprites"])
      if (sprite.is_object() && sprite.contains("name") && sprite["name"].is_string())
        names.insert(prefix + sprite["name"].get<std::string>());
  }
  // When the folder cannot be opened the loop never runs, and the set stays empty.
  if (ec) faults.push_back(styleKit.string() + ": cannot be read");
  return Drawings(std::move(names));
}

}  // namespace mapgen
