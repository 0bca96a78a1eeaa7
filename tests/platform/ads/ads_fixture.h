#pragma once
// The ads manager over the analytics fixture: a recording marketing platform, the game's
// panel templates and Chinese texts for the toast, this app's ad-scene ids ("1001" to "1019", none for FARMSPEED), a save record, a
// ready video, the shell, and the analytics object made before AdsManager::Init as at
// start-up.
#include "engine/register_engine_types.h"
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources.h"
#include "engine/ui/text.h"
#include "frame/save/user_data_manager.h"
#include "frame/settings/setting_asset.h"
#include "platform/ads/ad_settings.h"
#include "platform/ads/ads_manager.h"
#include "platform/marketing/recording_marketing_library.h"
#include "platform/shell/rx_application.h"
#include "screens/frame/panel_manager.h"
#include "screens/frame/ui_tips_panel.h"
#include "screens/register_types.h"
#include "tests/platform/analytics/analytics_fixture.h"

class AdsTest : public AnalyticsTest {
 protected:
  void SetUp() override {
    AnalyticsTest::SetUp();
    auto library = std::make_unique<RecordingMarketingLibrary>();
    marketing = library.get();
    MarketingPlatform::Install(std::move(library));
    engine::Resources::SetRoot(std::filesystem::path(TEMPLE_SOURCE_DIR) / "assets");
    engine::RegisterEngineTypes();
    RegisterScreensTypes();
    CurrentSettingAsset().Language = engine::SystemLanguage::Chinese;
    AdSettings::SceneIdTable table;
    for (int type = 1; type <= kRewardVideoTypeCount; ++type)
      table[static_cast<std::size_t>(type - 1)] = std::to_string(1000 + type);
    table[static_cast<std::size_t>(ERewardVideoType::FARMSPEED) - 1] = "";
    AdSettings::Configure({.sceneIdsByPackage = {{engine::Application::Identifier(), table}}});
    UserDataManager::instance().SetMyUserData(UserData{});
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
    CurrentSettingAsset().Language = engine::SystemLanguage::English;
    engine::Resources::SetRoot("assets");
  }

  AdsManager::CloseHandler Closes() {
    return [this](bool earned) { closes.push_back(earned); };
  }
  static int EarnedCount() { return UserDataManager::instance().Condition_rewardAd_num(); }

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
  // The text of the toast on screen; empty when none shows.
  static std::string ToastText() {
    UITipsPanel* toast = PanelManager::instance().Get<UITipsPanel>();
    return toast ? toast->gameObject().Find("Tips/Content")->GetComponent<engine::Text>()->text() : "";
  }
  std::vector<std::string> PlayRequests() const {
    std::vector<std::string> keys;
    for (const auto& [action, param] : native->Log())
      if (action == 51) keys.push_back(param);
    return keys;
  }

  RecordingMarketingLibrary* marketing = nullptr;
  std::vector<bool> closes;
};
