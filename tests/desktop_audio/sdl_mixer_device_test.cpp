// Runs the SDL2_mixer device on SDL's dummy audio driver (SDL_AUDIODRIVER=dummy): real
// mixing and timing, no sound card.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_low_pass_filter.h"
#include "engine/audio/audio_source.h"
#include "engine/frame_loop.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "hosts/desktop/audio/sdl_mixer_device.h"
#include "tests/support/wait_until.h"

using temple_desktop::SdlMixerDevice;

namespace {

// A 16-bit mono sine at 22050 Hz, so the mixer has to convert it.
void WriteTone(const std::filesystem::path& file, float seconds) {
  // The cast drops the fraction: 0.25 s gives 5512 samples from 5512.5.
  const auto samples = static_cast<std::uint32_t>(seconds * 22050);
  std::ofstream out(file, std::ios::binary);
  // Writes the lowest byte first, as WAV requires, whatever the host's own order. 22050 (0x5622)
  // comes out as 22 56 00 00.
  auto le = [&out](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  out << "RIFF";
  // The RIFF size leaves out the first 8 bytes: 36 bytes of remaining header plus two per sample,
  // so 11060 for 5512 samples.
  le(36 + samples * 2, 4);
  out << "WAVEfmt ";
  le(16, 4), le(1, 2), le(1, 2), le(22050, 4), le(44100, 4), le(2, 2), le(16, 2);
  out << "data";
  le(samples * 2, 4);
  // 25 samples high and 25 low make a period of 50, or 441 Hz. The cast keeps the two's complement
  // bits, so -8000 is written as 57536.
  for (std::uint32_t i = 0; i < samples; ++i) le(static_cast<std::uint16_t>(i % 50 < 25 ? 8000 : -8000), 2);
}

class SdlMixer : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir_ = std::filesystem::temp_directory_path() / ("temple-sdl-audio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "Audio");
    WriteTone(dir_ / "Audio/tone.wav", 0.25f);
    WriteTone(dir_ / "Audio/long.wav", 5);
    std::ofstream(dir_ / "Audio/broken.wav") << "RIFF, but nothing after it";
    engine::Resources::SetRoot(dir_);
    auto device = std::make_unique<SdlMixerDevice>();
    // A fatal failure here skips the test body, so no test runs on a device that did not open.
    ASSERT_TRUE(device->isOpen());
    // Taken before ownership moves to the engine, and valid only until TearDown installs nullptr.
    device_ = device.get();
    engine::AudioDevice::Install(std::move(device));
  }
  void TearDown() override {
    // The world is cleared while the device is still installed, so sources can still reach it as
    // they go.
    engine::World::Clear();
    engine::AudioDevice::Install(nullptr);
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
  SdlMixerDevice* device_ = nullptr;
};

}  // namespace

TEST_F(SdlMixer, DecodesClipsAndKnowsTheirLength) {
  const auto tone = engine::AudioClip::Load("Audio/tone");
  ASSERT_TRUE(tone);
  EXPECT_EQ(tone->loadState(), engine::AudioDataLoadState::Loaded);
  EXPECT_NEAR(tone->length(), 0.25f, 0.01f);

  const auto broken = engine::AudioClip::Load("Audio/broken");
  // An undecodable file still gives a clip object. The failure shows in its load state, not as a
  // null pointer.
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->loadState(), engine::AudioDataLoadState::Failed);
}

TEST_F(SdlMixer, ASourcePlaysToItsEndAndStopsOnRequest) {
  auto* source = engine::World::CreateObject("Sound")->AddComponent<engine::AudioSource>();
  source->setClip(engine::AudioClip::Load("Audio/tone"));
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  // The mixer's own thread plays it out.
  EXPECT_TRUE(test_support::WaitUntil([&] { return !source->isPlaying(); }));

  // A looping five-second clip cannot run out between the calls, so each change of isPlaying comes
  // from the call before it.
  source->setClip(engine::AudioClip::Load("Audio/long"));
  source->setLoop(true);
  source->Play();
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(SdlMixer, ManyVoicesFiltersAndVolumesAtOnce) {
  auto* object = engine::World::CreateObject("Music");
  auto* source = object->AddComponent<engine::AudioSource>();
  source->setClip(engine::AudioClip::Load("Audio/long"));
  source->setLoop(true);
  source->Play();
  auto* filter = object->AddComponent<engine::AudioLowPassFilter>();
  for (int i = 0; i < 40; ++i) {  // more one-shots than the mixer starts with channels
    source->PlayOneShot(engine::AudioClip::Load("Audio/long"), 0.5f);
    // Over the loop the cutoff rises from 800 to 1190 and the volume from 0 to 0.975, changing
    // both while voices are being mixed.
    filter->setCutoffFrequency(800.0f + static_cast<float>(i) * 10);
    source->setVolume(static_cast<float>(i) / 40);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // let the mixer run the filters
  EXPECT_TRUE(source->isPlaying());
  // The filter is removed while its source still plays, and a frame is stepped before the source
  // is stopped.
  engine::World::Destroy(filter);
  engine::FrameLoop::Step(0.016f);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}
