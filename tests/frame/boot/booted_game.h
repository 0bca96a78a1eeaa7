#pragma once
// The real game as the hosts start it, on a fixed wall clock with the remote services out
// of reach, from a fixture record, run until its game scene is set up.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/clock.h"
#include "engine/harness.h"
#include "engine/resets.h"
#include "frame/gate/game_gate.h"
#include "frame/gate/startup_settings.h"
#include "hosts/game_boot.h"
#include "tests/engine/temp_dir.h"
#include "tests/frame/boot/boot_language.h"

class BootedGame : public ::testing::Test {
 protected:
  // Call with ASSERT_NO_FATAL_FAILURE: a game that does not reach its scene fails the test.
  void Start(const std::filesystem::path& record) {
    engine::WallClock::SetFake(std::chrono::sys_days{std::chrono::year{2024} / 3 / 1} + std::chrono::hours{2},
                               std::chrono::hours{8});
    StartupSettings::Configure({.statusServiceBase = "http://127.0.0.1:1", .adParamTimeoutSeconds = 1, .analyticsAppKey = ""});
    ASSERT_TRUE(temple::Boot({.dataDir = data.path() / "home", .language = kChineseSimplified, .record = record}));
    ASSERT_TRUE(harness.StepUntil([] { return GameGate::isLoad; }, 600)) << "the game scene is set up";
  }
  void TearDown() override {
    temple::Shutdown();
    engine::Resets::RunAll();
    engine::WallClock::UseSystem();
  }

  TempDir data;
  engine::Harness harness;
};
