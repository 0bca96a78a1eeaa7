/*
 * Builds a small pack with pack_builder and checks that the loaders read it back: paths, resource
 * manifest, main manifest, package lists and the container files themselves. The fixture turns the
 * process-wide IsNeedHotFix setting on for each test and restores the old value, and a test that
 * wants the install folder switches it off itself. A pack built under the install folder is what
 * the loaders then find, while the copy test leaves the setting on and moves a file from install
 * to data. The last suite needs no fixture and feeds the builder descriptions it has to refuse.
 */
#include <gtest/gtest.h>

#include "content/container/asset_bundle.h"
#include "content/file/compress.h"
#include "content/file/file_helper.h"
#include "content/pack/common.h"
#include "frame/crypto/crypt_utils.h"
#include "frame/settings/setting_asset.h"
#include "tests/content/content_folders.h"
#include "tests/content/error_log.h"
#include "tests/content/run_task.h"
#include "tools/packbuilder/pack_builder.h"

namespace {

using AssetBundlePacker::Common;

class PackCommon : public ContentFolders {
 protected:
  void SetUp() override {
    ContentFolders::SetUp();
    // The setting outlives the test, so the old value is saved before it is overwritten. Without
    // that, later tests in the same process would run with this one's choice.
    hotFix_ = CurrentSettingAsset().IsNeedHotFix;
    CurrentSettingAsset().IsNeedHotFix = true;
  }
  void TearDown() override {
    CurrentSettingAsset().IsNeedHotFix = hotFix_;
    // Loaded containers are held outside the fixture, so they are dropped here, ahead of the base
    // class's own teardown.
    AssetBundle::UnloadAllAssetBundles(true);
    ContentFolders::TearDown();
  }

  // A pack folder built the way the test server and the install get theirs.
  pack_builder::Result BuildSample(const std::filesystem::path& out) {
    const auto in = dir() / "source";
    // Container names come out as pack name, underscore, container key, all in lower case: "UI"
    // becomes mypack_ui. A dependency has to be written in that final form, and the package lists
    // the lower-case asset path.
    Write(in / "pack.json", R"({
      "name": "MyPack", "version": 5,
      "containers": {
        "UI": {"dependencies": ["mypack_common"], "loadOrder": 2, "compress": true},
        "Common": {"embedded": true}
      },
      "packages": {"Town": ["assets/mypack/ui/icon.png"]}
    })");
    Write(in / "UI/Icon.png", "png bytes");
    Write(in / "UI/scenes/Town.scene", R"({"name":"Town"})");
    Write(in / "Common/font.txt", "glyphs");
    return pack_builder::Build(in, out);
  }

 private:
  bool hotFix_ = true;
};

TEST_F(PackCommon, PathsFollowTheHotFixSwitch) {
  EXPECT_EQ(Common::PATH(), data().generic_string() + "/AssetBundle");
  EXPECT_EQ(Common::INITIAL_PATH(), install().generic_string() + "/AssetBundle");
  EXPECT_EQ(Common::CACHE_PATH(), data().generic_string() + "/AssetBundle/Cache");
  // The pack name is lower-cased to make the folder, "MyPack" giving /mypack/, and the file name
  // is appended after it.
  EXPECT_EQ(Common::GetFileFullName("x.cfg", "MyPack"), Common::PATH() + "/mypack/x.cfg");
  CurrentSettingAsset().IsNeedHotFix = false;
  // The same call now answers with the install folder, so the setting is read at each call and not
  // remembered from the first.
  EXPECT_EQ(Common::GetFileFullName("x.cfg", "MyPack"), Common::INITIAL_PATH() + "/mypack/x.cfg");
  EXPECT_EQ(Common::GetInitialFileFullName("x.cfg", "MyPack"), Common::INITIAL_PATH() + "/mypack/x.cfg");
  EXPECT_EQ(Common::GetCacheFileFullName("x.cfg", "MyPack"), Common::CACHE_PATH() + "/mypack/x.cfg");
  // With or without a slash at the end of the base, exactly one slash stands before AssetBundle.
  EXPECT_EQ(Common::CalcAssetBundleDownloadURL("http://h/a/b"), "http://h/a/b/AssetBundle/");
  EXPECT_EQ(Common::CalcAssetBundleDownloadURL("http://h/a/b/"), "http://h/a/b/AssetBundle/");
  EXPECT_EQ(Common::MAIN_CONFIG_NAME_ARRAY[0], "AssetBundle");
  EXPECT_EQ(Common::MAIN_CONFIG_NAME_ARRAY[1], "ResourcesManifest.cfg");
}

TEST_F(PackCommon, TheBuilderMakesAPackTheLoadersRead) {
  // The builder is given the parent folder and adds the lower-case pack folder to it.
  const auto built = BuildSample(install() / "AssetBundle");
  ASSERT_TRUE(built.ok) << built.error;
  EXPECT_EQ(built.packFolder, install() / "AssetBundle/mypack");
  // With the fixture's value the loaders would look in the data folder, where nothing has been
  // built.
  CurrentSettingAsset().IsNeedHotFix = false;

  const auto manifest = Common::LoadResourcesManifest("MyPack");
  ASSERT_NE(manifest, nullptr);
  EXPECT_EQ(manifest->RawData.Version, 5u);
  const auto* ui = manifest->Find("mypack_ui");
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->Assets, std::vector<std::string>{"assets/mypack/ui/icon.png"});
  EXPECT_EQ(ui->Scenes, std::vector<std::string>{"assets/mypack/ui/scenes/town.scene"});
  EXPECT_EQ(ui->LoadOrder, 2);
  EXPECT_TRUE(ui->IsCompress);
  const std::string uiFile = (built.packFolder / "mypack_ui").string();
  // Size and Crc describe the plain container, CompressSize the ".7z" beside it. Whoever checks a
  // transfer has to pick the field that belongs to the form it fetched.
  EXPECT_EQ(ui->Size, FileHelper::GetFileSize(uiFile));
  EXPECT_EQ(ui->Crc, FileHelper::GetFileCrc(uiFile));
  EXPECT_EQ(ui->CompressSize, FileHelper::GetFileSize(uiFile + ".7z"));
  EXPECT_TRUE(manifest->Find("mypack_common")->IsEmbeded);
  // A scene is found by its file name without folder or extension, in lower case:
  // UI/scenes/Town.scene answers to "town".
  EXPECT_EQ(manifest->GetAssetBundleNameBySceneLevelName("town"), "mypack_ui");

  const auto main = Common::LoadMainManifest("MyPack");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->GetAllDependencies("mypack_ui"), std::vector<std::string>{"mypack_common"});
  // The manifest's hash is the MD5 of the whole container file in lower-case hex.
  EXPECT_EQ(main->GetAssetBundleHash("mypack_ui"),
            container_format::LowerCase(CryptUtils::Md5FromFile(uiFile)));

  const auto packages = Common::LoadResourcesPackages("MyPack");
  // Package names keep the case of pack.json, unlike container and scene names.
  ASSERT_NE(packages->Find("Town"), nullptr);
  // A pack that was never built gives an empty list and not null, so the result is used here
  // without a check.
  EXPECT_TRUE(Common::LoadResourcesPackages("Other")->Data.Packages.empty());

  // The container opens, checked against its record, and its ".7z" form unpacks to it.
  EXPECT_NE(AssetBundle::LoadFromFile(uiFile, ui->Crc), nullptr);
  ASSERT_TRUE(Compress::DecompressFile(uiFile + ".7z", (dir() / "ui.unpacked").string()));
  EXPECT_EQ(Read(dir() / "ui.unpacked"), Read(uiFile));
}

TEST_F(PackCommon, MainManifestFailures) {
  ErrorLog log;
  // Asked with a backslash, reported with a forward slash: the loader evens out the separators
  // before it logs the path.
  EXPECT_EQ(Common::LoadMainManifestByPath((dir() / "none\\AssetBundle").string()), nullptr);
  EXPECT_TRUE(log.Has("No file exist: " + (dir() / "none/AssetBundle").string()));
  Write(dir() / "AssetBundle", "not a container");
  EXPECT_EQ(Common::LoadMainManifestByPath((dir() / "AssetBundle").string()), nullptr);
}

TEST_F(PackCommon, CopiesOutOfTheInstall) {
  ASSERT_TRUE(BuildSample(install() / "AssetBundle").ok);
  // RunTask only says that the task ended within its bound, so the copy is judged by comparing the
  // two files. The setting stays on here, and the copy lands in the data folder.
  ASSERT_TRUE(RunTask(Common::StartCopyInitialFile("ResourcesManifest.cfg", "MyPack")));
  EXPECT_EQ(Read(data() / "AssetBundle/mypack/ResourcesManifest.cfg"),
            Read(install() / "AssetBundle/mypack/ResourcesManifest.cfg"));
}

TEST(PackBuilder, RefusesWhatCannotMakeAPack) {
  TempDir root;
  // An ofstream does not create folders, so the parents are made first. The temporary stream
  // closes at the end of its statement, and the builder therefore reads a complete file.
  const auto write = [&](const std::string& path, const std::string& text) {
    std::filesystem::create_directories((root.path() / path).parent_path());
    std::ofstream(root.path() / path) << text;
  };
  write("in/pack.json", R"({"name":"p","containers":{"A":{"dependencies":["p_b"]},"B":{"dependencies":["p_a"]}}})");
  write("in/A/a.txt", "a");
  write("in/B/b.txt", "b");
  EXPECT_FALSE(pack_builder::Build(root.path() / "in", root.path() / "out").ok);  // a cycle
  // p_nothing names no container of the pack.
  write("in/pack.json", R"({"name":"p","containers":{"A":{"dependencies":["p_nothing"]}}})");
  EXPECT_FALSE(pack_builder::Build(root.path() / "in", root.path() / "out").ok);
  write("in/pack.json", R"({"name":"../p"})");
  EXPECT_FALSE(pack_builder::Build(root.path() / "in", root.path() / "out").ok);
  // Joined to the pack folder out/p, this name would lead to "escape" directly under the root,
  // which is the path checked below.
  write("in/pack.json", R"({"name":"p","containers":{"A":{"name":"../../escape"}}})");
  EXPECT_FALSE(pack_builder::Build(root.path() / "in", root.path() / "out").ok);
  EXPECT_FALSE(std::filesystem::exists(root.path() / "escape"));
}

}  // namespace
