/*
 * Forwards each start-up and set-up step to the subsystem that does the work: the native bridge,
 * analytics, ads, sound, or the hooks the game fills in. Callers reach the steps through Current,
 * which hands out the one object owned by Installed, and Install swaps that object. The bodies
 * keep no state of their own, so a derived class can override one step and leave the others live.
 */
#include "frame/gate/game_services.h"

#include <utility>

#include "frame/common/common.h"
#include "frame/frame_hooks.h"
#include "frame/settings/setting_asset.h"
#include "platform/ads/ads_manager.h"
#include "platform/analytics/fendrake_helper.h"
#include "platform/bridge/qz_native.h"
#include "platform/sound/rx_sound2d.h"
#include "platform/sound/voice.h"

namespace {

// A function-local static is built on the first call, so callers do not depend on the order in
// which files initialise their globals.
std::unique_ptr<GameServices>& Installed() {
  static std::unique_ptr<GameServices> services = std::make_unique<GameServices>();
  return services;
}

}  // namespace

GameServices& GameServices::Current() { return *Installed(); }

void GameServices::Install(std::unique_ptr<GameServices> services) {
  // The assignment destroys the previous object, so a reference obtained from Current must not be
  // kept across an Install. Null is replaced by a fresh GameServices, which keeps the dereference
  // in Current valid.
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
  // The three texts are looked up at the moment of this call.
  QZNative::Instance().AddCommonLocalNotifications(Common::GetString("nextday"), Common::GetString("thirdday"),
                                                   Common::GetString("fourthday"));
}

void GameServices::RegisterGuideEvents() { FrameHooks::RegisterGuideEvents(); }

void GameServices::InitMap() { FrameHooks::InitMap(); }

void GameServices::LoadSoundsFromResources() { RXSound2D::isLoadFromResources = true; }

void GameServices::RestoreSoundSettings() {
  // Each getter's result goes straight back into the matching setter, so no new choice of setting
  // is made here.
  Voice::SetMusic(Voice::GetMusic(), true);
  Voice::SetVoice(Voice::GetVoice());
}

void GameServices::ShowMonkFigures() { FrameHooks::ShowMonkFigures(); }

void GameServices::CheckTaskRed() { FrameHooks::CheckTaskRed(); }

std::string GameServices::DeviceUID() { return QZNative::Instance().GetDeviceUID(); }

engine::GameObject* GameServices::GameMapObject() { return FrameHooks::GameMapObject(); }
