#pragma once
// The ads manager over the analytics fixture: a recording marketing platform, the toasts
// and the earned videos as the screens and the frame would receive them, the shipped
// resources, this app's ad-scene ids ("1001" to "1019", none for FARMSPEED), a ready
// video, the shell, and the analytics object made before AdsManager::Init as at start-up.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/resources.h"
#include "platform/ads/ad_settings.h"
#include "platform/ads/ads_manager.h"
#include "platform/marketing/recording_marketing_library.h"
#include "platform/platform_hooks.h"
#include "platform/shell/rx_application.h"
#include "tests/platform/analytics/analytics_fixture.h"
#include "tests/support/hook_fake.h"

class AdsTest : public AnalyticsTest {
 protected:
  void SetUp() override {
    AnalyticsTest::SetUp();
    auto library = std::make_unique<RecordingMarketingLibrary>();
    marketing = library.get();
    MarketingPlatform::Install(std::move(library));
    engine::Resources::SetRoot(std::filesystem::path(TEMPLE_SOURCE_DIR) / "assets");
    AdSettings::SceneIdTable table;
    for (int type = 1; type <= kRewardVideoTypeCount; ++type)
      table[static_cast<std::size_t>(type - 1)] = std::to_string(1000 + type);
    table[static_cast<std::size_t>(ERewardVideoType::FARMSPEED) - 1] = "";
    AdSettings::Configure({.sceneIdsByPackage = {{engine::Application::Identifier(), table}}});
    native->SetAnswer(52, "1");
    AdsManager::Reset();
    Restart();
    AdsManager::Init();
  }

  // A fresh scene with the analytics object and the shell that receives native replies.
  static void Restart() {
    engine::World::Clear();
    Start();
    engine::World::CreateObject("App")->AddComponent<RXApplication>();
  }

  void TearDown() override {
    AdsManager::Reset();
    MarketingPlatform::Uninstall();
    AdSettings::Configure({});
    AnalyticsTest::TearDown();
    engine::Resources::SetRoot("assets");
  }

  AdsManager::CloseHandler Closes() {
    return [this](bool earned) { closes.push_back(earned); };
  }
  int EarnedCount() const { return earnedVideos; }

  // The ad events recorded so far, queued or batched.
  static std::vector<nlohmann::json> AdEvents() {
    auto events = QueuedEvents();
    if (!helper().pendingBatch().empty())
      for (const auto& event : nlohmann::json::parse("[" + helper().pendingBatch() + "]")) events.push_back(event);
    std::erase_if(events, [](const nlohmann::json& e) {
      const std::string action = e.at("$action");
      return action != "rewardedVideo" && action != "interstitial" && action != "banner";
    });
    return events;
  }
  // Each of them as "<kind> <action> <origin> <reason>".
  static std::vector<std::string> AdReports() {
    std::vector<std::string> reports;
    for (const auto& e : AdEvents())
      reports.push_back(e.at("$action").get<std::string>() + " " + e.at("v1").get<std::string>() + " " +
                        e.at("v2").get<std::string>() + " " + e.at("v3").get<std::string>());
    return reports;
  }
  // The text key of each toast asked for, with its interface layer.
  using Tip = std::pair<std::string, int>;
  std::vector<Tip> tips;
  std::vector<std::string> PlayRequests() const {
    std::vector<std::string> keys;
    for (const auto& [action, param] : native->Log())
      if (action == 51) keys.push_back(param);
    return keys;
  }

  RecordingMarketingLibrary* marketing = nullptr;
  std::vector<bool> closes;
  int earnedVideos = 0;
  HookFake<void(const std::string&, int)> tipFake{
      PlatformHooks::ShowTip, [this](const std::string& key, int layer) { tips.emplace_back(key, layer); }};
  HookFake<void()> earnedFake{PlatformHooks::RewardedVideoEarned, [this] { ++earnedVideos; }};
};
