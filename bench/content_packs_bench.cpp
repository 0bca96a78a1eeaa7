// A pack of 2,000 containers holding 20,000 assets: reading its manifest and building the
// derived tables, and loading an asset from a container already loaded through the pack
// manager (the manifest look-up, the dependencies and the container's own table).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <random>

#include "content/container/container_format.h"
#include "content/file/platform.h"
#include "content/file/simple_json.h"
#include "content/managers/asset_bundle_manager.h"
#include "content/pack/common.h"
#include "engine/frame_loop.h"
#include "engine/log.h"
#include "engine/platform_folders.h"
#include "engine/prefs.h"
#include "engine/resets.h"
#include "engine/world.h"
#include "frame/settings/setting_asset.h"

namespace {

namespace fs = std::filesystem;
constexpr int kContainers = 2000;
constexpr int kAssetsEach = 10;

// The manifest, the containers and the look-ups all build their paths here, because the strings
// must match exactly: container 3, asset 7 is assets/bench/c3/a7.txt.
std::string AssetPath(int container, int asset) { return fmt::format("assets/bench/c{}/a{}.txt", container, asset); }
std::string ContainerName(int container) { return fmt::format("bench_c{}", container); }

ResourcesManifestRawData Manifest() {
  ResourcesManifestRawData raw;
  raw.Version = 1;
  for (int c = 0; c < kContainers; ++c) {
    ResourcesManifestRawData::AssetBundle record;
    record.AssetBundleName = ContainerName(c);
    for (int a = 0; a < kAssetsEach; ++a) record.Assets.push_back(AssetPath(c, a));
    record.Size = 1000;
    raw.AssetBundles.set(record.AssetBundleName, record);
  }
  return raw;
}

// The manifest is turned into text once, before the loop, so an iteration parses from memory and
// includes neither the writing nor any file access of this benchmark's own.
void ManifestLoadAndBuild(benchmark::State& state) {
  std::string text;
  SimpleJsonWriter::WriteToString(Manifest(), text);
  for (auto _ : state) {
    auto manifest = ResourcesManifest::LoadContent(text);
    benchmark::DoNotOptimize(manifest);
  }
  state.counters["manifest KiB"] = static_cast<double>(text.size()) / 1024.0;
}
BENCHMARK(ManifestLoadAndBuild)->Unit(benchmark::kMillisecond);

// The pack in a data folder of its own, launched once, every container loaded.
class LaunchedPack {
 public:
  // Builds the pack on disk and launches it. The folders are redirected to the temporary root
  // before preferences open and before the manager starts, so the run works on its own data.
  LaunchedPack() {
    engine::Log::SetOutputEnabled(false);
    std::string pattern = (fs::temp_directory_path() / "temple-bench-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    engine::PlatformFolders::SetPersistent(root_ / "data");
    engine::PlatformFolders::SetInstall(root_ / "install");
    Platform::Forget();
    AssetBundlePacker::Common::Forget();
    engine::Prefs::Open(root_ / "data");
    CurrentSettingAsset().IsNeedHotFix = true;
    CurrentSettingAsset().isSingleGameApp = false;
    const fs::path pack = root_ / "data/AssetBundle/bench";
    fs::create_directories(pack);
    // The main container lists no assets but carries the manifest of all the others. The empty
    // vector has to be given here, since the loop below appends through main.manifest.
    container_format::Index main{"AssetBundle", {}, {}, "", std::vector<container_format::ManifestEntry>{}};
    for (int c = 0; c < kContainers; ++c) {
      container_format::Index index;
      index.name = ContainerName(c);
      std::vector<container_format::File> files;
      for (int a = 0; a < kAssetsEach; ++a) {
        // The index and the file list receive the same path in the same order.
        index.assets.push_back(AssetPath(c, a));
        files.push_back({AssetPath(c, a), fmt::format("text {} {}", c, a)});
      }
      const std::string bytes = container_format::Write(index, files);
      std::ofstream(pack / index.name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      // Every container needs the first one, as packs share their common container.
      main.manifest->push_back({index.name, std::string(32, 'a'), c == 0 ? std::vector<std::string>{}
                                                                           : std::vector<std::string>{ContainerName(0)}});
    }
    // Written after the loop because its manifest gains one entry for each container: 2,000 in the
    // end, of which only the first has no dependency.
    const std::string mainBytes = container_format::Write(main, {});
    std::ofstream(pack / "AssetBundle", std::ios::binary).write(mainBytes.data(), static_cast<std::streamsize>(mainBytes.size()));
    SimpleJsonWriter::WriteToFile(Manifest(), (pack / "ResourcesManifest.cfg").string());
    // copy_file does not create missing parent folders, so the target folder comes first. The
    // install and data folders then hold identical manifests.
    fs::create_directories(root_ / "install/AssetBundle/bench");
    fs::copy_file(pack / "ResourcesManifest.cfg", root_ / "install/AssetBundle/bench/ResourcesManifest.cfg");
    manager_ = AssetBundleSubGameManager::Instance();
    // The launch progresses as frames are stepped, so the loop below drives the frame loop by hand
    // until the manager reports that it has finished.
    manager_->Relaunch("bench", true);
    while (!manager_->WaitForLaunch()) engine::FrameLoop::Step(1.0f / 60);
    // Loading asset 0 of each container brings all 2,000 containers in now, which keeps their
    // first load out of the measured loop.
    for (int c = 0; c < kContainers; ++c) manager_->LoadAsset<TextAsset>(AssetPath(c, 0));
  }
  // Objects go first, then the containers, then the preferences; the folder is deleted last, once
  // these have been shut down.
  ~LaunchedPack() {
    engine::World::Clear();
    AssetBundle::UnloadAllAssetBundles(true);
    engine::Prefs::Close();
    // The benchmark runs more than once in the process: the next launch starts afresh.
    engine::Resets::RunAll();
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  AssetBundleSubGameManager* manager() const { return manager_; }

 private:
  fs::path root_;
  // Borrowed from Instance(), so the destructor does not delete it.
  AssetBundleSubGameManager* manager_ = nullptr;
};

void LoadAssetFromALoadedContainer(benchmark::State& state) {
  LaunchedPack pack;
  if (!pack.manager()->IsReady()) state.SkipWithError("the pack did not launch");
  // The fixed seed repeats the same sequence of picks on each call.
  std::mt19937 random(3);
  for (auto _ : state) {
    const int c = static_cast<int>(random() % kContainers);
    // Any of the ten assets can be picked, so about nine picks in ten name one other than the a0
    // loaded by the constructor.
    auto asset = pack.manager()->LoadAsset<TextAsset>(AssetPath(c, static_cast<int>(random() % kAssetsEach)));
    if (!asset) state.SkipWithError("an asset did not load");
    benchmark::DoNotOptimize(asset);
  }
}
BENCHMARK(LoadAssetFromALoadedContainer)->Unit(benchmark::kMicrosecond);

}  // namespace
