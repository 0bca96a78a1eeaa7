// What the frame answers the platform services through their hooks.
#include <gtest/gtest.h>

#include <optional>

#include "frame/gate/game_gate.h"
#include "frame/register_types.h"
#include "frame/save/user_data_manager.h"
#include "frame/settings/setting_asset.h"
#include "platform/platform_hooks.h"

namespace {

// Each test starts with a fresh user record, while the load flag and the language are shared state
// that TearDown sets back for later tests.
class FramePlatformHooks : public testing::Test {
 protected:
  void SetUp() override {
    RegisterFrameHooks();
    UserDataManager::instance().SetMyUserData(UserData{});
  }
  void TearDown() override {
    GameGate::isLoad = false;
    CurrentSettingAsset().Language = engine::SystemLanguage::English;
  }
};

TEST_F(FramePlatformHooks, TheStarsCountOnlyOnceTheGameSceneIsSetUp) {
  UserDataManager::instance().MyUserData().star = 12;
  GameGate::isLoad = false;
  // An empty answer, not 0, lets the caller tell a game that isn't set up from a player without
  // stars.
  EXPECT_EQ(PlatformHooks::LoadedStars(), std::nullopt);
  GameGate::isLoad = true;
  EXPECT_EQ(PlatformHooks::LoadedStars(), 12);
}

TEST_F(FramePlatformHooks, TheGameRunsInTheSettingsLanguage) {
  // Changed after the hooks were registered, so the hook has to read the setting at each call.
  CurrentSettingAsset().Language = engine::SystemLanguage::Thai;
  EXPECT_EQ(PlatformHooks::GameLanguage(), engine::SystemLanguage::Thai);
}

TEST_F(FramePlatformHooks, AnEarnedVideoIsCountedInTheRecord) {
  PlatformHooks::RewardedVideoEarned();
  PlatformHooks::RewardedVideoEarned();
  EXPECT_EQ(UserDataManager::instance().Condition_rewardAd_num(), 2);
}

}  // namespace
