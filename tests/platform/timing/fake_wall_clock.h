#pragma once
// A test on a fake wall clock at a fixed moment (UTC+8), moved on by hand.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/clock.h"

class FakeWallClockTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::WallClock::SetFake(std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000)),
                               std::chrono::hours(8));
  }
  void TearDown() override { engine::WallClock::UseSystem(); }
  static void Pass(double s) {
    engine::WallClock::Advance(std::chrono::milliseconds(static_cast<long long>(s * 1000)));
  }
};
