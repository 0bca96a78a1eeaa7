#pragma once
// The pack managers over fresh platform folders, a preference store and a resource root
// of the test's own; every manager, container and class-wide table goes afterwards.
#include <gtest/gtest.h>

#include "content/container/asset_bundle.h"
#include "content/container/container_format.h"
#include "content/managers/asset_bundle_manager.h"
#include "engine/harness.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/resets.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "engine/world.h"
#include "frame/settings/setting_asset.h"
#include "tests/content/content_folders.h"
#include "tools/packbuilder/pack_builder.h"

class ManagerTest : public ContentFolders {
 protected:
  void SetUp() override {
    ContentFolders::SetUp();
    previousRoot_ = engine::Resources::Root();
    std::filesystem::create_directories(dir() / "resources");
    std::filesystem::copy_file(std::filesystem::path(TEMPLE_SOURCE_DIR) / "assets/SettingAsset.json",
                               dir() / "resources/SettingAsset.json");
    engine::Resources::SetRoot(dir() / "resources");
    ASSERT_TRUE(engine::Prefs::Open(data()));
    saved_ = CurrentSettingAsset();
    CurrentSettingAsset().IsNeedHotFix = true;
    engine::Application::SetIdentity("org.temple.test", "1.0.0");
  }
  void TearDown() override {
    Restart();
    CurrentSettingAsset() = saved_;
    engine::Prefs::Close();
    engine::Resources::SetRoot(previousRoot_);
    ContentFolders::TearDown();
  }

  // What a new process would find: no managers, no loaded containers, the same folders
  // and preferences.
  void Restart() {
    engine::World::Clear();
    AssetBundle::UnloadAllAssetBundles(true);
    for (auto* state : {&AssetBundleManager::ClassWide(), &AssetBundleSubGameManager::ClassWide()})
      *state = PackManagerBase::ClassState{};
    engine::Resets::RunAll();
    CurrentSettingAsset().IsNeedHotFix = true;
    engine::Application::SetIdentity("org.temple.test", version_);
  }
  void SetAppVersion(std::string version) {
    version_ = std::move(version);
    engine::Application::SetIdentity("org.temple.test", version_);
  }

  // Steps frames until the condition holds, pausing so that requests can finish.
  bool Until(const std::function<bool()>& condition, int frames = 3000) {
    return harness.StepUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return condition();
        },
        frames);
  }

  // A pack of three containers: ui needs common; scene holds a scene and needs common.
  pack_builder::Result BuildPack(const std::filesystem::path& out, const std::string& pack = "MyPack", int version = 5,
                                 const std::string& flavour = "") {
    const std::string lower = container_format::LowerCase(pack);
    const auto in = dir() / ("source-" + lower + std::to_string(version) + flavour);
    Write(in / "pack.json", R"({
      "name": ")" + pack + R"(", "version": )" + std::to_string(version) + R"(,
      "containers": {
        "UI": {"dependencies": [")" + lower + R"(_common"]},
        "Common": {},
        "Scene": {"dependencies": [")" + lower + R"(_common"]}
      },
      "packages": {"Town": ["assets/)" + lower + R"(/ui/icon.txt", "assets/)" + lower + R"(/scene/town.scene"]}
    })");
    Write(in / "UI/Icon.txt", "icon v" + std::to_string(version) + flavour);
    Write(in / "UI/Panel.prefab", R"({"name":"Panel"})");
    Write(in / "Common/Font.txt", "glyphs");
    Write(in / "Scene/Town.scene", R"({"objects":[{"name":"Well"}]})");
    return pack_builder::Build(in, out);
  }

  // Launches a manager and steps frames until its launch has ended.
  bool LaunchMain() {
    AssetBundleManager* main = AssetBundleManager::Instance();
    return Until([main] { return main->LaunchAndWait(); });
  }
  bool LaunchSub(const std::string& pack, bool isSkipAssetBundle = false) {
    AssetBundleSubGameManager* sub = AssetBundleSubGameManager::Instance();
    sub->Relaunch(pack, isSkipAssetBundle);
    return Until([sub] { return sub->WaitForLaunch(); });
  }

  engine::Harness harness;

 private:
  std::filesystem::path previousRoot_;
  SettingAsset saved_;
  std::string version_ = "1.0.0";
};
