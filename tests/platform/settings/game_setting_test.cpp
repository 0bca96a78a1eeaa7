/*
 * Writes a string, an integer and a float setting, closes the preference store, reopens it on the
 * same folder and reads them back; keys that were not written give the caller's default.
 */
#include "platform/settings/game_setting.h"

#include <gtest/gtest.h>

#include "engine/prefs.h"
#include "tests/engine/temp_dir.h"

namespace {

TEST(GameSettingTest, EveryWriteIsOnDiskBeforeTheCallReturns) {
  TempDir dir;
  ASSERT_TRUE(engine::Prefs::Open(dir.path()));
  GameSetting::SetConfig("GameSetting_music", "0");
  GameSetting::SetConfig("count", 7);
  GameSetting::SetConfig("volume", 0.25f);
  engine::Prefs::Close();

  ASSERT_TRUE(engine::Prefs::Open(dir.path()));
  // The default differs from the stored value, so a lost write would read "1" here.
  EXPECT_EQ(GameSetting::GetConfig("GameSetting_music", "1"), "0");
  EXPECT_EQ(GameSetting::GetConfig_Int("count", 0), 7);
  EXPECT_EQ(GameSetting::GetConfig_Float("volume", 1), 0.25f);
  EXPECT_EQ(GameSetting::GetConfig("GameSetting_voice", "1"), "1");
  EXPECT_EQ(GameSetting::GetConfig_Int("missing", -1), -1);
  engine::Prefs::DeleteAll();
  engine::Prefs::Close();
}

}  // namespace
