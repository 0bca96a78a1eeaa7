// The platform services' calls into the frame.
#include <optional>

#include "frame/gate/game_gate.h"
#include "frame/register_types.h"
#include "frame/save/user_data_manager.h"
#include "frame/settings/ab_test.h"
#include "frame/settings/setting_asset.h"
#include "platform/platform_hooks.h"

// Each hook stores a callable that reads the frame's state when the platform calls it, so
// registering needs no loaded save or settings.
void RegisterFrameHooks() {
  PlatformHooks::GameLanguage.Set([] { return std::optional(CurrentSettingAsset().Language); });
  // An empty result tells the caller that the game is not loaded yet, as distinct from a loaded
  // save with 0 stars.
  PlatformHooks::LoadedStars.Set([]() -> std::optional<int> {
    if (!GameGate::isLoad) return std::nullopt;
    return UserDataManager::instance().Star();
  });
  PlatformHooks::AbTestInstallInit.Set(&AbTest::InstallInit);
  PlatformHooks::AbTestLoginInit.Set(&AbTest::LoginInit);
  PlatformHooks::ConfVersion.Set(&AbTest::ReportedConfVersion);
  PlatformHooks::RewardedVideoEarned.Set([] {
    UserDataManager& store = UserDataManager::instance();
    store.SetCondition_rewardAd_num(store.Condition_rewardAd_num() + 1);
  });
  // Pending means that the store has no record yet, hence the negation.
  PlatformHooks::SaveRecordPending.Set([] { return !UserDataManager::instance().HasRecord(); });
}
