#pragma once
// The analytics client over the scriptable native library and a loopback tracking
// service: a fixed wall clock (UTC+8), a local network, an installed app (no install
// branch unless a test clears "_FD_INSTALL") and fixed device facts.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/network.h"
#include "engine/prefs.h"
#include "engine/time.h"
#include "platform/analytics/fd_broken_network_log.h"
#include "platform/analytics/fendrake_device_facts.h"
#include "platform/analytics/fendrake_helper.h"
#include "platform/analytics/fendrake_settings.h"
#include "platform/platform_hooks.h"
#include "tests/platform/bridge/bridge_fixture.h"
#include "tests/support/hook_fake.h"
#include "tests/support/loopback_server.h"
#include "tests/support/wait_until.h"

class AnalyticsTest : public BridgeTest {
 protected:
  static constexpr const char* kAppId = "1224";
  static constexpr const char* kAppKey = "0123456789abcdef";
  static constexpr const char* kTrackPath = "/v1/track/1224";
  static constexpr const char* kInstallPath = "/installs.do/fendrake/1224";
  // 2024-03-01 02:00:00 UTC, 10:00 local.
  static constexpr long long kStartUnix = 1709258400;

  void SetUp() override {
    BridgeTest::SetUp();
    engine::Log::SetOutputEnabled(false);
    engine::WallClock::SetFake(std::chrono::system_clock::time_point(std::chrono::seconds(kStartUnix)),
                               std::chrono::hours(8));
    engine::Network::SetReachability(engine::NetworkReachability::LAN);
    native->SetAnswer(105, "dev-1");
    native->SetAnswer(126, "GOOGLE_PLAY");
    native->SetAnswer(107, "Pixel 7+");
    native->SetAnswer(106, "Android 13");
    FendrakeSettings::Configure({.trackBaseUrl = server.Url(""), .postTimeoutSeconds = 5, .installTimeoutSeconds = 5});
    FendrakeDeviceFacts::Configure({.os = "Android OS 13",
                                    .deviceName = "pixel",
                                    .deviceModel = "Pixel 7",
                                    .cpuType = "ARM64",
                                    .memoryMb = 7680,
                                    .gpuName = "Mali-G710",
                                    .gpuMemoryMb = 2048,
                                    .gpuType = "Vulkan",
                                    .gpuVersion = "Vulkan 1.3",
                                    .language = "chinese",
                                    .screenWidth = 1080,
                                    .screenHeight = 2400,
                                    .timeZoneName = "China Standard Time"});
    server.Answer(kTrackPath, {.status = 200});
    server.Answer(kInstallPath, {.status = 200});
    engine::Prefs::SetInt("_FD_INSTALL", 1);
    engine::Prefs::SetInt("star", 7);
    engine::Application::SetIdentity("com.morvel.brivanta", "1.1.3");
  }

  void TearDown() override {
    BridgeTest::TearDown();
    FendrakeSettings::Configure({});
    FendrakeDeviceFacts::UseEngine();
    engine::Network::SetReachability(engine::NetworkReachability::LAN);
    engine::Log::SetOutputEnabled(true);
  }

  static void Start() { FendrakeHelper::Init(kAppId, kAppKey); }
  // An empty scene over the store of an installed app, as before the fixture's first start.
  static void FreshProcess() {
    engine::World::Clear();
    engine::Prefs::DeleteAll();
    engine::Prefs::SetInt("_FD_INSTALL", 1);
  }
  static FendrakeHelper& helper() { return *FendrakeHelper::Instance(); }
  static void Frames(int count, float seconds = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) engine::FrameLoop::Step(seconds);
  }
  static void NetworkOff() { engine::Network::SetReachability(engine::NetworkReachability::NotReachable); }
  static void NetworkOn() { engine::Network::SetReachability(engine::NetworkReachability::LAN); }

  // Steps short frames until `done` holds, waiting for the HTTP worker in real time.
  static bool StepUntil(const std::function<bool()>& done) {
    return test_support::WaitUntil(done, [] { engine::FrameLoop::Step(0.001f); });
  }
  // Until the current batch post has ended, whatever its outcome.
  bool BatchSettles() { return StepUntil([] { return !helper().isSending(); }); }

  std::vector<test_support::ReceivedRequest> Posts() const { return ReceivedAt(kTrackPath); }
  std::vector<test_support::ReceivedRequest> ReceivedAt(const std::string& path) const {
    std::vector<test_support::ReceivedRequest> found;
    for (auto& request : server.Received())
      if (request.path == path) found.push_back(request);
    return found;
  }
  // The "$events" of every post so far, in order of arrival.
  std::vector<nlohmann::json> PostedEvents() const {
    std::vector<nlohmann::json> events;
    for (const auto& post : Posts()) {
      const auto body = nlohmann::json::parse(post.body);
      for (const auto& event : body.at("$events")) events.push_back(event);
    }
    return events;
  }
  static std::vector<std::string> PostedActions(const std::vector<nlohmann::json>& events) {
    std::vector<std::string> actions;
    for (const auto& event : events) actions.push_back(event.at("$action").get<std::string>());
    return actions;
  }

  // The offline queue's stored entries, each an events text.
  static std::vector<std::string> StoredEntries() {
    const std::string stored = engine::Prefs::GetString(FDBrokenNetworkLog::FDKeyName, "");
    std::vector<std::string> entries;
    for (std::size_t from = 0, at; (at = stored.find("+++", from)) != std::string::npos; from = at + 3)
      entries.push_back(stored.substr(from, at - from));
    return entries;
  }
  // The events stored in the offline queue, in order.
  static std::vector<nlohmann::json> QueuedEvents() {
    std::vector<nlohmann::json> events;
    for (const auto& entry : StoredEntries())
      for (const auto& event : nlohmann::json::parse("[" + entry + "]")) events.push_back(event);
    return events;
  }

  test_support::LoopbackServer server;
  // What the frame reports for version 1.1.3 with the group test off.
  HookFake<std::string()> confVersion{PlatformHooks::ConfVersion, [] { return std::string("1130"); }};
};
