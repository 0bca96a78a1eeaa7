/*
 * Supplies the steps of an updater test. Build turns a map of contents into a pack folder, Install
 * copies it under data(), Serve publishes it, and Update runs a downloader from MakeDownloader
 * until it is done. The downloader's hooks write into the public lists, which Update clears before
 * each run. SetUp changes settings shared by the whole process, and TearDown has to undo them.
 */
#pragma once
// A pack installed on the device and a newer version of it on the static test server,
// both made by the pack builder, with the updater's URL hook pointing at the server.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>

#include "content/container/container_format.h"
#include "content/download/web_request_download.h"
#include "content/file/compress.h"
#include "content/file/file_helper.h"
#include "content/pack/common.h"
#include "content/update/game_downloader.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/world.h"
#include "tests/content/managers/manager_fixture.h"
#include "tests/support/static_file_server.h"

class UpdateTest : public ManagerTest {
 public:
  // Folder name → its one file's bytes; a name ending in "*" is kept compressed.
  using Version = std::map<std::string, std::string>;

  // The standard fixes the sequence of mt19937, so equal seeds give equal bytes everywhere. One
  // byte is kept from each draw.
  static std::string Noise(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
  }

 protected:
  using Common = AssetBundlePacker::Common;
  using State = GameDownloader::emState;

  void SetUp() override {
    ManagerTest::SetUp();
    savedLimits_ = WebRequestDownload::limits;
    // Limits of five seconds let a stalled transfer fail soon instead of holding up the tests.
    WebRequestDownload::limits = {.responseSeconds = 5, .stallSeconds = 5};
    // A base ending in "cdn/" and the pack "Shrine" give "cdn/shrine/", the folder under which
    // Serve publishes.
    Common::GetAssetBundleDownloadURLBySubGameFunc = [](const std::string& url, const std::string& pack) {
      return url + container_format::LowerCase(pack) + "/";
    };
    output_ = engine::Log::OutputEnabled();
    engine::Log::SetOutputEnabled(false);
  }
  void TearDown() override {
    engine::Log::SetOutputEnabled(output_);
    Common::GetAssetBundleDownloadURLBySubGameFunc = nullptr;
    WebRequestDownload::limits = savedLimits_;
    ManagerTest::TearDown();
  }

  // The number is used for the folder names as well as the version, so each build within a test
  // needs its own.
  std::filesystem::path Build(int number, const Version& version) {
    const auto in = dir() / ("shrine-source-" + std::to_string(number));
    std::string containers;
    for (const auto& [folder, bytes] : version) {
      // "Packed*" is written to the folder "Packed" and adds "Packed":{"compress":true} to
      // pack.json. A comma goes in only before the second and later entries.
      const bool packed = folder.ends_with('*');
      const std::string name = packed ? folder.substr(0, folder.size() - 1) : folder;
      Write(in / name / "data.bin", bytes);
      if (packed) containers += std::string(containers.empty() ? "" : ",") + "\"" + name + "\":{\"compress\":true}";
    }
    Write(in / "pack.json", R"({"name":"Shrine","version":)" + std::to_string(number) + R"(,"containers":{)" +
                                containers + "}}");
    const auto built = pack_builder::Build(in, dir() / ("shrine-built-" + std::to_string(number)));
    // Not an ASSERT, because those return without a value and so cannot be used in a function that
    // returns one.
    EXPECT_TRUE(built.ok) << built.error;
    return built.packFolder;
  }

  std::filesystem::path PackFolder() const { return data() / "AssetBundle" / "shrine"; }
  std::filesystem::path Staging() const { return data() / "AssetBundle" / "Cache" / "shrine"; }

  // Copying throws if a file already exists in the target, so call this once per test.
  void Install(const std::filesystem::path& built) {
    std::filesystem::create_directories(PackFolder());
    std::filesystem::copy(built, PackFolder(), std::filesystem::copy_options::recursive);
  }
  // Files published earlier under the same names are replaced, but additional paths stay on the
  // server.
  void Serve(const std::filesystem::path& built) {
    for (const auto& entry : std::filesystem::directory_iterator(built))
      server.Publish("/cdn/shrine/" + entry.path().filename().string(), Read(entry.path()), served_);
  }
  std::string ServedPath(const std::string& file) const { return "/cdn/shrine/" + file; }

  GameDownloader* MakeDownloader() {
    engine::GameObject* object = engine::World::CreateObject("Shrine");
    GameDownloader* downloader = object->AddComponent<GameDownloader>();
    downloader->OnUpdate = [this](GameDownloader& d) {
      // Repeated states are merged here, while progress gets an entry for every update.
      if (states.empty() || states.back() != d.CurrentState()) states.push_back(d.CurrentState());
      progress.emplace_back(d.CurrentState(), d.CurrentProgress());
    };
    downloader->OnError = [this](GameDownloader&, emErrorCode code, const std::string&) { errors.push_back(code); };
    return downloader;
  }
  GameDownloader::UrlGroup Urls() const {
    return std::make_shared<std::vector<std::string>>(std::vector<std::string>{server.BaseUrl() + "cdn/"});
  }
  // True means that the run started and reached an end, not that it succeeded. Check CurrentState
  // for the outcome.
  bool Update(GameDownloader& downloader) {
    states.clear();
    progress.clear();
    errors.clear();
    return downloader.StartDownload(Urls(), "Shrine") && Until([&] { return downloader.IsDone(); });
  }

  test_support::StaticFileServer server;
  std::vector<State> states;
  std::vector<std::pair<State, float>> progress;
  std::vector<emErrorCode> errors;

 private:
  DownloadLimits savedLimits_{};
  bool output_ = true;
  // One fixed time, 438,000 hours after the clock's epoch, so serving a build again does not make
  // its files look newer.
  test_support::StaticFileServer::Clock::time_point served_{std::chrono::hours(24 * 365 * 50)};
};
