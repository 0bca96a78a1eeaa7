/*
 * Gives each test its own resource root, a reset clock and a new device. AddClip writes
 * SilentWave's bytes under that root and must run before the clip is loaded, while RunSeconds
 * moves the engine forward in fixed frames.
 */
#pragma once
// A resource root with silent WAV clips of chosen lengths and a fresh recording device.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/null_audio_device.h"
#include "engine/frame_loop.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "engine/world.h"
#include "tests/engine/temp_dir.h"

// 8-bit mono at 8000 Hz: one byte per sample, so the data size is the length in ms × 8.
inline std::string SilentWave(float seconds) {
  // Half a second gives 4000 samples, and so a RIFF size of 4036.
  const auto samples = static_cast<std::uint32_t>(seconds * 8000);
  auto le = [](std::uint32_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    return out;
  };
  std::string wav = "RIFF" + le(36 + samples, 4) + "WAVE";
  wav += "fmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) + le(8000, 4) + le(1, 2) + le(8, 2);
  // 8-bit WAV samples are unsigned, so silence is the midpoint 0x80 and not zero.
  wav += "data" + le(samples, 4) + std::string(samples, '\x80');
  return wav;
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot_ = engine::Resources::Root();
    engine::Resources::SetRoot(dir_.path());
    engine::Time::Reset();
    // device() refers to this device only. A test that installs another must use the reference it
    // gets back.
    device_ = &engine::NullAudioDevice::InstallNew();
  }
  void TearDown() override {
    engine::World::Clear();
    engine::Resources::SetRoot(previousRoot_);
  }
  void AddClip(const std::string& path, float seconds) {
    const auto file = dir_.path() / (path + ".wav");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << SilentWave(seconds);
  }
  void RunSeconds(float seconds) {
    // Adding 0.5 rounds to the nearest whole frame of 0.1 s: 2.5 s runs 25 frames, and 0.25 s runs
    // 3.
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) engine::FrameLoop::Step(0.1f);
  }
  engine::NullAudioDevice& device() { return *device_; }
  const std::filesystem::path& root() const { return dir_.path(); }

 private:
  TempDir dir_;
  std::filesystem::path previousRoot_;
  engine::NullAudioDevice* device_ = nullptr;
};
