// The shipped kit keeps to its guide: every colour a drawing paints is in the guide's
// palette, and every drawing the atlases list was rasterised at its size.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "tools/atlasgen/atlas_manifest.h"

namespace {

namespace fs = std::filesystem;

const fs::path kKit = fs::path(TEMPLE_SOURCE_DIR) / "assets/StyleKit";

// A missing file reads as an empty text. For the guide that means an empty palette, which the size
// check in the palette test catches.
std::string Text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The cast to unsigned char matters: toupper is undefined for negative values, which a plain char
// can hold for bytes outside ASCII.
std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

// The hex colours of the guide's palette table: "| name | `#RRGGBB` | role |".
std::set<std::string> Palette() {
  // The pattern wants a lower-case name and exactly six hex digits in backticks, so the table's
  // heading and ruler lines do not match. A row "| ink | `#1a2b3c` | text |" gives "#1A2B3C".
  static const std::regex kRow(R"(^\| [a-z_]+ \| `(#[0-9A-Fa-f]{6})` \|)");
  std::set<std::string> colours;
  std::istringstream guide(Text(kKit / "README.md"));
  for (std::string line; std::getline(guide, line);)
    if (std::smatch m; std::regex_search(line, m, kRow)) colours.insert(Upper(m[1].str()));
  return colours;
}

std::vector<fs::path> Drawings() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(kKit))
    if (entry.path().extension() == ".svg") files.push_back(entry.path());
  // Directory order is unspecified; sorting makes failures appear in the same order on every
  // machine.
  std::sort(files.begin(), files.end());
  return files;
}

TEST(StyleKit, EveryDrawingPaintsOnlyThePaletteOfTheGuide) {
  const std::set<std::string> palette = Palette();
  // With too few colours nearly every drawing would fail for the wrong reason, so the test ends
  // here instead.
  ASSERT_GE(palette.size(), 20u) << "the guide's palette table was not found";
  // Colours written any way SVG allows, so none slips past as a name or a short form.
  static const std::regex kColour(R"re((fill|stroke|stop-color|flood-color|color)\s*[=:]\s*"?\s*([^";)]+))re");
  for (const fs::path& file : Drawings()) {
    // The text needs a name of its own, because the regex iterator below keeps pointing into it.
    const std::string svg = Text(file);
    // Group 2 is the value up to a quote, a semicolon or a closing bracket. Both fill="#1a2b3c"
    // and style="fill:#1a2b3c" give "#1a2b3c".
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), kColour); it != std::sregex_iterator(); ++it) {
      const std::string value = (*it)[2].str();
      // "none" paints nothing, and a url( only refers to a paint defined elsewhere; a gradient's
      // own stop-color values are matched by themselves.
      if (value == "none" || value.starts_with("url(")) continue;
      // The palette holds six-digit colours only, so "red" (as "RED") and "#fff" (as "#FFF") both
      // fail, even where the guide has the same colour written in full.
      EXPECT_TRUE(palette.contains(Upper(value)))
          << file.lexically_relative(kKit) << " paints " << value << ", which the guide's palette lacks";
    }
  }
}

TEST(StyleKit, EveryListedDrawingIsBuiltAtItsNativeSize) {
  for (const char* atlasName : {"Game", "Icon", "Figures", "Map", "Rooms", "Equip", "Board"}) {
    std::vector<atlasgen::Fault> faults;
    const auto sources = atlasgen::ReadManifest(kKit / atlasName / "atlas.json", faults);
    // These failures do not end the test, so all faults of a list are shown at once.
    for (const auto& fault : faults) ADD_FAILURE() << fault.message;
    std::ifstream built(fs::path(BUILT_ASSETS) / "UI/Atlas" / (std::string(atlasName) + ".json"));
    ASSERT_TRUE(built) << "the build wrote no " << atlasName << " atlas";
    std::map<std::string, nlohmann::json> entries;
    const nlohmann::json atlas = nlohmann::json::parse(built);
    for (const auto& entry : atlas["sprites"]) entries[entry["name"].get<std::string>()] = entry;
    for (const auto& source : sources) {
      // This has to stop the test: the lookup below would otherwise add a null entry for the
      // missing name and then fail on reading its size.
      ASSERT_TRUE(entries.contains(source.name)) << atlasName << ":" << source.name;
      const nlohmann::json& entry = entries[source.name];
      EXPECT_EQ(entry["size"], nlohmann::json::array({source.size.width, source.size.height})) << source.name;
      // AtlasJson writes no "file" for a pending sprite, so the key may only be read for drawn
      // ones.
      if (!source.pending) {
        EXPECT_TRUE(fs::exists(fs::path(BUILT_ASSETS) / entry["file"].get<std::string>())) << source.name;
      }
    }
  }
}

// Every image object in a template or scene file, wherever it is nested.
void CollectImages(const nlohmann::json& node, std::vector<nlohmann::json>& images) {
  if (node.is_object()) {
    if (node.value("type", "") == "Image") images.push_back(node);
    // The walk goes on below an image too, since images can hold further images among their
    // children.
    for (const auto& [key, value] : node.items()) CollectImages(value, images);
  } else if (node.is_array()) {
    for (const auto& value : node) CollectImages(value, images);
  }
}

// A sliced image whose sprite has no border would stretch its corners without a word.
TEST(StyleKit, EverySlicedImageOfTheShippedAndSheetLayoutsHasABorderToKeep) {
  std::vector<atlasgen::Fault> faults;
  std::map<std::string, bool> bordered;
  // The keys carry the "Game:" prefix so that they match the sprite references as scenes and
  // templates write them.
  for (const auto& sprite : atlasgen::ReadManifest(kKit / "Game/atlas.json", faults))
    bordered["Game:" + sprite.name] = sprite.border.has_value();
  ASSERT_TRUE(faults.empty());
  const fs::path root(TEMPLE_SOURCE_DIR);
  int sliced = 0;
  for (const fs::path& folder : {root / "assets", root / "tests/hosts/fixtures/assets/Scenes"})
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      // The kit's own JSON files are skipped; they list drawings and hold no layouts.
      if (entry.path().extension() != ".json" || entry.path().string().find("StyleKit/") != std::string::npos) continue;
      std::vector<nlohmann::json> images;
      // With exceptions off, broken JSON becomes a discarded value that is neither object nor
      // array, so such a file adds no images.
      CollectImages(nlohmann::json::parse(Text(entry.path()), nullptr, false), images);
      for (const auto& image : images) {
        const std::string sprite = image.value("sprite", "");
        if (image.value("imageType", "") != "Sliced" || !sprite.starts_with("Game:")) continue;
        ++sliced;
        // A name the Game atlas does not list gets a new false entry here, so a sliced image of an
        // unknown sprite fails as well.
        EXPECT_TRUE(bordered[sprite]) << entry.path().lexically_relative(root) << " slices " << sprite
                                      << ", which has no border in the Game atlas";
      }
    }
  // Without this count the test would pass if the folders or the key names changed and no image
  // was looked at.
  EXPECT_GT(sliced, 0);
}

}  // namespace
