/*
 * Launches pack managers over temporary install and data folders and checks what is copied,
 * loaded, logged and stored. Most tests build a pack into the install folder, launch, and then
 * compare the data folder with it or load assets through the manager. A restart clears the
 * managers but keeps files and preferences, which is how one launch affects the next. For that
 * reason the manager must be fetched again through Instance after each restart.
 */
#include <gtest/gtest.h>

#include "content/file/file_helper.h"
#include "content/file/simple_json.h"
#include "content/registry/local_game_state_info.h"
#include "platform/settings/game_setting.h"
#include "tests/content/error_log.h"
#include "tests/content/managers/manager_fixture.h"

namespace {

namespace fs = std::filesystem;

class Launch : public ManagerTest {
 protected:
  fs::path packFolder() const { return data() / "AssetBundle/mypack"; }
  // The keys begin with the pack's name in lower case, although the launch is given "MyPack".
  static std::string FinishedKey() { return "mypack_CopyAllInitialFiles_IsFinished"; }
  static std::string VersionKey() { return "Copied_Version_mypack"; }

  // Launches the sub-game pack "MyPack" in a fresh process; true when the launch copied.
  bool LaunchCopies() {
    // Restarting first means that only files and stored settings can decide whether this launch
    // copies, not a manager left from the last one.
    Restart();
    std::vector<std::string> infos;
    // The launch's own log message is the sign that it copied, so a change of that wording would
    // make this function report false. The callback refers to the local infos and must be
    // unsubscribed before the function returns.
    const int id = engine::Log::Subscribe([&](const std::string& m, const std::string&, engine::LogType) {
      infos.push_back(m);
    });
    const bool ended = LaunchSub("MyPack");
    engine::Log::Unsubscribe(id);
    EXPECT_TRUE(ended);
    return std::any_of(infos.begin(), infos.end(),
                       [](const std::string& m) { return m.find("Start => CopyAllInitialFiles") != std::string::npos; });
  }

  // Changes only the version in the data folder's manifest, as if an update had been applied
  // there; the install folder keeps its own.
  void SetCurrentVersion(std::uint32_t version) {
    auto manifest = ResourcesManifestRawData::Load((packFolder() / "ResourcesManifest.cfg").string());
    ASSERT_TRUE(manifest);
    manifest->Version = version;
    ASSERT_TRUE(SimpleJsonWriter::WriteToFile(*manifest, (packFolder() / "ResourcesManifest.cfg").string()));
  }
};

TEST_F(Launch, TheFirstLaunchCopiesThePackAndTheNextOnesOnlyWhatChanged) {
  ASSERT_TRUE(BuildPack(install() / "AssetBundle").ok);
  ASSERT_TRUE(LaunchCopies());
  for (const char* file : {"AssetBundle", "ResourcesManifest.cfg", "mypack_ui", "mypack_common", "mypack_scene"})
    EXPECT_EQ(Read(packFolder() / file), Read(install() / "AssetBundle/mypack" / file)) << file;
  // The default -1 would show a key that was never stored, so 1 can only come from the launch.
  EXPECT_EQ(GameSetting::GetConfig_Int(FinishedKey(), -1), 1);
  // This is the app's version, set by the fixture, not the pack's version 5.
  EXPECT_EQ(GameSetting::GetConfig(VersionKey(), ""), "1.0.0");
  auto* sub = AssetBundleSubGameManager::Instance();
  EXPECT_TRUE(sub->IsReady());
  EXPECT_EQ(sub->Version, 5u);
  EXPECT_EQ(sub->ResRoot(), packFolder().generic_string() + "/");

  EXPECT_FALSE(LaunchCopies()) << "same versions, copy finished";

  // A newer shipped pack (an app update) is copied over the older one.
  ASSERT_TRUE(BuildPack(install() / "AssetBundle", "MyPack", 6).ok);
  // The install folder now ships version 6 against the copied 5, so the finished flag from the
  // first launch does not prevent another copy.
  ASSERT_TRUE(LaunchCopies());
  EXPECT_EQ(Read(packFolder() / "mypack_ui"), Read(install() / "AssetBundle/mypack/mypack_ui"));

  // A pack updated past the shipped one stays.
  SetCurrentVersion(7);
  EXPECT_FALSE(LaunchCopies());
  // The copied 7 is above the shipped 6. Had the launch copied, the version would have gone back
  // to 6.
  EXPECT_EQ(AssetBundleSubGameManager::Instance()->Version, 7u);
}

TEST_F(Launch, ACopyThatFailsLeavesTheKeysUnsetAndTheNextLaunchCopiesAgain) {
  ASSERT_TRUE(BuildPack(install() / "AssetBundle").ok);
  // A folder where a container's file must go: that copy cannot be written.
  fs::create_directories(packFolder() / "mypack_common" / "blocked");
  ErrorLog log;
  ASSERT_TRUE(LaunchCopies());
  // The flag reads 0 and not the default -1, so it was stored although the copy failed. The
  // version key, in contrast, still gives its default.
  EXPECT_EQ(GameSetting::GetConfig_Int(FinishedKey(), -1), 0);
  EXPECT_EQ(GameSetting::GetConfig(VersionKey(), "unset"), "unset");
  fs::remove_all(packFolder() / "mypack_common");
  EXPECT_TRUE(LaunchCopies()) << "versions equal, the copy not finished";
  EXPECT_EQ(GameSetting::GetConfig_Int(FinishedKey(), -1), 1);
  EXPECT_EQ(Read(packFolder() / "mypack_common"), Read(install() / "AssetBundle/mypack/mypack_common"));
}

TEST_F(Launch, WithoutHotFixThePackIsUsedWhereItIsInstalled) {
  ASSERT_TRUE(BuildPack(install() / "AssetBundle").ok);
  Restart();
  // This must follow Restart, which sets IsNeedHotFix back to true. LaunchCopies restarts too, so
  // the test calls LaunchSub directly.
  CurrentSettingAsset().IsNeedHotFix = false;
  CurrentSettingAsset().isSingleGameApp = false;  // else a first launch of this app version copies
  ASSERT_TRUE(LaunchSub("MyPack"));
  auto* sub = AssetBundleSubGameManager::Instance();
  EXPECT_TRUE(sub->IsReady());
  // Its source is its own target: nothing is copied, and the container loads in place.
  EXPECT_FALSE(fs::exists(packFolder() / "mypack_ui"));
  EXPECT_NE(sub->LoadAsset<TextAsset>("assets/mypack/ui/icon.txt"), nullptr);
}

TEST_F(Launch, AssetsLoadInAnyLetterCaseThroughTheirDependencies) {
  ASSERT_TRUE(BuildPack(install() / "AssetBundle").ok);
  ASSERT_TRUE(LaunchCopies());
  auto* sub = AssetBundleSubGameManager::Instance();
  // The pack was built from UI/Icon.txt; the lookup must ignore case for this spelling and for the
  // all-capitals one below.
  const auto icon = sub->LoadAsset<TextAsset>("Assets/MyPack/UI/ICON.txt");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->text(), "icon v5");
  EXPECT_NE(AssetBundle::GetAllLoadedAssetBundles().size(), 0u);
  bool commonLoaded = false;
  for (const auto& bundle : AssetBundle::GetAllLoadedAssetBundles()) commonLoaded |= bundle->name() == "mypack_common";
  EXPECT_TRUE(commonLoaded) << "the dependency came first";
  const auto panel = sub->LoadAsset<TemplateAsset>("assets/mypack/ui/panel");  // the ".prefab" fall-back
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->root["name"], "Panel");
  EXPECT_TRUE(sub->HasAsset("ASSETS/MYPACK/UI/ICON.TXT"));
  // The launch copies the two main files only; the package list comes with an update.
  EXPECT_FALSE(sub->FindAllAssetBundleFilesNameByPackage("Town"));
  fs::copy_file(install() / "AssetBundle/mypack/ResourcesPackage.cfg", packFolder() / "ResourcesPackage.cfg");
  // The launch is repeated so that the manager picks up the file just added. Whether it copies is
  // of no interest here, hence the "|| true".
  ASSERT_TRUE(LaunchCopies() || true);
  sub = AssetBundleSubGameManager::Instance();
  const auto names = sub->FindAllAssetBundleFilesNameByPackage("Town");
  ASSERT_TRUE(names);
  // "Town" lists icon.txt, which lives in mypack_ui, and town.scene, which adds no container to
  // the answer.
  EXPECT_EQ(*names, std::vector<std::string>{"mypack_ui"}) << "a scene path is no asset of the table";
}

TEST_F(Launch, OneMissingDependencyGivesNone) {
  ASSERT_TRUE(BuildPack(install() / "AssetBundle").ok);
  ASSERT_TRUE(LaunchCopies());
  // Both copies have to go, since a container missing only from the data folder is copied back
  // from the install folder.
  fs::remove(packFolder() / "mypack_common");
  fs::remove(install() / "AssetBundle/mypack/mypack_common");
  ErrorLog log;
  EXPECT_EQ(AssetBundleSubGameManager::Instance()->LoadAsset<TextAsset>("assets/mypack/ui/icon.txt"), nullptr);
  EXPECT_TRUE(log.Has("mypack_ui's Dependency AssetBundle can't find. Name is mypack_common!"));
}

TEST_F(Launch, AMissingContainerIsCopiedFromTheInstallWhenAsked) {
  ASSERT_TRUE(BuildPack(install() / "AssetBundle").ok);
  ASSERT_TRUE(LaunchCopies());
  fs::remove(packFolder() / "mypack_ui");
  EXPECT_NE(AssetBundleSubGameManager::Instance()->LoadAsset<TextAsset>("assets/mypack/ui/icon.txt"), nullptr);
  EXPECT_TRUE(fs::exists(packFolder() / "mypack_ui"));
}

TEST_F(Launch, ScenesFromAContainerLoadAndReleaseTheirContainer) {
  ASSERT_TRUE(BuildPack(install() / "AssetBundle").ok);
  ASSERT_TRUE(LaunchCopies());
  auto* sub = AssetBundleSubGameManager::Instance();
  EXPECT_TRUE(sub->IsSceneExist("town"));
  EXPECT_TRUE(sub->CheckIsSceneReady("town"));
  // Additive mode adds the scene to the world, where its object "Well" can then be found by name.
  const auto load = sub->LoadSceneAsync("town", engine::LoadSceneMode::Additive);
  ASSERT_NE(load, nullptr);
  ASSERT_TRUE(Until([&] { return load->isDone(); }));
  EXPECT_NE(engine::World::Find("Well"), nullptr);
  // The scene's container is released once the scene is in.
  harness.Frames(1);
  // Only the scene's own container is checked, because others, such as its dependency
  // mypack_common, may stay loaded.
  for (const auto& bundle : AssetBundle::GetAllLoadedAssetBundles()) EXPECT_NE(bundle->name(), "mypack_scene");
}

TEST_F(Launch, AManagerThatIsNotReadyAnswersNothing) {
  // The manager is taken without a launch, so it is neither ready nor failed.
  auto* sub = AssetBundleSubGameManager::Instance();
  ErrorLog log;
  EXPECT_EQ(sub->LoadAsset<TextAsset>("assets/mypack/ui/icon.txt"), nullptr);
  EXPECT_FALSE(sub->HasAsset("assets/mypack/ui/icon.txt"));
  // Checked before the next query, because that one does log an error while the two above stay
  // quiet.
  EXPECT_TRUE(log.lines.empty());
  std::string path = "assets/mypack/ui/icon.txt";
  EXPECT_FALSE(sub->FindAllAssetBundleNameByAsset(path));
  EXPECT_TRUE(log.Has("not ready, can not load"));
  EXPECT_FALSE(sub->LaunchAndWait());
  EXPECT_FALSE(sub->IsLaunching) << "a sub-game pack is launched by name only";
  EXPECT_EQ(sub->LoadAssetBundle("mypack_ui"), nullptr);
  EXPECT_FALSE(AssetBundleManager::Instance()->Relaunch());
}

TEST_F(Launch, AMissingManifestFailsTheLaunch) {
  Restart();
  ErrorLog log;
  // LaunchSub is true once the launch has ended, even in failure, so the outcome is checked
  // separately.
  ASSERT_TRUE(LaunchSub("Nowhere"));
  auto* sub = AssetBundleSubGameManager::Instance();
  EXPECT_TRUE(sub->IsFailed());
  EXPECT_EQ(sub->ErrorCode(), emErrorCode::LoadMainManifestFailed);
  EXPECT_TRUE(log.Has("nowhere  assetbundle manager Launch Fail!"));
  // A failed launch counts as ended, so a caller that polls this does not wait for ever.
  EXPECT_TRUE(sub->LaunchAndWait());
}

TEST_F(Launch, TheMainAppClearsItsCacheOncePerAppVersion) {
  ASSERT_TRUE(BuildPack(install() / "AssetBundle", "MainApp").ok);
  CurrentSettingAsset().IsClearCache = true;
  Write(data() / "AssetBundle/stale/old.bin", "old");
  // The names listed here are the folders to clear under the temporary folder. Joined to it
  // unchecked, "../escape" would lead to the escape folder beside it, where keep.bin must survive.
  Write(data() / "localgamestateinfo.json", R"({"mLocalGameStateInfo": {"zen": {}, "../escape": {}}})");
  Write(dir() / "temporary/zen/cached.bin", "c");
  Write(dir() / "escape/keep.bin", "k");
  ASSERT_TRUE(LaunchMain());
  EXPECT_TRUE(AssetBundleManager::Instance()->IsReady());
  EXPECT_FALSE(fs::exists(data() / "AssetBundle/stale"));
  EXPECT_FALSE(fs::exists(dir() / "temporary/zen"));
  EXPECT_TRUE(fs::exists(dir() / "escape/keep.bin")) << "a sub-game name is one folder name, no more";
  // The key holds the app version, so the mark stands for 1.0.0 alone.
  EXPECT_EQ(GameSetting::GetConfig_Int("IsCleared_1.0.0", 0), 1);
  Write(data() / "AssetBundle/stale/new.bin", "new");
  Restart();
  // Clearing is asked for again, so only the stored mark can keep the new stale folder.
  CurrentSettingAsset().IsClearCache = true;
  ASSERT_TRUE(LaunchMain());
  EXPECT_TRUE(fs::exists(data() / "AssetBundle/stale/new.bin"));
  // A manager that has finished its launch accepts a relaunch; one that was never launched refuses
  // it.
  EXPECT_TRUE(AssetBundleManager::Instance()->Relaunch());
}

TEST_F(Launch, AFailedCacheDeletionEndsTheLaunchFailed) {
  ASSERT_TRUE(BuildPack(install() / "AssetBundle", "MainApp").ok);
  CurrentSettingAsset().IsClearCache = true;
  Write(data() / "AssetBundle/stale/old.bin", "old");
  const auto real = AssetBundleManager::RemoveFolder;
  AssetBundleManager::RemoveFolder = [](const fs::path&, std::error_code& ec) {
    ec = std::make_error_code(std::errc::device_or_resource_busy);
  };
  // The result is kept and checked later, because a failed ASSERT here would return before the
  // real function is restored.
  const bool ended = LaunchMain();
  AssetBundleManager::RemoveFolder = real;
  EXPECT_TRUE(ended);
  auto* main = AssetBundleManager::Instance();
  EXPECT_TRUE(main->IsFailed());
  EXPECT_FALSE(main->IsLaunching);
  // The mark is not set to 1 after a failed deletion, so the cache does not pass as cleared for
  // this version.
  EXPECT_EQ(GameSetting::GetConfig_Int("IsCleared_1.0.0", 0), 0);
}

}  // namespace
