/*
 * Tests how the settings asset is found, overlaid and read, and what addresses and texts it
 * derives from its fields. The reader tests write JSON files into a temporary resource root and go
 * through the static reader, which keeps the loaded asset for later calls, so each starts by
 * unloading it. The remaining tests work on SettingAsset objects of their own and need no files
 * except for the resource root's path.
 */
#include "frame/settings_asset/setting_asset.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/resources.h"
#include "frame/settings_asset/setting_reader.h"
#include "tests/engine/temp_dir.h"
#include "tests/frame/support/log_capture.h"

namespace {

using Settings = IScriptableObjectReader<SettingReader, SettingAsset>;

// Gives each test an empty resource root and an unloaded reader. The temporary folder is a member,
// so it still exists while TearDown unloads the asset and puts the previous root back.
class SettingReaderTest : public testing::Test {
 protected:
  void SetUp() override {
    previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(dir.path());
    engine::Resources::ClearCache();
    // The reader is static and would otherwise hand out the asset loaded by an earlier test,
    // whatever files this one writes.
    Settings::Unload();
  }
  void TearDown() override {
    Settings::Unload();
    engine::Resources::ClearCache();
    engine::Resources::SetRoot(previousRoot);
  }
  void Write(const std::string& relative, const std::string& text) {
    // The relative path may contain a folder, such as StreamingAssets, which has to exist before
    // the stream can create the file.
    std::filesystem::create_directories((dir.path() / relative).parent_path());
    std::ofstream(dir.path() / relative) << text;
  }

  TempDir dir;
  std::filesystem::path previousRoot;
  LogCapture log;
};

TEST_F(SettingReaderTest, SubGameAssetComesFirstAndIsKeptForTheProcess) {
  Write("SubGameSettingAsset.json", R"({"GameName": "sub"})");
  Write("SettingAsset.json", R"({"GameName": "main"})");
  SettingAsset* first = Settings::ScriptableObject();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GameName, "sub");
  // Changing the returned object and reading the change back shows that later accesses share this
  // instance and do not read the file again.
  first->Language = engine::SystemLanguage::Thai;
  EXPECT_EQ(Settings::ScriptableObject(), first);
  EXPECT_EQ(Settings::ScriptableObject()->Language, engine::SystemLanguage::Thai);
}

TEST_F(SettingReaderTest, MainAssetAloneLoadsWithoutALogLine) {
  Write("SettingAsset.json", R"({"GameName": "main"})");
  ASSERT_NE(Settings::ScriptableObject(), nullptr);
  EXPECT_EQ(Settings::ScriptableObject()->GameName, "main");
  EXPECT_TRUE(log.lines().empty());
}

// A failed load is not remembered: two accesses give two identical errors, so a caller that polls
// a missing asset fills the log. The message names the main asset, not the sub-game one.
TEST_F(SettingReaderTest, NeitherAssetLogsAtEveryAccess) {
  EXPECT_EQ(Settings::ScriptableObject(), nullptr);
  EXPECT_EQ(Settings::ScriptableObject(), nullptr);
  EXPECT_EQ(log.Errors(), (std::vector<std::string>(2, "Resources 资源目录中无法找到 配置文件 -> SettingAsset")));
}

TEST_F(SettingReaderTest, StreamingOverlayReplacesOnlyTheFieldsItNames) {
  Write("SettingAsset.json", R"({"GameName": "main", "IsStaging": true})");
  Write("StreamingAssets/settingasset.json", R"({"IsStaging": false, "RootFolder": "r"})");
  // The base asset is loaded first, so that the overlay has values to be applied over.
  Settings::ScriptableObject();
  Settings::ResetToStreamingAssetJson();
  const SettingAsset& asset = *Settings::ScriptableObject();
  // GameName is absent from the overlay and survives, while IsStaging goes from true to false and
  // RootFolder is added.
  EXPECT_EQ(asset.GameName, "main");
  EXPECT_FALSE(asset.IsStaging);
  EXPECT_EQ(asset.RootFolder, "r");
}

// A missing overlay file is an error in the log but does not unload or reset the asset already in
// memory.
TEST_F(SettingReaderTest, MissingOverlayLeavesTheAssetAndLogsThePath) {
  Write("SettingAsset.json", R"({"GameName": "main"})");
  Settings::ScriptableObject();
  Settings::ResetToStreamingAssetJson();
  EXPECT_EQ(Settings::ScriptableObject()->GameName, "main");
  EXPECT_EQ(log.Errors(),
            std::vector<std::string>{"File not exist at: " + (dir.path() / "StreamingAssets/settingasset.json").string()});
}

TEST_F(SettingReaderTest, ShippedAssetReadsCleanly) {
  // SetUp has just unloaded the reader, so changing the root here is enough to make the next
  // access read the shipped file in place of the empty temporary folder.
  engine::Resources::SetRoot(std::filesystem::path(TEMPLE_SOURCE_DIR) / "assets");
  const SettingAsset* asset = Settings::ScriptableObject();
  ASSERT_NE(asset, nullptr);
  EXPECT_EQ(asset->Language, engine::SystemLanguage::English);
  // An empty log also means that no field of the shipped file was rejected for its kind.
  EXPECT_TRUE(log.lines().empty());
}

TEST(SettingAssetTest, ValuesAreReadByNameOrNumberAndWrongOnesAreKeptOut) {
  LogCapture log;
  SettingAsset asset;
  // Enumerations are accepted as a name or a number, even mixed within one list: 6 becomes
  // LeftBottom. Text for a flag and a number for a string are refused one field at a time, so the
  // valid fields around them are still applied.
  asset.ApplyJson(nlohmann::json::parse(R"({
    "Language": "ChineseSimplified", "ResLoadFrom": 2, "DeployTarget": "InstantGame",
    "CommandPostions": ["RightTop", 6], "PromoteGames": [{"key": "k", "value": "v"}],
    "channels": [{"channelNameRemark": "web", "channelType": "WebHtml", "ads": ["a1"]}],
    "IsStaging": "yes", "GameName": 7, "code1": "approval" })"));
  EXPECT_EQ(asset.Language, engine::SystemLanguage::ChineseSimplified);
  EXPECT_EQ(asset.ResLoadFrom, SettingAsset::WebResLoadFrom::CDNServer);
  EXPECT_EQ(asset.DeployTarget, DeployTargetEnum::InstantGame);
  EXPECT_EQ(asset.CommandPostions, (std::vector<SettingAsset::CommandPosEnum>{
                                       SettingAsset::CommandPosEnum::RightTop, SettingAsset::CommandPosEnum::LeftBottom}));
  ASSERT_EQ(asset.PromoteGames.size(), 1u);
  EXPECT_EQ(asset.PromoteGames[0].value, "v");
  ASSERT_EQ(asset.channels.size(), 1u);
  EXPECT_EQ(asset.channels[0].channelType, DeployTargetEnum::WebHtml);
  EXPECT_EQ(asset.channels[0].ads, std::vector<std::string>{"a1"});
  EXPECT_EQ(asset.code1, "approval");
  // The wrong kinds keep their defaults.
  EXPECT_TRUE(asset.IsStaging);
  EXPECT_EQ(asset.GameName, "GameTemplate");
  // One error for each refused field: IsStaging and GameName.
  EXPECT_EQ(log.Errors().size(), 2u);
}

TEST(SettingAssetTest, BaseAddressByOrigin) {
  struct Case {
    SettingAsset::WebResLoadFrom from;
    DeployTargetEnum target;
    std::string root, build, expected;
  };
  // The usual address is base, root folder and build time, each followed by a slash. Empty parts
  // keep their slashes, hence the three in a row. The InstantGame target on the CDN uses its own
  // base and ignores both folder and build time, and an origin outside the enumeration falls back
  // to the local server.
  const Case cases[] = {
      {SettingAsset::WebResLoadFrom::CDNServer, DeployTargetEnum::Oppo, "games", "0401", "https://cdn/games/0401/"},
      {SettingAsset::WebResLoadFrom::CDNServer, DeployTargetEnum::Oppo, "", "", "https://cdn///"},
      {SettingAsset::WebResLoadFrom::CDNServer, DeployTargetEnum::InstantGame, "games", "0401", "https://ig/CUS%252F"},
      {SettingAsset::WebResLoadFrom::LocalServer, DeployTargetEnum::Oppo, "a", "b", "http://local/a/b/"},
      {static_cast<SettingAsset::WebResLoadFrom>(9), DeployTargetEnum::Oppo, "a", "b", "http://local/a/b/"},
  };
  for (const Case& c : cases) {
    // A new asset for each case keeps one row's fields from leaking into the next.
    SettingAsset asset;
    asset.CDNBaseUrl = "https://cdn";
    asset.LocalBaseUrl = "http://local";
    asset.InstantGameCDN = "https://ig";
    asset.ResLoadFrom = c.from;
    asset.DeployTarget = c.target;
    asset.RootFolder = c.root;
    asset.BuildTime = c.build;
    EXPECT_EQ(asset.GetBaseUrl(), c.expected);
  }
}

TEST(SettingAssetTest, StreamingAssetsAddressIsAFileAddressOfTheResources) {
  SettingAsset asset;
  asset.ResLoadFrom = SettingAsset::WebResLoadFrom::LocalStreamingAssets;
  EXPECT_EQ(asset.GetBaseUrl(), "file:///" + engine::Resources::Root().string() + "/");
  asset.DeployTarget = DeployTargetEnum::InstantGame;
  // For InstantGame the address steps out of the resource root into a neighbouring folder; the ..
  // is left in the text unresolved.
  EXPECT_EQ(asset.GetBaseUrl(), "file:///" + engine::Resources::Root().string() + "/../CustomCloudAssets/");
}

TEST(SettingAssetTest, PingHostByOrigin) {
  SettingAsset asset;
  asset.ResLoadFrom = SettingAsset::WebResLoadFrom::LocalStreamingAssets;
  EXPECT_EQ(asset.PingUrl(), SettingAsset::kLoopbackHost);
  asset.ResLoadFrom = SettingAsset::WebResLoadFrom::CDNServer;
  EXPECT_EQ(asset.PingUrl(), SettingAsset::kCdnHost);
  // Unlike the base address, which falls back to the local server for the unknown origin 9, the
  // ping host for this value is empty, so callers have to expect an empty string.
  asset.ResLoadFrom = static_cast<SettingAsset::WebResLoadFrom>(3);
  EXPECT_EQ(asset.PingUrl(), "");
}

TEST(SettingAssetTest, NoticeLinesAndChannelLookup) {
  LogCapture log;
  SettingAsset asset;
  asset.code1 = "1";
  asset.code2 = "2";
  asset.code3 = "3";
  asset.code4 = "4";
  asset.code5 = "5";
  asset.code6 = "6";
  // Six different digits reveal the order: the codes are not printed by number, and the line break
  // comes after the third.
  EXPECT_EQ(asset.GetCopyRightString(), "6 3 2\n1 4 5");

  // With no channels the lookup returns null and logs one error, so the result has to be checked
  // before use.
  EXPECT_EQ(asset.GetCurrent(), nullptr);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"No channel info set for current deploy target"});
  asset.DeployTarget = DeployTargetEnum::Vivo;
  // The first channel has another type and is passed over. Two match the target, and the earlier
  // one in the list, b, is returned.
  for (const auto& [remark, type] : {std::pair{"a", DeployTargetEnum::Oppo}, std::pair{"b", DeployTargetEnum::Vivo},
                                     std::pair{"c", DeployTargetEnum::Vivo}}) {
    H5ChannelAds channel;
    channel.channelNameRemark = remark;
    channel.channelType = type;
    asset.channels.push_back(channel);
  }
  ASSERT_NE(asset.GetCurrent(), nullptr);
  EXPECT_EQ(asset.GetCurrent()->channelNameRemark, "b");
}

}  // namespace
