/*
 * Starts the platform services, moves on to the game scene, then reacts to the back key and to
 * focus changes. SuperOnAwake requests the scene only after Initialize has returned, so the
 * service calls made there come first. The later callbacks reach the same services through
 * GameServices::Current().
 */
#include "frame/gate/application_scene.h"

#include <cctype>
#include <fmt/format.h>

#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/task.h"
#include "engine/time.h"
#include "engine/world.h"
#include "frame/debug/debuger.h"
#include "frame/gate/game_gate.h"
#include "frame/gate/game_services.h"
#include "frame/gate/startup_settings.h"
#include "frame/gate/sync_ad_param.h"
#include "tables/asset_names.h"

namespace {

std::string LocalDateTimeText() {
  const engine::CivilTime now = engine::WallClock::LocalNow();
  // Only minutes and seconds are padded, so a time reads 9:07:02.
  return fmt::format("{}/{}/{} {}:{:02}:{:02}", now.year, now.month, now.day, now.hour, now.minute, now.second);
}

std::string Lowered(std::string_view text) {
  std::string out(text);
  // std::tolower is undefined for negative values other than EOF, which a plain char can hold,
  // hence the cast to unsigned char.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

engine::SystemLanguage GameLanguageFor(engine::SystemLanguage deviceLanguage) {
  return deviceLanguage == engine::SystemLanguage::ChineseSimplified ? engine::SystemLanguage::Chinese : deviceLanguage;
}

void ApplicationScene::SuperOnAwake() {
  // Comes first so that the start-up steps below already run with log output off.
  engine::Log::SetOutputEnabled(false);
  // A second application object destroys itself here; the start-up goes on regardless.
  RXApplication::SuperOnAwake();
  Initialize();
  engine::World::LoadScene(asset_names::kGameScene);
}

void ApplicationScene::Initialize() {
  GameServices& services = GameServices::Current();
  services.StartNative(engine::Application::Identifier());
  const engine::SystemLanguage language = GameLanguageFor(engine::Device::systemLanguage());
  services.SetLanguage(language);
  // Passes the name of the mapped language rather than the device's own, in lower case.
  services.ResetCommon(Lowered(engine::Device::LanguageName(language)));
  services.InitAnalytics(kAnalyticsAppId, StartupSettings::Current().analyticsAppKey);
  services.TriggerAppStartEvent();
  services.SetNativeVersion(kNativeLibraryVersion);
  services.InitAds();
  engine::TaskRunner::Start(SyncAdParam(), this);
}

void ApplicationScene::LateUpdate() {
  // If both keys are released in the same frame, no back action is sent.
  if (engine::Input::GetKeyUp(engine::KeyCode::Escape) && !engine::Input::GetKeyUp(engine::KeyCode::Menu))
    GameServices::Current().SendNativeAction(kBackKeyAction, "");
}

void ApplicationScene::OnApplicationFocus(bool hasFocus) {
  GameServices& services = GameServices::Current();
  // Runs on gaining and on losing focus. It has to precede AddReturnReminders, which would
  // otherwise have its new reminders wiped; clearing first also keeps reminders from piling up
  // over repeated departures.
  services.ClearAllLocalNotifications();
  if (hasFocus) {
    Debuger::Log("ApplicationScene--------进入前台 " + LocalDateTimeText());
    engine::GameObject* map = GameGate::isLoad ? services.GameMapObject() : nullptr;
    // The gate is looked up by name under the map's parent. Before GameGate::isLoad is set, or
    // when a link in this chain is absent, the catch-up is skipped.
    engine::GameObject* gateObject = map && map->parent() ? map->parent()->Find("GameGate") : nullptr;
    if (GameGate* gate = gateObject ? gateObject->GetComponent<GameGate>() : nullptr) gate->Offline();
  } else {
    services.AddReturnReminders();
    Debuger::Log("ApplicationScene--------进入后台 " + LocalDateTimeText());
  }
}
