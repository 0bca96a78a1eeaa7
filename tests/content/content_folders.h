/*
 * Gives each test its own folder tree and points the engine's process-wide folder settings at it.
 * The content layer caches what it derives from those folders, so the caches are dropped after
 * every switch, on the way in and on the way out. Fixtures built on this one call its SetUp first
 * and its TearDown last.
 */
#pragma once
// The platform folders of one test: a fresh install folder, writable data folder and
// temporary folder, which the content layer reads anew; everything goes back afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/file/platform.h"
#include "content/pack/common.h"
#include "content/registry/local_game_state_info.h"
#include "engine/platform_folders.h"
#include "tests/engine/temp_dir.h"

class ContentFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(install());
    std::filesystem::create_directories(data());
    engine::PlatformFolders::SetInstall(install());
    engine::PlatformFolders::SetPersistent(data());
    engine::PlatformFolders::SetTemporary(root_.path() / "temporary");
    // Has to follow the three setters; a value cached earlier would still point to the previous
    // folders.
    Forget();
  }
  void TearDown() override {
    engine::PlatformFolders::Reset();
    Forget();
  }

  std::filesystem::path install() const { return root_.path() / "install"; }
  std::filesystem::path data() const { return root_.path() / "data"; }
  std::filesystem::path dir() const { return root_.path(); }

  static void Write(const std::filesystem::path& path, std::string_view bytes) {
    // Creates missing parents, so tests can name nested paths directly. A bare file name has none
    // to create.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  static void Forget() {
    Platform::Forget();
    AssetBundlePacker::Common::Forget();
    LocalGameStateInfo::Forget();
  }

  TempDir root_;
};
