/*
 * Tests the parts of Common that reach the native library, the stored preferences and the prefab
 * resources. Questions to the platform are answered by scripted replies, and requests are checked
 * by looking through the calls the library recorded. The language is set on the shared settings,
 * which the fixture resets between tests.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/ui/register_ui_types.h"
#include "engine/ui/text.h"
#include "frame/common/common.h"
#include "tests/frame/common/common_fixture.h"

namespace {

TEST_F(CommonTest, RatingPromptShowsOncePerInstallAcrossARestart) {
  TempDir data;
  ASSERT_TRUE(engine::Prefs::Open(data.path()));
  EXPECT_TRUE(Common::ShowFirstTimeRate());
  EXPECT_FALSE(Common::ShowFirstTimeRate());
  // Closing and reopening the same folder means the second refusal has to come from what was
  // stored there.
  engine::Prefs::Close();

  QZNative::ResetInstance();  // a new process over the same store
  ASSERT_TRUE(engine::Prefs::Open(data.path()));
  EXPECT_FALSE(Common::ShowFirstTimeRate());
  engine::Prefs::Close();

  int prompts = 0;
  // The library stays installed across the pretended restart, so its call list covers both halves;
  // one prompt in total is allowed.
  for (const auto& call : native->calls()) prompts += call.action == 124;
  EXPECT_EQ(prompts, 1);
}

TEST_F(CommonTest, RatingPromptCarriesTheRatingTextAndTheStorePage) {
  CurrentSettingAsset().Language = engine::SystemLanguage::ChineseSimplified;
  Common::ShowFirstTimeRate();
  // Stops the test before back() would be called on an empty list.
  ASSERT_FALSE(native->calls().empty());
  const auto& call = native->calls().back();
  EXPECT_EQ(call.action, 124);
  EXPECT_NE(call.param.find(Common::StorePageUrl()), std::string::npos);
  EXPECT_EQ(engine::Prefs::GetInt("first_rate_show"), 1);
}

TEST_F(CommonTest, NotificationPermissionIsAskedOnce) {
  // The result tells whether this call did the asking.
  EXPECT_TRUE(Common::RegisterNotification());
  EXPECT_FALSE(Common::RegisterNotification());
  int asks = 0;
  for (const auto& call : native->calls()) asks += call.action == 123;
  EXPECT_EQ(asks, 1);
}

TEST_F(CommonTest, BridgeQueries) {
  native->SetAnswer(7050, "1");
  EXPECT_TRUE(Common::IsMaxSDKInitialized());
  native->SetAnswer(126, "AUDIT");
  EXPECT_TRUE(Common::IsAuditPackage());
  // A new answer takes effect at the next query, so the first reply must not be cached.
  native->SetAnswer(126, "GOOGLE_PLAY");
  EXPECT_FALSE(Common::IsAuditPackage());

  // Bottom is the position reported before a banner was shown; after that it follows the last
  // ShowBanner.
  EXPECT_EQ(Common::GetAdsLastPos(), Common::AdsPosition::Bottom);
  Common::ShowBanner(Common::AdsPosition::Top);
  EXPECT_EQ(Common::GetAdsLastPos(), Common::AdsPosition::Top);
}

TEST_F(CommonTest, ReminderTextsFallBackToEnglish) {
  CurrentSettingAsset().Language = engine::SystemLanguage::ChineseTraditional;
  // Traditional Chinese has no text of its own for this key and gets the English one, while
  // Chinese below gets its own. A key without a row gives an empty text rather than an error.
  const std::string english = Common::GetString("thirdday");
  EXPECT_EQ(english, "Hey mate!😄 Come have some fun now!😄");
  CurrentSettingAsset().Language = engine::SystemLanguage::Chinese;
  EXPECT_EQ(Common::GetString("thirdday"), "朋友😄，来游戏中获得乐趣吧！😄");
  EXPECT_EQ(Common::GetString("noSuchDay"), "");
}

TEST_F(CommonTest, DumpRewritesTheTextsNamedWithAnAt) {
  // The prefab names its components by type, so the UI types have to be registered before it is
  // instantiated.
  engine::RegisterUiTypes();
  std::filesystem::create_directories(root.path() / "Prefabs");
  std::ofstream(root.path() / "Prefabs" / "Dump.json") << nlohmann::json{
      {"name", "Dump"},
      {"children",
       {{{"name", "@thirdday"}, {"active", false}, {"components", {{{"type", "Text"}, {"text", "x"}}}}},
        {{"name", "Plain"}, {"components", {{{"type", "Text"}, {"text", "kept"}}}}}}}};
  // The rewriting reaches the "@" child although it is inactive: its text changes from "x" to the
  // looked-up value. The child without "@" keeps its text.
  engine::GameObject* copy = Common::InstantiateDump("Prefabs/Dump", nullptr);
  ASSERT_NE(copy, nullptr);
  // The whole name, "@" included, is the key: the shipped table has no such row.
  EXPECT_EQ(copy->Find("@thirdday")->GetComponent<engine::Text>()->text(), "");
  EXPECT_EQ(copy->Find("Plain")->GetComponent<engine::Text>()->text(), "kept");
  // A missing prefab gives null and, as the next check shows, logs no error.
  EXPECT_EQ(Common::InstantiateDump("Prefabs/Missing", nullptr), nullptr);
  EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
