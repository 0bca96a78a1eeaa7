/*
 * Checks that the sub-game registry is filled from localgamestateinfo.json in the data folder, and
 * is empty when that file is missing or unusable. The registry is shared by the process and read
 * once, so a test has to write the file before its first access and call Forget before another
 * file can count.
 */
#include <gtest/gtest.h>

#include "content/registry/local_game_state_info.h"
#include "tests/content/content_folders.h"

namespace {

using Registry = ContentFolders;

TEST_F(Registry, ReadsTheSubGamesOnce) {
  Write(data() / "localgamestateinfo.json", R"({
    "mLocalGameStateInfo": {
      "zen_garden": {"iconInfo": {"filename": "zen.png"}, "adPic": [{"filename": "a.png", "subtype": "top"}]},
      "bell_tower": {}
    }
  })");
  const auto& registry = LocalGameStateInfo::Instance();
  // File order is kept; sorted names would put bell_tower first.
  EXPECT_EQ(registry.GetGameList(), (std::vector<std::string>{"zen_garden", "bell_tower"}));
  EXPECT_TRUE(registry.mLocalBannerInfoDic.empty());
  const auto* zen = registry.mLocalGameStateInfo.find("zen_garden");
  EXPECT_EQ(zen->iconInfo.filename, "zen.png");
  ASSERT_EQ(zen->adPic.size(), 1u);
  // The entry gives no type, so this is the default.
  EXPECT_EQ(zen->adPic[0].type, "image");
  EXPECT_EQ(zen->adPic[0].subtype, "top");

  Write(data() / "localgamestateinfo.json", R"({"mLocalGameStateInfo": {"other": {}}})");
  EXPECT_EQ(LocalGameStateInfo::Load().GetGameList().size(), 2u);  // the first content stays
}

TEST_F(Registry, AMissingOrBrokenFileGivesAnEmptyRegistry) {
  EXPECT_TRUE(LocalGameStateInfo::Instance().GetGameList().empty());
  // Drops the empty registry made by the line above. Otherwise the loop would see that one again
  // and its files would never be read.
  LocalGameStateInfo::Forget();
  for (const char* text : {"not json", R"({"mLocalGameStateInfo": []})", R"([])", ""}) {
    Write(data() / "localgamestateinfo.json", text);
    EXPECT_TRUE(LocalGameStateInfo::Load().GetGameList().empty()) << text;
    LocalGameStateInfo::Forget();
  }
}

}  // namespace
