#pragma once
// A sound player on a fresh recording device over a small resource folder: the game's
// clips under "Audio/", one of them also under the English folder, and any extra files
// a test writes. Frame time starts at zero.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_device.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "platform/platform_hooks.h"
#include "platform/sound/rx_sound2d.h"
#include "platform/sound/sound_fades.h"
#include "platform/sound/sound_state.h"
#include "platform/sound/voice.h"
#include "tests/engine/temp_dir.h"
#include "tests/platform/bridge/bridge_fixture.h"
#include "tests/support/hook_fake.h"

class SoundTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    ResetSound();
    // The game scene's route: clips from the built-in resources.
    RXSound2D::isLoadFromResources = true;
    namespace fs = std::filesystem;
    const fs::path assets = fs::path(TEMPLE_SOURCE_DIR) / "assets" / "Audio";
    fs::create_directories(root.path() / "Audio" / "English");
    for (const char* clip : {"bg.ogg", "getCoin.ogg", "button.ogg"}) fs::copy_file(assets / clip, root.path() / "Audio" / clip);
    fs::copy_file(assets / "button.ogg", root.path() / "Audio" / "English" / "getCoin.ogg");
    previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(root.path());
    device = &engine::NullAudioDevice::InstallNew();
    logId = engine::Log::Subscribe([this](const std::string& m, const std::string&, engine::LogType type) {
      if (type == engine::LogType::Warning) warnings.push_back(m);
      if (type == engine::LogType::Log) infos.push_back(m);
    });
    player = engine::World::CreateObject("Player")->AddComponent<RXSound2D>();
  }
  void TearDown() override {
    engine::Log::Unsubscribe(logId);
    engine::World::Clear();
    ResetSound();
    RXSound2D::isLoadFromResources = false;
    engine::Resources::SetRoot(previousRoot);
    BridgeTest::TearDown();
  }

  static void ResetSound() {
    SoundFades::Clear();
    SoundState::Get() = SoundState{};
    Voice::BgMusicName = "BGM:bg";
    Voice::IsPlayingBackMusic = false;
    Voice::IsPauseBackMusic = false;
  }
  // A record for the clip names with full volume and no fades.
  static SoundBaseInfo Record(std::string names, std::string key = "k") {
    SoundBaseInfo info;
    info.Key = std::move(key);
    info.Name = std::move(names);
    info.Volume = 1;
    return info;
  }
  static void Frames(int count, float seconds = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) engine::FrameLoop::Step(seconds);
  }
  engine::AudioSource* music() const { return player->gameObject().GetComponent<engine::AudioSource>(); }
  int sourceCount() const {
    int n = 0;
    for (const auto& c : player->gameObject().components()) n += dynamic_cast<engine::AudioSource*>(c.get()) ? 1 : 0;
    return n;
  }
  // The kinds and clips the device was asked to play, in order.
  std::vector<std::string> Played() const {
    static const char* kinds[] = {"Play", "OneShot", "Stop", "Pause", "Resume"};
    std::vector<std::string> out;
    for (const auto& e : device->events()) out.push_back(std::string(kinds[static_cast<int>(e.kind)]) + " " + e.clip);
    return out;
  }

  TempDir root;
  std::filesystem::path previousRoot;
  engine::NullAudioDevice* device = nullptr;
  RXSound2D* player = nullptr;
  std::vector<std::string> warnings, infos;
  int logId = 0;
  // The game runs in English: the clips' language folder is "English".
  HookFake<std::optional<engine::SystemLanguage>()> language{PlatformHooks::GameLanguage,
                                                              [] { return engine::SystemLanguage::English; }};
};
