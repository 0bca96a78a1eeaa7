/*
 * Loads containers from memory, from files and in the background, and checks what they give back
 * and what they refuse. Well-formed ones come from SampleContainer or the format's writer, damaged
 * ones from RawZip, byte patches and random changes. Loaded containers sit in a table shared by
 * the whole process, which admits one of each name, so tests must unload what they open before the
 * name can be used again. A refusal gives a null pointer and a line in the error log.
 */
#include <gtest/gtest.h>

#include <random>

#include "content/container/asset_bundle.h"
#include "content/file/file_helper.h"
#include "engine/log.h"
#include "engine/world.h"
#include "frame/crypto/crypt_utils.h"
#include "tests/content/container/container_fixture.h"
#include "tests/content/content_folders.h"
#include "tests/content/error_log.h"
#include "tests/content/run_task.h"

namespace {

class Containers : public ContentFolders {
 protected:
  // The table of loaded containers outlives a test, so a name left in it would make the next
  // test's load fail. Unloading comes before the folders are reset.
  void TearDown() override {
    AssetBundle::UnloadAllAssetBundles(true);
    ContentFolders::TearDown();
  }
};

TEST_F(Containers, GiveTheirAssetsInAnyLetterCase) {
  const std::string bytes = SampleContainer();
  // The checksum covers the bytes of the whole archive as served, not the files inside it.
  const auto crc = static_cast<std::uint32_t>(CryptUtils::CRC32(AsBytes(bytes)));
  auto bundle = AssetBundle::LoadFromMemory(bytes, crc);
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->name(), "mainapp_ui");
  EXPECT_TRUE(bundle->Contains("Assets/MainApp/UI/readme.txt"));
  // The sample holds ordinary assets as well as a scene; one scene is enough for this to be true.
  EXPECT_TRUE(bundle->isStreamedSceneAssetBundle());

  const auto text = bundle->LoadAsset<TextAsset>("assets/mainapp/ui/README.txt");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "read me");
  // The container lists readme.txt in lower case, so this name comes from the path as it was first
  // asked for, without folder and extension.
  EXPECT_EQ(text->name, "README");
  // Compares pointers: two spellings of one path lead to the same loaded object, not to two
  // copies.
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("assets/mainapp/ui/readme.txt"), bundle->LoadAsset<TextAsset>("ASSETS/mainapp/ui/readme.txt"));
  const auto panel = bundle->LoadAsset<TemplateAsset>("assets/mainapp/ui/panel.prefab");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->root["name"], "Panel");
  EXPECT_EQ(bundle->LoadAsset<TemplateAsset>("assets/mainapp/ui/readme.txt"), nullptr);  // not a template
  const auto clip = bundle->LoadAsset<engine::AudioClip>("assets/mainapp/ui/click.wav");
  ASSERT_NE(clip, nullptr);
  // The sample's bytes are no real wave file, so loading a clip does not depend on decoding them.
  EXPECT_EQ(clip->path(), "assets/mainapp/ui/click.wav");
  // A scene is found by its bare name in any letter case as well as by its full path.
  EXPECT_EQ(bundle->LoadSceneText("town"), R"({"name":"Town","objects":[]})");
  EXPECT_EQ(bundle->LoadSceneText("assets/mainapp/scenes/Town.scene"), bundle->LoadSceneText("Town"));
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("assets/mainapp/ui/missing.txt"), nullptr);
  EXPECT_EQ(bundle->LoadAsset<AssetBundleManifest>("AssetBundleManifest"), nullptr);  // not a main container
}

TEST_F(Containers, OneOfANameIsLoadedAtATime) {
  auto first = AssetBundle::LoadFromMemory(SampleContainer());
  ASSERT_NE(first, nullptr);
  ErrorLog log;
  EXPECT_EQ(AssetBundle::LoadFromMemory(SampleContainer()), nullptr);
  EXPECT_TRUE(log.Has("already loaded"));
  EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 1u);
  // Unload frees the name at once, although first still points to the object. From then on that
  // object gives no bytes, and the same container can be loaded again.
  first->Unload(false);
  EXPECT_FALSE(first->loaded());
  EXPECT_EQ(first->LoadBytes("assets/mainapp/ui/readme.txt"), std::nullopt);
  EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
  EXPECT_NE(AssetBundle::LoadFromMemory(SampleContainer()), nullptr);
}

TEST_F(Containers, FromFilesAndInTheBackground) {
  Write(dir() / "ui.bundle", SampleContainer("from_file"));
  // The returned pointer is dropped, yet the container still counts below, where two are loaded:
  // the table keeps it alive.
  EXPECT_NE(AssetBundle::LoadFromFile((dir() / "ui.bundle").string()), nullptr);
  EXPECT_EQ(AssetBundle::LoadFromFile((dir() / "none.bundle").string()), nullptr);

  Write(dir() / "bg.bundle", SampleContainer("background"));
  auto request = AssetBundle::LoadFromFileAsync((dir() / "bg.bundle").string());
  ASSERT_TRUE(WaitFor([&] { return request->isDone(); }));
  ASSERT_NE(request->assetBundle(), nullptr);
  EXPECT_EQ(request->assetBundle()->name(), "background");
  EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 2u);

  // Done also covers failure, so a caller has to look at assetBundle() after waiting. Here the
  // wrong checksum leaves it null.
  auto failed = AssetBundle::LoadFromFileAsync((dir() / "bg.bundle").string(), 1);  // wrong CRC
  ASSERT_TRUE(WaitFor([&] { return failed->isDone(); }));
  EXPECT_EQ(failed->assetBundle(), nullptr);
}

TEST_F(Containers, TheMainOneGivesTheManifestRecord) {
  container_format::Index index;
  index.name = "AssetBundle";
  // The hashes are 32 equal letters, a different letter for each container, so a mix-up of entries
  // would show. Container c names both a and b as dependencies.
  index.manifest = std::vector<container_format::ManifestEntry>{
      {"a", std::string(32, 'a'), {}}, {"b", std::string(32, 'b'), {"a"}}, {"c", std::string(32, 'c'), {"a", "b"}}};
  auto main = AssetBundle::LoadFromMemory(container_format::Write(index, {}));
  ASSERT_NE(main, nullptr);
  const auto manifest = main->LoadAsset<AssetBundleManifest>("AssetBundleManifest");
  ASSERT_NE(manifest, nullptr);
  EXPECT_EQ(manifest->GetAllAssetBundles(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(manifest->GetAllDependencies("c"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(manifest->GetAssetBundleHash("b"), std::string(32, 'b'));
  // An unknown name is answered with 32 zeros and an empty dependency list, not with a failure.
  EXPECT_EQ(manifest->GetAssetBundleHash("z"), std::string(32, '0'));
  EXPECT_TRUE(manifest->GetAllDependencies("z").empty());
}

TEST_F(Containers, PlacesItsMainTemplateFromAFolder) {
  Write(dir() / "packs/ui.bundle", SampleContainer("placed"));
  ASSERT_TRUE(RunTask(FileHelper::LoadAssetbundleFromLocal((dir() / "packs").string(), "ui.bundle")));
  // The sample's index names panel.prefab as its main asset, and the object placed in the world
  // takes the name Panel from that template.
  EXPECT_NE(engine::World::Find("Panel"), nullptr);
  // The world is shared by the process, so the placed object would otherwise still be found by
  // later tests.
  engine::World::Clear();
}

// The archive writer refuses two entries of one name, so the second is renamed in the bytes.
std::string Renamed(std::string zip, const std::string& from, const std::string& to) {
  // Both names must have the same length, as files/b.txt and files/a.txt do. A zip stores name
  // lengths and record offsets, and a longer name would break those instead of making a duplicate.
  // The loop reaches the local header as well as the central directory.
  for (auto at = zip.find(from); at != std::string::npos; at = zip.find(from, at + 1)) zip.replace(at, from.size(), to);
  return zip;
}

TEST_F(Containers, DamagedOnesGiveNoneAndSayWhy) {
  const std::string good = SampleContainer();
  const auto goodCrc = static_cast<std::uint32_t>(CryptUtils::CRC32(AsBytes(good)));
  // Assets are listed without the files/ prefix under which the archive stores them, so a.txt here
  // means the entry files/a.txt.
  const std::string index = R"({"format":1,"name":"x","assets":["a.txt"]})";
  struct Case {
    std::string name;
    std::string bytes;
    std::uint32_t crc;
  };
  // Most rows break one rule and leave the rest intact, so the refusal points to that rule. The
  // last rows patch fields by their offsets in the zip format: uncompressed size at 24 in a
  // directory record and 22 in a local header, CRC at 16 and 14. The patch hits the record of
  // index.json too. These archives are stored, not deflated, so the data stays as written.
  const Case cases[] = {
      {"empty", "", 0},
      {"not a zip", "PK but nothing else", 0},
      {"truncated", good.substr(0, good.size() / 2), 0},
      {"truncated at the end record", good.substr(0, good.size() - 4), 0},
      {"wrong CRC", good, goodCrc ^ 1u},
      {"no index", RawZip({{"files/a.txt", "a"}}), 0},
      {"index is no JSON", RawZip({{"index.json", "{nope"}, {"files/a.txt", "a"}}), 0},
      {"index names no container", RawZip({{"index.json", R"({"format":1,"name":"","assets":[]})"}}), 0},
      {"index of another format", RawZip({{"index.json", R"({"format":9,"name":"x"})"}}), 0},
      {"index lists a missing file", RawZip({{"index.json", index}}), 0},
      {"index lists an escaping path", RawZip({{"index.json", R"({"format":1,"name":"x","assets":["../a.txt"]})"}, {"files/../a.txt", "a"}}), 0},
      {"entry climbs out", RawZip({{"index.json", index}, {"files/a.txt", "a"}, {"../../evil", "x"}}), 0},
      {"absolute entry", RawZip({{"index.json", index}, {"files/a.txt", "a"}, {"/etc/evil", "x"}}), 0},
      {"backslash entry", RawZip({{"index.json", index}, {"files/a.txt", "a"}, {"files\\..\\evil", "x"}}), 0},
      {"drive entry", RawZip({{"index.json", index}, {"files/a.txt", "a"}, {"C:evil", "x"}}), 0},
      {"folder entry", RawZip({{"index.json", index}, {"files/a.txt", "a"}, {"files/", ""}}), 0},
      {"repeated entry", Renamed(RawZip({{"index.json", index}, {"files/a.txt", "a"}, {"files/b.txt", "b"}}), "files/b.txt", "files/a.txt"), 0},
      // Sizes that do not match the data, in the central directory or in both headers.
      {"false size in the directory",
       PatchZipField(RawZip({{"index.json", index}, {"files/a.txt", "abcdef"}}, true), "PK\x01\x02", 24, 3), 0},
      {"false sizes in both headers",
       PatchZipField(PatchZipField(RawZip({{"index.json", index}, {"files/a.txt", "abcdef"}}, true), "PK\x01\x02", 24, 60),
                     "PK\x03\x04", 22, 60),
       0},
      {"false CRC in both headers",
       PatchZipField(PatchZipField(RawZip({{"index.json", index}, {"files/a.txt", "abcdef"}}, true), "PK\x01\x02", 16, 7),
                     "PK\x03\x04", 14, 7),
       0},
  };
  for (const Case& c : cases) {
    // A new log for each case, so lines from an earlier refusal cannot stand in for a missing one.
    ErrorLog log;
    EXPECT_EQ(AssetBundle::LoadFromMemory(c.bytes, c.crc), nullptr) << c.name;
    EXPECT_FALSE(log.lines.empty()) << c.name;
  }
  EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(Containers, RandomDamageNeverGetsPastTheChecks) {
  const std::string good = SampleContainer();
  // The fixed seed repeats the same damage in every run, so a failure can be reproduced.
  std::mt19937 random(20240611);
  int opened = 0;
  // Up to 3000 refusals would flood the output. The old setting is put back after the loop.
  const bool output = engine::Log::OutputEnabled();
  engine::Log::SetOutputEnabled(false);
  for (int round = 0; round < 3000; ++round) {
    std::string damaged = good;
    // Three kinds of damage: cut the end off, overwrite one to eight bytes, or insert a run of one
    // to 16 equal bytes. The cut takes a remainder of the size, so it always removes at least one
    // byte.
    switch (random() % 3) {
      case 0: damaged.resize(random() % damaged.size()); break;
      case 1:
        for (int i = 0, n = 1 + static_cast<int>(random() % 8); i < n; ++i)
          damaged[random() % damaged.size()] = static_cast<char>(random());
        break;
      default: {
        const std::size_t at = random() % damaged.size();
        damaged.insert(at, std::string(1 + random() % 16, static_cast<char>(random())));
      }
    }
    auto bundle = AssetBundle::LoadFromMemory(damaged);
    if (!bundle) continue;
    // What opens holds only files the index lists, each whole.
    ++opened;
    for (const std::string& path : bundle->GetAllAssetNames()) EXPECT_TRUE(bundle->LoadBytes(path).has_value());
    // Without this the next container that opens would be refused as already loaded, and the
    // remaining rounds would test nothing but that.
    bundle->Unload(true);
  }
  engine::Log::SetOutputEnabled(output);
  // Guards the test itself: if every damaged container opened, the checks would not be working.
  EXPECT_LT(opened, 3000);
}

}  // namespace
