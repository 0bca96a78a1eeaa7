// Every scene and template that ships, loaded as the game would load it, with every
// reference, sprite, atlas and figure name looked up; and every name the code asks for.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/asset_check.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/ui/sprite_atlas.h"
#include "hosts/game_boot.h"
#include "screens/frame/panel_manager.h"
#include "tables/asset_names.h"

namespace {

namespace fs = std::filesystem;

// Resource paths (no extension) of the JSON files under root/folder, in a fixed order.
std::vector<std::string> FilesIn(const fs::path& root, std::string_view folder) {
  // For root/Scenes/Map.json the entry is "Scenes/Map": relative to root, not to the folder, with
  // the extension dropped.
  std::vector<std::string> paths;
  std::error_code ec;
  // The error code overloads keep a missing or unreadable folder from throwing. The walk just
  // ends, so an absent folder gives an empty list.
  for (fs::recursive_directory_iterator it(root / folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".json")
      paths.push_back(fs::relative(it->path(), root).replace_extension().generic_string());
  // Directory order is unspecified, so sorting keeps the order of reported problems the same on
  // every machine.
  std::sort(paths.begin(), paths.end());
  return paths;
}

// What the asset check finds in a tree of assets laid out as the shipped one.
std::vector<std::string> CheckTree(const fs::path& root) {
  // The resource root and the sprite cache are shared by the whole process. Without the clearing,
  // atlases read from an earlier tree could answer for this one.
  engine::Resources::SetRoot(root);
  engine::Sprites::ClearCache();
  std::vector<std::string> problems;
  for (std::string_view folder : asset_names::kSceneFolders)
    for (const auto& scene : FilesIn(root, folder))
      for (auto& p : engine::AssetCheck::CheckScene(scene)) problems.push_back(std::move(p));
  for (std::string_view folder : asset_names::kTemplateFolders)
    for (const auto& tmpl : FilesIn(root, folder))
      for (auto& p : engine::AssetCheck::CheckTemplate(tmpl)) problems.push_back(std::move(p));
  return problems;
}

// Types are registered once for the suite, since the checks resolve components by name. Logging is
// silenced around each test, and problems are judged from the returned lists instead.
class AssetCheckTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { temple::RegisterGameTypes(); }
  void SetUp() override { engine::Log::SetOutputEnabled(false); }
  void TearDown() override {
    engine::Log::SetOutputEnabled(true);
    // CheckTree may have left the root on a fixture tree, so it is put back for whichever test
    // runs next.
    engine::Resources::SetRoot(TEMPLE_ASSETS_DIR);
  }
};

}  // namespace

TEST_F(AssetCheckTest, EveryShippedSceneAndTemplateLoadsWithEveryReferenceAndName) {
  // Without this, a wrong assets path would yield no files, hence no problems, and the next line
  // would pass having checked nothing.
  ASSERT_FALSE(FilesIn(TEMPLE_ASSETS_DIR, "Scenes").empty());
  EXPECT_THAT(CheckTree(TEMPLE_ASSETS_DIR), ::testing::IsEmpty());
}

TEST_F(AssetCheckTest, EveryNameTheCodeAsksForIsShipped) {
  engine::Resources::SetRoot(TEMPLE_ASSETS_DIR);
  std::vector<std::string> missing;
  // Gathers the loader's reason for each failure rather than stopping at the first, so one run
  // lists every missing name.
  auto need = [&](const std::string& resource) {
    std::string why;
    if (!engine::Resources::LoadJson(resource, &why)) missing.push_back(why);
  };
  for (std::string_view scene : asset_names::kScenes) need("Scenes/" + std::string(scene));
  for (const std::string& panel : PanelManager::ClassNames()) need(std::string(asset_names::kPanelTemplates) + panel);
  for (std::string_view atlas : asset_names::kAtlases) need("UI/Atlas/" + std::string(atlas));
  for (std::string_view data : asset_names::kDataFiles) need(std::string(data));
  for (std::string_view effect : asset_names::kEffectTemplates) need(std::string(effect));
  // A config that fails to load is already reported through kDataFiles, so null is skipped here. A
  // config without "spines" adds no figures.
  if (const nlohmann::json* monks = engine::Resources::LoadJson(asset_names::kMonkConfig))
    for (const auto& figure : monks->value("spines", nlohmann::json::array())) need(figure.get<std::string>());
  EXPECT_THAT(missing, ::testing::IsEmpty());
}

TEST_F(AssetCheckTest, ABrokenAssetFailsNamingItsFileObjectAndKey) {
  struct Case {
    const char* tree;
    const char* problem;
  } cases[] = {
      {"misspelled", "Scenes/Map.json: Canvas/Badge: Image \"colour\": unknown key"},
      {"dangling", "Scenes/Map.json: Canvas/Tab: Toggle \"group\": \"../Tab5\" finds no object"},
      {"broken", "UI/Prefab/UIBroken.json:3:63: syntax error while parsing value - unexpected ']'"},
      {"unnamed", "Prefabs/Coin.json: Coin: Image \"sprite\": \"Game:coin_gold\": no such sprite (not in UI/Atlas/Game)"},
  };
  // ElementsAre with a single matcher demands exactly one problem per tree, so a second, spurious
  // report fails as surely as a missed one. HasSubstr leaves room for text around the expected
  // part.
  for (const Case& c : cases)
    EXPECT_THAT(CheckTree(fs::path(ASSET_FIXTURES) / c.tree), ::testing::ElementsAre(::testing::HasSubstr(c.problem)))
        << c.tree;
}
