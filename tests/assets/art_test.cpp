// The pictures the design tables name are drawn art: every equipment level's look (a
// slot's model in its room) and shop icon is a rasterised drawing of its atlas, every
// level of a slot stands on the same footprint, and two levels of a slot look different
// at a glance: they differ in a good share of their pixels. The items, unlock steps,
// story events and monks the screens show have their pictures drawn too.
#include <png.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "tables/asset_names.h"
#include "tables/equipment_template.h"
#include "tables/item_template.h"
#include "tables/main_template.h"
#include "tables/monk_template.h"
#include "tables/room_template.h"

namespace {

namespace fs = std::filesystem;

const fs::path kBuilt = fs::path(BUILT_ASSETS);

// A level must differ from the one before it in at least this share of the pixels
// either of them covers, in its look and in its icon.
constexpr double kLeastChange = 0.15;

struct Entry {
  nlohmann::json json;
  bool drawn = false;  // listed with an image that the build made
};

std::map<std::string, Entry> Atlas(std::string_view name) {
  std::ifstream in(kBuilt / "UI/Atlas" / (std::string(name) + ".json"));
  std::map<std::string, Entry> entries;
  if (!in) return entries;
  const nlohmann::json atlas = nlohmann::json::parse(in);
  for (const auto& sprite : atlas["sprites"]) {
    Entry entry{sprite};
    entry.drawn = sprite.contains("file") && fs::exists(kBuilt / sprite["file"].get<std::string>());
    entries[sprite["name"].get<std::string>()] = entry;
  }
  return entries;
}

struct Image {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
};

Image Read(const fs::path& file) {
  Image image;
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, file.c_str())) return image;
  png.format = PNG_FORMAT_RGBA;
  image.rgba.resize(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) return {};
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  return image;
}

// The share of the pixels covered by either picture in which they differ plainly: one
// shows something where the other does not, or a colour channel differs by more than 24 of 255.
double ChangedShare(const Image& a, const Image& b) {
  if (a.width != b.width || a.height != b.height || a.rgba.empty()) return 0;
  size_t covered = 0, changed = 0;
  for (size_t i = 0; i < a.rgba.size(); i += 4) {
    const int alphaA = a.rgba[i + 3], alphaB = b.rgba[i + 3];
    if (alphaA < 32 && alphaB < 32) continue;
    ++covered;
    int difference = std::abs(alphaA - alphaB);
    for (int c = 0; c < 3; ++c) difference = std::max(difference, std::abs(a.rgba[i + c] - b.rgba[i + c]));
    if (difference > 24) ++changed;
  }
  return covered ? static_cast<double>(changed) / static_cast<double>(covered) : 0;
}

// A row's key is room x 10000 + slot x 100 + level.
int Level(const EquipmentTemplate& row) { return std::stoi(std::string(row.key)) % 100; }
std::string Slot(const EquipmentTemplate& row) { return std::string(row.key.substr(0, row.key.size() - 2)); }
std::string Family(std::string_view sprite) { return std::string(sprite.substr(0, sprite.rfind('_'))); }

}  // namespace

TEST(EquipmentArt, EveryLookAndIconTheTableNamesIsDrawnInItsAtlas) {
  const auto looks = Atlas(asset_names::kEquipAtlas);
  const auto icons = Atlas(asset_names::kIconAtlas);
  ASSERT_FALSE(looks.empty()) << "the build wrote no " << asset_names::kEquipAtlas << " atlas";
  ASSERT_FALSE(icons.empty()) << "the build wrote no " << asset_names::kIconAtlas << " atlas";
  for (const EquipmentTemplate* row : EquipmentTemplate::Dic()) {
    const auto look = looks.find(std::string(row->spritename));
    EXPECT_TRUE(look != looks.end() && look->second.drawn) << row->key << ": no drawn look " << row->spritename;
    const auto icon = icons.find(std::string(row->iconname));
    ASSERT_TRUE(icon != icons.end() && icon->second.drawn) << row->key << ": no drawn icon " << row->iconname;
    EXPECT_EQ(icon->second.json["size"], nlohmann::json::array({120, 120})) << row->iconname;
  }
}

// Every row's picture in a table whose pictures are in the Icon atlas: "what key" -> name.
template <class Row, class Picture>
void Pictures(std::map<std::string, std::string>& out, const char* what, Picture picture) {
  for (const Row* row : Row::Dic()) out[std::string(what) + " " + std::string(row->key)] = std::string(picture(*row));
}

TEST(IconArt, EveryItemStepEventAndMonkPictureIsDrawnInTheIconAtlas) {
  const auto icons = Atlas(asset_names::kIconAtlas);
  ASSERT_FALSE(icons.empty()) << "the build wrote no " << asset_names::kIconAtlas << " atlas";
  std::map<std::string, std::string> pictures;
  Pictures<ItemTemplate>(pictures, "item", [](const ItemTemplate& r) { return r.icon; });
  Pictures<RoomTemplate>(pictures, "unlock step", [](const RoomTemplate& r) { return r.iconName; });
  Pictures<MainTemplate>(pictures, "story event", [](const MainTemplate& r) { return r.bg; });
  Pictures<MonkTemplate>(pictures, "monk", [](const MonkTemplate& r) { return r.icon; });
  ASSERT_GT(pictures.size(), 100u);
  for (const auto& [row, name] : pictures) {
    const auto icon = icons.find(name);
    EXPECT_TRUE(icon != icons.end() && icon->second.drawn) << row << ": no drawn picture " << name;
  }
}

TEST(EquipmentArt, EveryLevelOfALookStandsOnTheSameFootprint) {
  const auto looks = Atlas(asset_names::kEquipAtlas);
  std::map<std::string, nlohmann::json> first;
  for (const EquipmentTemplate* row : EquipmentTemplate::Dic()) {
    const auto look = looks.find(std::string(row->spritename));
    if (look == looks.end()) continue;  // the test above names it
    const nlohmann::json& entry = look->second.json;
    const nlohmann::json footing = {entry["size"], entry.value("pivot", nlohmann::json()),
                                    entry.value("pixelsPerUnit", nlohmann::json())};
    const auto [known, added] = first.emplace(Family(row->spritename), footing);
    EXPECT_EQ(known->second, footing) << row->spritename << " stands differently from the other levels of "
                                      << known->first;
    EXPECT_FALSE(entry.value("pixelsPerUnit", nlohmann::json()).is_null()) << row->spritename;
  }
}

TEST(EquipmentArt, EachLevelOfASlotLooksPlainlyDifferentFromTheLevelBefore) {
  const auto looks = Atlas(asset_names::kEquipAtlas);
  const auto icons = Atlas(asset_names::kIconAtlas);
  std::map<std::string, const EquipmentTemplate*> before;  // slot -> its previous level's row
  int steps = 0, compared = 0;
  for (const EquipmentTemplate* row : EquipmentTemplate::Dic()) {
    const std::string slot = Slot(*row);
    const EquipmentTemplate* last = before.contains(slot) ? before[slot] : nullptr;
    before[slot] = row;
    if (last == nullptr || Level(*row) != Level(*last) + 1) continue;
    ++steps;
    for (const auto& [atlas, name, earlier] :
         {std::tuple{&looks, row->spritename, last->spritename}, std::tuple{&icons, row->iconname, last->iconname}}) {
      const auto now = atlas->find(std::string(name)), then = atlas->find(std::string(earlier));
      if (now == atlas->end() || then == atlas->end() || !now->second.drawn || !then->second.drawn) continue;
      const double share = ChangedShare(Read(kBuilt / now->second.json["file"].get<std::string>()),
                                        Read(kBuilt / then->second.json["file"].get<std::string>()));
      EXPECT_GE(share, kLeastChange) << name << " differs from " << earlier << " in only " << share * 100
                                     << " % of its pixels";
      ++compared;
    }
  }
  EXPECT_GT(steps, 0);
  EXPECT_EQ(compared, 2 * steps) << "levels whose look or icon is not drawn were not compared";
}
