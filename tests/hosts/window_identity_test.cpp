// The window shows the game's own title in the game's language (the one its text tables
// name it by) and the style kit's icon.
#include "hosts/desktop/window_identity.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/device.h"
#include "engine/resources.h"
#include "frame/localization/localization.h"
#include "frame/settings/setting_asset.h"

namespace {

TEST(WindowIdentity, TheTitleIsTheOneTheTablesNameTheGameByInEachLanguage) {
  const engine::SystemLanguage before = CurrentSettingAsset().Language;
  std::set<std::string> titles;
  for (const engine::SystemLanguage language :
       {engine::SystemLanguage::ChineseSimplified, engine::SystemLanguage::ChineseTraditional,
        engine::SystemLanguage::Japanese, engine::SystemLanguage::Thai, engine::SystemLanguage::Vietnamese}) {
    CurrentSettingAsset().Language = language;
    const std::string title = temple::desktop::GameTitle();
    // The rating request names the game in every table.
    EXPECT_NE(Localization::Get("8167").find(title), std::string::npos) << static_cast<int>(language) << ": " << title;
    titles.insert(title);
  }
  EXPECT_GE(titles.size(), 3u) << "the Chinese, the Traditional Chinese and the Thai titles at least differ";
  CurrentSettingAsset().Language = before;
}

TEST(WindowIdentity, TheIconIsDrawnInTheStyleKitAndBuilt) {
  EXPECT_TRUE(engine::Resources::Resolve("Window/window_icon", {".png"})) << "the build rasterises StyleKit/Window";
}

}  // namespace
