#pragma once
// The temple's game scene, written from the layout file and the design tables: the map
// (ground, walls, the restored building of every unlock step over its lot, the mist
// covers, the street's and the paths' markers, the story spots), the thirteen room views
// with their equipment looks and markers, the map camera and the room cameras, and the
// components that tie them together. Drawings the style kit has not drawn yet are left
// out, so nothing draws a placeholder. The object names it writes are the scene's naming
// scheme (tools/mapgen/README.md).
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/mapgen/drawings.h"

namespace mapgen {

struct SceneResult {
  nlohmann::ordered_json scene;
  std::vector<std::string> faults;    // the layout does not fit the tables or the game's names
  std::vector<std::string> undrawn;   // sprites named by the layout that the kit lacks yet
};

SceneResult BuildGameScene(const nlohmann::ordered_json& layout, const Drawings& drawings);

// The scene as the file keeps it: keys in the order they were written, small objects and
// lists on one line each, so a change of the layout shows as a change of a few lines.
std::string SceneText(const nlohmann::ordered_json& scene);

}  // namespace mapgen
