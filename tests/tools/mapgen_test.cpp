// The scene generator: the shipped game scene is what it writes from the shipped layout,
// a layout that does not fit the tables or the game's names is refused with its faults,
// and drawings the style kit lacks are left out rather than drawn as placeholders.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "tools/mapgen/drawings.h"
#include "tools/mapgen/game_scene.h"

namespace {

using json = nlohmann::ordered_json;
const std::filesystem::path kSource = TEMPLE_SOURCE_DIR;

// Each call parses the file again, so a test may spoil its copy without touching another's. The
// ordered JSON type keeps object keys in the order the file has them.
json ShippedLayout() {
  std::ifstream in(kSource / "tools/mapgen/layout.json");
  return json::parse(in);
}

// The bytes come back unchanged, since the scene is compared to the last space and line end. A
// file that cannot be opened reads as an empty text, which then fails the comparison.
std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every sprite reference in the scene.
void Sprites(const json& node, std::vector<std::string>& out) {
  // The farm's crop renderers are left empty: the farm gives them their crop's sprite.
  if (node.is_object() && node.value("type", "") == "SpriteRenderer" && node.contains("sprite")) out.push_back(node["sprite"]);
  // This walks objects and arrays alike, a parent before its children, so `out` lists the sprites
  // in the order the scene holds them.
  if (node.is_structured())
    for (const json& child : node) Sprites(child, out);
}

TEST(MapGenerator, TheShippedSceneIsWhatTheLayoutWrites) {
  std::vector<std::string> faults;
  const mapgen::Drawings drawings = mapgen::Drawings::Read(kSource / "assets/StyleKit", faults);
  // Drawings read with faults would change what is written, so the test stops here rather than
  // report a stale scene.
  ASSERT_TRUE(faults.empty());
  const mapgen::SceneResult result = mapgen::BuildGameScene(ShippedLayout(), drawings);
  ASSERT_THAT(result.faults, testing::IsEmpty());
  EXPECT_EQ(mapgen::SceneText(result.scene), Read(kSource / "assets/Scenes/GameScene.json"))
      << "assets/Scenes/GameScene.json is stale: run build/<preset>/host-tools/mapgen --layout tools/mapgen/layout.json "
         "--style-kit assets/StyleKit --out assets/Scenes/GameScene.json";
}

TEST(MapGenerator, OnlyDrawnSpritesAreWritten) {
  const mapgen::SceneResult none = mapgen::BuildGameScene(ShippedLayout(), mapgen::Drawings::Of({}));
  std::vector<std::string> written;
  Sprites(none.scene, written);
  EXPECT_TRUE(written.empty());
  // The lower bound also shows that the generator did walk the layout: an empty scene would pass
  // the check above just as well.
  EXPECT_GT(none.undrawn.size(), 400u) << "the map, the room shells and every level's look";

  const mapgen::SceneResult one =
      mapgen::BuildGameScene(ShippedLayout(), mapgen::Drawings::Of({"Map:map_gate", "Equip:room1_kings_3"}));
  // `written` is used again without clearing, as the check above expects it to be empty. The
  // comparison below then fixes the order and catches a sprite written twice.
  Sprites(one.scene, written);
  EXPECT_EQ(written, (std::vector<std::string>{"Map:map_gate", "Equip:room1_kings_3"}));
}

TEST(MapGenerator, ALayoutThatDoesNotFitIsRefusedWithItsFaults) {
  // Areas and rooms are erased by index, from 0, while the messages count from 1: erasing area 8
  // leaves out step 9, and erasing room 12 leaves out room 13.
  struct Case {
    // This is a whole message, not a part of one, because Contains compares entire elements.
    const char* fault;
    std::function<void(json&)> spoil;
  } cases[] = {
      {"the layout has no area for unlock step 9",
       [](json& l) { l["map"]["areas"].erase(8); }},
      {"area of step 1: no tap layer \"hall\"", [](json& l) { l["map"]["areas"][0]["tap"] = "hall"; }},
      {"area of step 11: \"zushi\" is not a name a tap acts on", [](json& l) { l["map"]["areas"][10]["named"] = "zushi"; }},
      {"a cover at index 22: covers stand at 23 and 24", [](json& l) { l["map"]["covers"][0]["index"] = 22; }},
      {"no path from the temple door to room 13", [](json& l) { l["map"]["doorToRoom"].erase("13"); }},
      {"a path to room 4, which visitors do not visit", [](json& l) { l["map"]["doorToRoom"]["4"] = json::array(); }},
      {"room 1 slot 15 has no place in the layout", [](json& l) { l["rooms"][0]["slots"].erase("15"); }},
      {"room 1 has no slot 16 in the tables", [](json& l) { l["rooms"][0]["slots"]["16"] = {{"at", {0, 0}}}; }},
      {"the layout has no view of room 13", [](json& l) { l["rooms"].erase(12); }},
      {"the map needs 10 story spots", [](json& l) { l["map"]["storySpots"].erase(0); }},
      {"street door: not a point [x, y]", [](json& l) { l["map"]["street"]["door"] = "gate"; }},
  };
  for (const Case& c : cases) {
    // Every case starts from a fresh layout, so the damage of one never reaches the next.
    json layout = ShippedLayout();
    c.spoil(layout);
    // Other faults may stand beside the expected one, as one change can upset several checks.
    EXPECT_THAT(mapgen::BuildGameScene(layout, mapgen::Drawings::Of({})).faults, testing::Contains(c.fault)) << c.fault;
  }
}

}  // namespace
