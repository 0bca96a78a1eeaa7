#pragma once
// A save store over a fresh file-backed preference store, a fake clock and the shipped
// cipher settings, counting the events the store raises and its calls into the task
// manager above the frame.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "../../engine/temp_dir.h"
#include "../crypto/shipped_crypt_settings.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "frame/crypto/crypt_settings.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/frame_hooks.h"
#include "frame/save/user_data_manager.h"
#include "tests/support/hook_fake.h"

class EventCounter {
 public:
  EventCounter() {
    EventMgr::Register(EventUtil::onCoinChanged, this, &EventCounter::OnCoinChanged);
    EventMgr::Register(EventUtil::onFlushBtnOut, this, &EventCounter::OnFlushBtnOut);
  }
  ~EventCounter() {
    EventMgr::Unregister(EventUtil::onCoinChanged, this, &EventCounter::OnCoinChanged);
    EventMgr::Unregister(EventUtil::onFlushBtnOut, this, &EventCounter::OnFlushBtnOut);
  }
  EventCounter(const EventCounter&) = delete;
  EventCounter& operator=(const EventCounter&) = delete;

  int coinChanged = 0;
  int taskRed = 0;  // red-dot checks of the task manager
  int dailyTaskResets = 0;
  int flushBtnOut = 0;

 private:
  void OnCoinChanged() { ++coinChanged; }
  void OnFlushBtnOut() { ++flushBtnOut; }
  HookFake<void()> taskRedFake_{FrameHooks::CheckTaskRed, [this] { ++taskRed; }};
  HookFake<void()> dailyResetFake_{FrameHooks::ResetDailyTasks, [this] { ++dailyTaskResets; }};
};

class StoreTest : public ::testing::Test {
 protected:
  // 3 March 2026, 14:05:09.700 local time (UTC+8).
  static engine::WallClock::TimePoint StartTime() {
    return std::chrono::sys_days{std::chrono::year{2026} / 3 / 3} + std::chrono::hours{6} + std::chrono::minutes{5} +
           std::chrono::seconds{9} + std::chrono::milliseconds{700};
  }

  void SetUp() override {
    engine::WallClock::SetFake(StartTime(), std::chrono::hours{8});
    CryptSettings::Configure(ShippedCryptSettings());
    ASSERT_TRUE(engine::Prefs::Open(dir.path()));
    UserDataManager::IsSaveData = false;
    logId = engine::Log::Subscribe([this](const std::string& message, const std::string&, engine::LogType) {
      logs.push_back(message);
    });
  }

  // A test that stopped at a failed assertion may have left a listener on its own locals
  // and writes still queued: the listener goes before the writer is stopped and joined,
  // which tells the store's callbacks how the queued writes ended.
  void TearDown() override {
    engine::Log::Unsubscribe(logId);
    UserDataManager::onSaveFailure = nullptr;
    UserDataManager::IsSaveData = false;
    engine::Prefs::Close();
    engine::WallClock::UseSystem();
  }

  static UserDataManager& Store() { return UserDataManager::instance(); }

  bool Logged(const std::string& part) const {
    for (const std::string& line : logs) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  TempDir dir;
  std::vector<std::string> logs;
  int logId = 0;
};
