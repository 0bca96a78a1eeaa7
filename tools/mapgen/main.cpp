// mapgen --layout tools/mapgen/layout.json --style-kit assets/StyleKit --out assets/Scenes/GameScene.json
// Writes the game scene from the layout and the design tables (see README.md beside it).
// Exit 1, naming each fault, when the layout does not fit the tables or the game's names.
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "tools/mapgen/drawings.h"
#include "tools/mapgen/game_scene.h"

int main(int argc, char** argv) {
  std::string layoutPath, styleKit, out;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--layout") layoutPath = argv[i + 1];
    if (flag == "--style-kit") styleKit = argv[i + 1];
    if (flag == "--out") out = argv[i + 1];
  }
  if (layoutPath.empty() || styleKit.empty() || out.empty()) {
    std::cerr << "usage: mapgen --layout LAYOUT.json --style-kit STYLEKIT_FOLDER --out SCENE.json\n";
    return 2;
  }
  std::ifstream in(layoutPath);
  const nlohmann::ordered_json layout = nlohmann::ordered_json::parse(in, nullptr, false);
  if (layout.is_discarded()) {
    std::cerr << layoutPath << ": not valid JSON\n";
    return 1;
  }
  std::vector<std::string> faults;
  const mapgen::Drawings drawings = mapgen::Drawings::Read(styleKit, faults);
  mapgen::SceneResult result = mapgen::BuildGameScene(layout, drawings);
  faults.insert(faults.end(), result.faults.begin(), result.faults.end());
  for (const std::string& fault : faults) std::cerr << layoutPath << ": " << fault << "\n";
  if (!faults.empty()) return 1;
  std::ofstream(out, std::ios::binary) << mapgen::SceneText(result.scene);
  if (!result.undrawn.empty())
    std::cerr << result.undrawn.size() << " sprites are not drawn yet and are left out (first: " << result.undrawn[0] << ")\n";
  return 0;
}
