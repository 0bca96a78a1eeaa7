#pragma once
// Rewarded videos as a test wants them: the desktop's stand-in player with a network, a
// marketing platform that records what it is told, ad scene ids 1001 to 1019 by video
// type, and the application's shell object that hears the player's replies; the platform
// parts are taken down again when it goes (the shell object goes with the test's world).
#include <memory>
#include <string>
#include <vector>

#include "engine/time.h"
#include "engine/world.h"
#include "platform/ads/ad_settings.h"
#include "platform/ads/ads_manager.h"
#include "platform/bridge/native_library.h"
#include "platform/marketing/recording_marketing_library.h"
#include "platform/native/desktop_native_library.h"
#include "platform/shell/rx_application.h"

class RewardedVideos {
 public:
  RewardedVideos() {
    auto library = std::make_unique<DesktopNativeLibrary>(
        DesktopNativeLibrary::Options{.channelName = "GOOGLE_PLAY", .dataFolder = {}, .videoSeconds = 0.1f});
    video = library.get();
    NativePlatform::Install(std::move(library));
    DesktopNativeLibrary::SetNetworkReachable(true);
    auto recording = std::make_unique<RecordingMarketingLibrary>();
    marketing = recording.get();
    MarketingPlatform::Install(std::move(recording));
    AdSettings::SceneIdTable table;
    for (int type = 1; type <= kRewardVideoTypeCount; ++type) table[static_cast<std::size_t>(type - 1)] = std::to_string(1000 + type);
    AdSettings::Configure({.sceneIdsByPackage = {{engine::Application::Identifier(), table}}});
    AdsManager::Init();
    engine::World::CreateObject("App")->AddComponent<RXApplication>();
  }
  ~RewardedVideos() {
    AdsManager::Reset();
    AdSettings::Configure({});
    MarketingPlatform::Uninstall();
    NativePlatform::Uninstall();
  }
  RewardedVideos(const RewardedVideos&) = delete;
  RewardedVideos& operator=(const RewardedVideos&) = delete;

  // The ad scenes reported as shown, as the platform was told them.
  std::vector<std::string> ScenesShown() const {
    std::vector<std::string> shown;
    for (const auto& call : marketing->calls())
      if (call.method == "reportAdSceneShow") shown.push_back(call.arguments.at(0));
    return shown;
  }

  DesktopNativeLibrary* video = nullptr;
  RecordingMarketingLibrary* marketing = nullptr;
};
