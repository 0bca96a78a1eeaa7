/*
 * Gives each test a clean set of process-wide state and tears it down again. SetUp clears what is
 * static, fills a temporary resource root, then installs the native library, the audio device and
 * the player, in that order. Tests act through Common and read the results from native, device and
 * log.
 */
#pragma once
// The facade over a sound player on the recording audio device, a scriptable native
// library and a small resource folder holding the game's three clips under "Audio/".
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/null_audio_device.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "engine/world.h"
#include "frame/common/common.h"
#include "frame/settings/setting_asset.h"
#include "platform/bridge/native_library.h"
#include "platform/bridge/qz_native.h"
#include "platform/native/scriptable_native_library.h"
#include "platform/sound/rx_sound2d.h"
#include "platform/sound/sound_state.h"
#include "platform/sound/voice.h"
#include "tests/engine/temp_dir.h"
#include "tests/frame/support/log_capture.h"

class CommonTest : public testing::Test {
 protected:
  void SetUp() override {
    Reset();
    namespace fs = std::filesystem;
    fs::create_directories(root.path() / "Audio");
    for (const char* clip : {"bg.ogg", "getCoin.ogg", "button.ogg"}) {
      fs::copy_file(fs::path(TEMPLE_SOURCE_DIR) / "assets" / "Audio" / clip, root.path() / "Audio" / clip);
    }
    fs::copy_file(fs::path(TEMPLE_SOURCE_DIR) / "assets" / "SettingAsset.json", root.path() / "SettingAsset.json");
    // The resource root is static, so the old one is kept for TearDown to put back.
    previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(root.path());
    CurrentSettingAsset().Language = engine::SystemLanguage::English;
    auto library = std::make_unique<ScriptableNativeLibrary>();
    // Ownership moves to NativePlatform on the next line, so the plain pointer must be taken
    // first; it is for use until TearDown uninstalls the library.
    native = library.get();
    NativePlatform::Install(std::move(library));
    QZNative::Instance().Start(engine::Application::Identifier());
    device = &engine::NullAudioDevice::InstallNew();
    engine::World::CreateObject("Player")->AddComponent<RXSound2D>();
    RXSound2D::isLoadFromResources = true;  // as the game scene's set-up leaves it
    // A fixed seed makes random clip choices the same in every run.
    engine::Random::Seed(7);
    // Comes last so that lines logged during set-up do not count in a test's log checks.
    log.Clear();
  }
  void TearDown() override {
    Reset();
    RXSound2D::isLoadFromResources = false;
    NativePlatform::Uninstall();
    engine::Resources::SetRoot(previousRoot);
  }
  // Runs before and after a test, because this state outlives the fixture object. Without the last
  // two lines, sound ids and the language folder fixed by one test's first effect would leak into
  // the next.
  static void Reset() {
    engine::World::Clear();
    engine::Time::Reset();
    engine::Prefs::DeleteAll();
    engine::Resources::ClearCache();
    SettingReader::Unload();
    QZNative::ResetInstance();
    SoundState::Get() = SoundState{};
    Common::s_soundIds.clear();
    Common::s_localization_audio_path.reset();
  }

  // The new clip has the content of button.ogg, whatever its name. copy_file throws if the target
  // already exists, so a path can be added once.
  void AddClip(const std::string& relative) {
    std::filesystem::create_directories((root.path() / relative).parent_path());
    std::filesystem::copy_file(root.path() / "Audio" / "button.ogg", root.path() / relative);
  }
  // The clips the device was asked to start, in order.
  std::vector<std::string> Started() const {
    std::vector<std::string> clips;
    // Other kinds of event are passed over, so the list shows starts and nothing else.
    for (const auto& event : device->events()) {
      if (event.kind == engine::AudioEvent::Kind::Play || event.kind == engine::AudioEvent::Kind::OneShot) {
        clips.push_back(event.clip);
      }
    }
    return clips;
  }

  TempDir root;
  std::filesystem::path previousRoot;
  ScriptableNativeLibrary* native = nullptr;
  engine::NullAudioDevice* device = nullptr;
  LogCapture log;
};
