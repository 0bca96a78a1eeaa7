#include "frame/gate/game_services.h"

#include <utility>

#include "engine/game_object.h"
#include "frame/common/common.h"
#include "frame/debug/debuger.h"
#include "frame/settings/setting_asset.h"
#include "platform/ads/ads_manager.h"
#include "platform/analytics/fendrake_helper.h"
#include "platform/bridge/qz_native.h"
#include "platform/sound/rx_sound2d.h"
#include "platform/sound/voice.h"
#include "simulation/activities/guide/guide_manager.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"
#include "simulation/map/room12_mgr.h"
#include "simulation/map/room4_mgr.h"
#include "simulation/activities/tasks/task_manager.h"

namespace {

std::unique_ptr<GameServices>& Installed() {
  static std::unique_ptr<GameServices> services = std::make_unique<GameServices>();
  return services;
}

}  // namespace

GameServices& GameServices::Current() { return *Installed(); }

void GameServices::Install(std::unique_ptr<GameServices> services) {
  Installed() = services ? std::move(services) : std::make_unique<GameServices>();
}

void GameServices::StartNative(const std::string& packageName) { QZNative::Instance().Start(packageName); }

void GameServices::SetLanguage(engine::SystemLanguage language) { CurrentSettingAsset().Language = language; }

void GameServices::ResetCommon(const std::string& languageName) { Common::Reset(languageName); }

void GameServices::InitAnalytics(const std::string& appId, const std::string& appKey) {
  FendrakeHelper::Init(appId, appKey);
}

void GameServices::TriggerAppStartEvent() { FendrakeHelper::TriggerAppStartEvent(); }

void GameServices::SetNativeVersion(int version) { QZNative::Instance().SetOstrelNativeAndroidVersion(version); }

void GameServices::InitAds() { AdsManager::Init(); }

void GameServices::SendNativeAction(int action, const std::string& param) {
  QZNative::Instance().CallAction_Void(action, param);
}

void GameServices::ClearAllLocalNotifications() { QZNative::Instance().ClearAllLocalNotifications(); }

void GameServices::AddReturnReminders() {
  QZNative::Instance().AddCommonLocalNotifications(Common::GetString("nextday"), Common::GetString("thirdday"),
                                                   Common::GetString("fourthday"));
}

void GameServices::RegisterGuideEvents() { GuideManager::instance().RegisterEvent(); }

void GameServices::InitMap() {
  if (GameMap* map = GlobalManager::instance().GameMap.get()) {
    map->Init();
  } else {
    Debuger::LogError("the game scene holds no GameMap");
  }
}

void GameServices::LoadSoundsFromResources() { RXSound2D::isLoadFromResources = true; }

void GameServices::RestoreSoundSettings() {
  Voice::SetMusic(Voice::GetMusic(), true);
  Voice::SetVoice(Voice::GetVoice());
}

void GameServices::ShowMonkFigures() {
  GameMap* map = GlobalManager::instance().GameMap.get();
  if (!map) return;
  if (map->MyRoom4) map->MyRoom4->FlushMonks(true);
  if (map->MyRoom12) map->MyRoom12->FlushMonks(true);
}

void GameServices::CheckTaskRed() { TaskManager::instance().CheckRed(); }

std::string GameServices::DeviceUID() { return QZNative::Instance().GetDeviceUID(); }

engine::GameObject* GameServices::GameMapObject() {
  GameMap* map = GlobalManager::instance().GameMap.get();
  return map ? &map->gameObject() : nullptr;
}
