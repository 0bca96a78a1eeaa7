/*
 * Parses a hand-written manifest and checks the look-ups made from it: which container holds an
 * asset or scene, which containers share a load order, and what is logged on a miss. One constant
 * text feeds most of the tests, and the order of its entries matters because the tables keep it. A
 * default-constructed manifest stands for one without data; its look-ups answer with nothing. The
 * last test covers ResourcesPackages, where a failed load keeps the earlier content.
 */
#include <gtest/gtest.h>

#include "content/pack/resources_manifest.h"
#include "content/pack/resources_packages.h"
#include "tests/content/content_folders.h"
#include "tests/content/error_log.h"

namespace {

// pack_b stands before pack_a so that file order cannot be mistaken for sorted order. Both list
// ui/shared.bytes and s/town.scene, and pack_a leaves out LoadOrder and Size so that the defaults
// show. Changing an entry here affects the expectations of several tests.
const char* kManifest = R"(
  {
    "Version": 7,
    "AssetBundles": {
      "pack_b": {"AssetBundleName": "pack_b", "Assets": ["ui/icon.png", "ui/shared.bytes"], "Scenes": ["s/town.scene"],
                 "Size": 1500, "Crc": 3735928559, "LoadOrder": 1},
      "pack_a": {"AssetBundleName": "pack_a", "Assets": ["ui/shared.bytes", "ui/bg.png.bytes", "ui/door.prefab"],
                 "Scenes": ["s/town.scene"], "IsEmbeded": true},
      "pack_c": {"AssetBundleName": "pack_c", "LoadOrder": 1, "IsEmbeded": true},
      "pack_d": {"AssetBundleName": "pack_d", "LoadOrder": 1}
    },
    "Scenes": {"Town": {"SceneLevelName": "Town", "ScenePath": "s/town.scene"}}
  }
)";

using Manifests = ContentFolders;

TEST_F(Manifests, RecordsKeepTheirDefaultsAndTheTablesTheFileOrder) {
  const auto manifest = ResourcesManifest::LoadContent(kManifest);  // white space around the text
  ASSERT_NE(manifest, nullptr);
  EXPECT_EQ(manifest->RawData.Version, 7u);
  const auto* a = manifest->Find("pack_a");
  ASSERT_NE(a, nullptr);
  // Absent fields take the record's defaults, 255 for LoadOrder. An explicit value has to be given
  // to get a lower one.
  EXPECT_EQ(a->LoadOrder, 255);
  EXPECT_EQ(a->Size, 0);
  EXPECT_FALSE(a->IsCompress);
  EXPECT_TRUE(manifest->Find("pack_c")->Assets.empty());
  // The Crc is printed in hex: 3735928559 is DEADBEEF. The number is above 2147483647, so a signed
  // 32-bit field could not hold it.
  EXPECT_EQ(manifest->Find("pack_b")->ToString(), "\npack_b\nSize:1500\nCrc:DEADBEEF");

  // Listed by two containers: both, in file order (b before a); a scene: the first.
  const auto& assets = *manifest->Data.AssetTable;
  EXPECT_EQ(assets.at("ui/shared.bytes"), (std::vector<std::string>{"pack_b", "pack_a"}));
  EXPECT_EQ(manifest->Data.SceneTable->at("s/town.scene"), "pack_b");
  // Two steps: the level name "Town" gives the path s/town.scene, and the scene table gives pack_b
  // for that path.
  EXPECT_EQ(manifest->GetAssetBundleNameBySceneLevelName("Town"), "pack_b");

  // pack_c also has order 1 but is embedded, so it is left out when the flag is false.
  EXPECT_EQ(manifest->GetSameLoadOrderAssetBundles(1, false), (std::vector<std::string>{"pack_b", "pack_d"}));
  // With the flag true pack_a is there in spite of its order of 255, and pack_c is listed twice. A
  // caller cannot take the result as free of repeats.
  EXPECT_EQ(manifest->GetSameLoadOrderAssetBundles(1, true), (std::vector<std::string>{"pack_a", "pack_c", "pack_c"}));
  // pack_a is the one record with order 255, and it is embedded, so nothing remains.
  EXPECT_EQ(manifest->GetSameLoadOrderAssetBundles(255, false), std::vector<std::string>{});
}

TEST_F(Manifests, ExtensionFallBacks) {
  const auto manifest = ResourcesManifest::LoadContent(kManifest);
  // The path is both input and output of the look-up. foundAs is what it holds afterwards: the
  // form that matched, or on a miss the last form tried.
  struct Case {
    std::string asked;
    std::optional<std::string> container;
    std::string foundAs;
  };
  // A path without an extension goes through a list of endings, so "ui/icon" ends as ui/icon.png
  // and the unknown "ui/none" as ui/none.psd. A picture path that already has one only gets
  // ".bytes" added.
  const Case cases[] = {
      {"ui/icon.png", "pack_b", "ui/icon.png"},
      {"ui/icon", "pack_b", "ui/icon.png"},
      {"ui/door", "pack_a", "ui/door.prefab"},
      {"ui/shared", "pack_b", "ui/shared.bytes"},
      {"ui/bg.png", "pack_a", "ui/bg.png.bytes"},  // a picture kept as bytes; ".prefab" is never tried
      {"ui/none.png", std::nullopt, "ui/none.png.bytes"},
      {"ui/none", std::nullopt, "ui/none.psd"},
  };
  for (const Case& c : cases) {
    // A copy, since the call rewrites its argument and c.asked is still needed for the messages.
    std::string path = c.asked;
    const auto containers = manifest->GetAllAssetBundleName(path);
    EXPECT_EQ(containers.has_value(), c.container.has_value()) << c.asked;
    // A mismatch has already been reported above; the guard keeps it from dereferencing an empty
    // optional.
    if (containers && c.container) {
      EXPECT_EQ(containers->front(), *c.container) << c.asked;
    }
    EXPECT_EQ(path, c.foundAs) << c.asked;
  }
  // Opened after the loop, whose misses would otherwise be in the log too.
  ErrorLog log;
  std::string path = "ui/none.webp";
  EXPECT_FALSE(manifest->GetAllAssetBundleName(path));
  EXPECT_TRUE(log.Has("Binary Image load failed: ui/none.webp.bytes"));
}

TEST_F(Manifests, LookUpsAndTheirLogs) {
  const auto manifest = ResourcesManifest::LoadContent(kManifest);
  {
    ErrorLog log;
    EXPECT_EQ(manifest->Find("unknown"), nullptr);
    // Find is silent on a miss while the Crc and Size getters log one, so this check has to come
    // before them.
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(manifest->GetAssetBundleCrc("unknown"), 0u);
    EXPECT_EQ(manifest->GetAssetBundleSize("unknown"), 0);
    EXPECT_TRUE(log.Has("ResourcesManifest RawData not contains: unknown"));
  }
  EXPECT_EQ(manifest->GetAssetBundleCrc("pack_b"), 3735928559u);
  EXPECT_EQ(manifest->GetAssetBundleSize("pack_b"), 1500);
  // The empty name passes the check although it has no record. Callers still get null for its info
  // and 0 for its Crc.
  EXPECT_TRUE(manifest->CheckRawData("", false));
  EXPECT_EQ(manifest->GetAssetBundleInfo("", false), nullptr);
  EXPECT_EQ(manifest->GetAssetBundleCrc(""), 0u);
  {
    ErrorLog log;
    EXPECT_EQ(manifest->FindScene("Nowhere"), nullptr);
    // FindScene goes by level name and GetAssetBundleNameByScene by path, and each message names
    // the table that lacked the key.
    EXPECT_TRUE(log.Has("RawData.Scenes.ContainsKey false:Nowhere"));
    EXPECT_EQ(manifest->GetAssetBundleNameByScene("s/none.scene"), std::nullopt);
    EXPECT_TRUE(log.Has("Data.SceneTable.ContainsKey false:s/none.scene"));
  }

  // Without any data the messages differ from those for an unknown key, which tells a manifest
  // that was never loaded from a wrong name.
  ResourcesManifest empty;
  ErrorLog log;
  EXPECT_FALSE(empty.CheckRawData("x", true));
  EXPECT_TRUE(log.Has("ResourcesManifest RawData is Empty"));
  std::string path = "ui/icon";
  EXPECT_FALSE(empty.GetAllAssetBundleName(path));
  EXPECT_TRUE(log.Has("ResourceManifest AssetTable is null, can not load:ui/icon"));
  EXPECT_EQ(empty.FindScene("Town"), nullptr);
  EXPECT_TRUE(log.Has("RawData.Scenes.Count == 0"));
  EXPECT_EQ(empty.GetAssetBundleNameByScene("s"), std::nullopt);
  EXPECT_TRUE(log.Has("Data.SceneTable == null"));
  EXPECT_TRUE(empty.GetSameLoadOrderAssetBundles(1, true).empty());
}

TEST_F(Manifests, FilesThatGiveNoManifest) {
  Write(dir() / "ok.cfg", kManifest);
  EXPECT_NE(ResourcesManifest::Load((dir() / "ok.cfg").string()), nullptr);
  EXPECT_EQ(ResourcesManifest::Load((dir() / "none.cfg").string()), nullptr);
  Write(dir() / "empty.cfg", "");
  EXPECT_EQ(ResourcesManifest::Load((dir() / "empty.cfg").string()), nullptr);
  // The JSON breaks off inside an array. This failure must leave something in the log; for the
  // missing and the empty file only the null result is checked.
  Write(dir() / "bad.cfg", "{\"AssetBundles\": [");
  ErrorLog log;
  EXPECT_EQ(ResourcesManifest::Load((dir() / "bad.cfg").string()), nullptr);
  EXPECT_FALSE(log.lines.empty());
}

TEST_F(Manifests, PackageLists) {
  Write(dir() / "p.cfg", R"({"Packages": {"Town": {"Name": "Town", "AssetList": ["ui/icon.png"]}, "Empty": {"Name": "Empty"}}})");
  ResourcesPackages packages;
  EXPECT_TRUE(packages.Load((dir() / "p.cfg").string()));
  ASSERT_NE(packages.Find("Town"), nullptr);
  EXPECT_EQ(packages.Find("Town")->AssetList, std::vector<std::string>{"ui/icon.png"});
  EXPECT_TRUE(packages.Find("Empty")->AssetList.empty());
  // Package names are compared with their case.
  EXPECT_EQ(packages.Find("town"), nullptr);
  EXPECT_FALSE(packages.Load((dir() / "none.cfg").string()));
  EXPECT_NE(packages.Find("Town"), nullptr);  // left as it was
}

}  // namespace
