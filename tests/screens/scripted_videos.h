#pragma once
// Rewarded videos a test decides the end of: the desktop's native library plays them in
// a tenth of a second and reports them earned or not as told; the network is up and
// every offer has a scene id, so offers are reported as shown.
#include <memory>
#include <string>

#include "engine/time.h"
#include "engine/world.h"
#include "platform/ads/ad_settings.h"
#include "platform/ads/ads_manager.h"
#include "platform/bridge/native_library.h"
#include "platform/marketing/recording_marketing_library.h"
#include "platform/native/desktop_native_library.h"
#include "platform/shell/rx_application.h"

class ScriptedVideos {
 public:
  using Outcome = DesktopNativeLibrary::VideoOutcome;

  void Install() {
    auto library = std::make_unique<DesktopNativeLibrary>(
        DesktopNativeLibrary::Options{.channelName = "GOOGLE_PLAY", .dataFolder = {}, .videoSeconds = 0.1f});
    video_ = library.get();
    NativePlatform::Install(std::move(library));
    DesktopNativeLibrary::SetNetworkReachable(true);
    auto recording = std::make_unique<RecordingMarketingLibrary>();
    marketing_ = recording.get();
    MarketingPlatform::Install(std::move(recording));
    AdSettings::SceneIdTable table;
    for (int type = 1; type <= kRewardVideoTypeCount; ++type)
      table[static_cast<std::size_t>(type - 1)] = std::to_string(1000 + type);
    AdSettings::Configure({.sceneIdsByPackage = {{engine::Application::Identifier(), table}}});
    AdsManager::Init();
    engine::World::CreateObject("App")->AddComponent<RXApplication>();
  }
  void Uninstall() {
    AdsManager::Reset();
    AdSettings::Configure({});
    MarketingPlatform::Uninstall();
    NativePlatform::Uninstall();
  }
  void Next(Outcome outcome) { video_->SetVideoOutcome(outcome); }
  DesktopNativeLibrary* video() const { return video_; }
  RecordingMarketingLibrary* marketing() const { return marketing_; }

 private:
  DesktopNativeLibrary* video_ = nullptr;
  RecordingMarketingLibrary* marketing_ = nullptr;
};
