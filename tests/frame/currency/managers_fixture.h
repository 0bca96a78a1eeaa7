#pragma once
// The currency, item and offline code over a fresh save record with saving on: the
// game's resources (tables, clips), the toasts asked of the screens, a sound player on the recording audio
// device, a started bridge over the scriptable native library, the analytics client
// without a network (its events land in the offline queue), a fake wall clock, and a
// count of the events the managers raise.
#include "engine/register_engine_types.h"
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/null_audio_device.h"
#include "engine/clock.h"
#include "engine/network.h"
#include "engine/prefs.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "engine/world.h"
#include "frame/common/common.h"
#include "frame/currency/coin_manager.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/register_types.h"
#include "frame/save/user_data_manager.h"
#include "frame/settings_asset/setting_reader.h"
#include "platform/analytics/fd_broken_network_log.h"
#include "platform/analytics/fendrake_helper.h"
#include "platform/bridge/native_library.h"
#include "platform/bridge/qz_native.h"
#include "platform/native/scriptable_native_library.h"
#include "platform/platform_hooks.h"
#include "platform/sound/rx_sound2d.h"
#include "platform/sound/sound_state.h"
#include "tests/frame/support/log_capture.h"
#include "tests/support/hook_fake.h"

class ManagersTest : public testing::Test {
 protected:
  // 1 March 2024, 10:00:00 local time (UTC+8).
  static engine::WallClock::TimePoint Start() {
    return std::chrono::sys_days{std::chrono::year{2024} / 3 / 1} + std::chrono::hours{2};
  }

  void SetUp() override {
    Reset();
    engine::WallClock::SetFake(Start(), std::chrono::hours{8});
    engine::Resources::SetRoot(std::filesystem::path(TEMPLE_SOURCE_DIR) / "assets");
    auto library = std::make_unique<ScriptableNativeLibrary>();
    native = library.get();
    NativePlatform::Install(std::move(library));
    QZNative::Instance().Start(engine::Application::Identifier());
    device = &engine::NullAudioDevice::InstallNew();
    engine::World::CreateObject("Player")->AddComponent<RXSound2D>();
    engine::RegisterEngineTypes();
    RegisterFrameHooks();
    engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
    engine::Prefs::SetInt("_FD_INSTALL", 1);
    FendrakeHelper::Init("1224", "0123456789abcdef");
    UserDataManager::instance().SetMyUserData(UserData{});
    UserDataManager::instance().InitData();
    UserDataManager::IsSaveData = true;
    for (const int id : kCounted) counts[id] = 0;
    RegisterCounters();
    log.Clear();
  }

  void TearDown() override {
    Reset();
    NativePlatform::Uninstall();
    engine::Network::SetReachability(engine::NetworkReachability::LAN);
    engine::WallClock::UseSystem();
  }

  static void Reset() {
    engine::World::Clear();
    engine::Time::Reset();
    EventMgr::Release();
    engine::Prefs::DeleteAll();
    engine::Resources::ClearCache();
    SettingReader::Unload();
    QZNative::ResetInstance();
    SoundState::Get() = SoundState{};
    Common::s_soundIds.clear();
    Common::s_localization_audio_path.reset();
    UserDataManager::IsSaveData = false;
  }

  static UserDataManager& Store() { return UserDataManager::instance(); }
  static void SetCoins(const std::string& coins) {
    Store().SetCoins(BigDecimal(coins));
    Store().SetCoinsEarned(BigDecimal(coins));
  }
  // The coin text the last save wrote to the preference store ("" before any save).
  static std::string SavedCoins() { return engine::Prefs::GetString("FD_Coin", ""); }

  // Each "getItem", "useItem" and "beg" event recorded, as "<name> <v1> <v2> ...".
  std::vector<std::string> Tracked() const {
    std::vector<std::string> events;
    const std::string stored = engine::Prefs::GetString(FDBrokenNetworkLog::FDKeyName, "");
    for (std::size_t from = 0, at; (at = stored.find(FDBrokenNetworkLog::kSeparator, from)) != std::string::npos;
         from = at + 3) {
      for (const auto& event : nlohmann::json::parse("[" + stored.substr(from, at - from) + "]")) {
        std::string line = event.at("$action").get<std::string>();
        if (line != "getItem" && line != "useItem" && line != "beg") continue;
        for (int i = 1; event.contains("v" + std::to_string(i)); ++i) line += " " + event.at("v" + std::to_string(i)).get<std::string>();
        events.push_back(line);
      }
    }
    return events;
  }
  // The text key of each toast asked for, with its interface layer.
  using Tip = std::pair<std::string, int>;
  std::vector<Tip> tips;
  static constexpr int kFrontLayer = 6;
  // The clips the audio device was asked to start.
  std::vector<std::string> Sounds() const {
    std::vector<std::string> clips;
    for (const auto& event : device->events()) clips.push_back(event.clip);
    return clips;
  }

  static constexpr int kCounted[] = {EventUtil::onCoinChanged,    EventUtil::onFlushFarmRed,
                                     EventUtil::onFlushTowerDisplay, EventUtil::onFlushBegState,
                                     EventUtil::onFlushFarmState, EventUtil::onFlushRoomHud,
                                     EventUtil::onFlushWorkbenchState, EventUtil::onShowRoom12SaveBtn,
                                     EventUtil::onFlushBtnOut};
  static inline std::map<int, int> counts;

  ScriptableNativeLibrary* native = nullptr;
  engine::NullAudioDevice* device = nullptr;
  LogCapture log;
  HookFake<void(const std::string&, int)> tipFake{
      PlatformHooks::ShowTip, [this](const std::string& key, int layer) { tips.emplace_back(key, layer); }};

 private:
  template <int Id>
  static void Count() {
    ++counts[Id];
  }
  template <std::size_t... I>
  static void RegisterEach(std::index_sequence<I...>) {
    (EventMgr::Register(kCounted[I], &Count<kCounted[I]>), ...);
  }
  static void RegisterCounters() { RegisterEach(std::make_index_sequence<std::size(kCounted)>{}); }
};

inline CoinManager& Coins() { return CoinManager::instance(); }
