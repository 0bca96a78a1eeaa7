/*
 * Drives the update queue, package downloads and extension files against the test server. Watch
 * records starts and ends through the queue's events, and Second moves time on by one pass of the
 * queue. Clearing the URL hook makes every run fail at once, which isolates the scheduling from
 * real transfers. The managers are reached through shared instances, and the package test has to
 * mark the main pack's manager ready before a start is accepted.
 */
#include "content/update/game_downloader_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "content/update/extend_res_manager.h"
#include "content/update/package_downloader.h"
#include "tests/content/update/update_fixture.h"

namespace fs = std::filesystem;

class UpdaterQueue : public UpdateTest {
 protected:
  // Which packs were started (their first state change), by the second they started in.
  void Watch(GameDownloaderManager& queue) {
    // OnUpdate can come again in the same state, so only the change into VerifyURL counts as a
    // start. last is a reference into the map and carries the state to the next call. Both
    // handlers capture this, so the queue must not raise events once the fixture is gone.
    queue.OnUpdate.Add([this](GameDownloader& d) {
      auto& last = lastState_[&d];
      if (d.CurrentState() == GameDownloader::emState::VerifyURL && last != d.CurrentState())
        started.push_back(d.GamePackName);
      last = d.CurrentState();
    });
    queue.OnDone.Add([this](GameDownloader& d) { ended.push_back({d.GamePackName, d.CurrentState()}); });
  }
  // Slightly more than a second, so that a pass falls due within each call.
  void Second() { harness.Seconds(1.02f); }

  std::vector<std::string> started;
  std::vector<std::pair<std::string, GameDownloader::emState>> ended;

 private:
  std::map<const GameDownloader*, GameDownloader::emState> lastState_;
};

TEST_F(UpdaterQueue, AtMostFiveCountAndFinishedOnesLeaveOneASecond) {
  // Without the URL hook every run fails at once, and still counts until it is removed.
  Common::GetAssetBundleDownloadURLBySubGameFunc = nullptr;
  GameDownloaderManager* queue = GameDownloaderManager::Instance();
  Watch(*queue);
  for (int i = 1; i <= 7; ++i) queue->StartDownload("http://127.0.0.1:9/", "pack" + std::to_string(i));
  EXPECT_TRUE(started.empty());  // the first pass ran before the first task was queued
  EXPECT_EQ(queue->RegisteredCount(), 7u);
  Second();
  EXPECT_EQ(started, (std::vector<std::string>{"pack1", "pack2", "pack3", "pack4", "pack5"}));
  EXPECT_EQ(queue->DownloadingCount(), 5);
  // Each pass removes one finished updater, and the place it frees goes to the next in line: five
  // started, then six, then seven.
  Second();
  EXPECT_EQ(started.size(), 6u);
  Second();
  EXPECT_EQ(started.size(), 7u);
  for (const auto& [pack, state] : ended) EXPECT_EQ(state, GameDownloader::emState::Failed) << pack;
  // Two have left by now and five remain, at one a second, so ten seconds are more than enough to
  // empty the queue.
  harness.Seconds(10);
  EXPECT_EQ(queue->RegisteredCount(), 0u);
  EXPECT_FALSE(queue->IsRunning());
}

TEST_F(UpdaterQueue, TheSamePackTwiceCancelsAndResetsItsOneUpdater) {
  // Version 1 is installed and version 2 served, so the run has something to update.
  Install(Build(1, {{"Only", "one"}}));
  Serve(Build(2, {{"Only", "two"}}));
  GameDownloaderManager* queue = GameDownloaderManager::Instance();
  Watch(*queue);
  queue->StartDownload(server.BaseUrl() + "cdn/", "Shrine");
  GameDownloader* updater = queue->GetDownloader("Shrine");
  // Comes before any pass, so the updater has not started yet. The cancel is reported within this
  // very call, and only one start is seen in the whole test.
  queue->StartDownload(server.BaseUrl() + "cdn/", "Shrine");
  EXPECT_EQ(queue->GetDownloader("Shrine"), updater);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].second, GameDownloader::emState::Cancel);
  EXPECT_EQ(updater->CurrentState(), GameDownloader::emState::None);  // reset after the cancel
  ASSERT_TRUE(Until([&] { return ended.size() == 2; }));
  EXPECT_EQ(started.size(), 1u);
  EXPECT_EQ(ended.back().second, GameDownloader::emState::Completed);
  EXPECT_EQ(Read(PackFolder() / "shrine_only"), Read(dir() / "shrine-built-2/shrine/shrine_only"));
}

TEST_F(UpdaterQueue, CancelledBeforeItsTurnSizeRunsAndUnknownPacks) {
  Common::GetAssetBundleDownloadURLBySubGameFunc = nullptr;
  GameDownloaderManager* queue = GameDownloaderManager::Instance();
  Watch(*queue);
  // Asking does not create an updater, but cancelling does, and the new one counts as done.
  EXPECT_EQ(queue->GetDownloader("never"), nullptr);
  queue->CancelDownload("never");
  ASSERT_NE(queue->GetDownloader("never"), nullptr);
  EXPECT_TRUE(queue->GetDownloader("never")->IsDone());

  queue->StartDownload("http://127.0.0.1:9/", "dropped");
  // The task stays queued after the cancel and is discarded only when its turn comes.
  queue->CancelDownload("dropped");
  for (int i = 1; i <= 6; ++i) queue->StartCheckDownloadSize("http://127.0.0.1:9/", "size" + std::to_string(i));
  Second();
  // The dropped task used up its place in the pass; size runs never count against the five.
  EXPECT_EQ(std::count(started.begin(), started.end(), "dropped"), 0);
  // The pass takes five tasks: dropped and size1 to size4. size5 and size6 follow in the next one.
  EXPECT_EQ(started.size(), 4u);
  EXPECT_EQ(queue->DownloadingCount(), 0);
  Second();
  EXPECT_EQ(started.size(), 6u);
}

TEST_F(UpdaterQueue, APackageDownloadFetchesOnlyMissingContainersOfTheMainPack) {
  const auto built = [&] {
    const auto in = dir() / "main-source";
    // No containers are described, so the folders supply them: Ui and Sounds become mainapp_ui and
    // mainapp_sounds.
    Write(in / "pack.json", R"({"name":"MainApp","version":1})");
    Write(in / "Ui/a.txt", "a");
    Write(in / "Sounds/b.txt", "b");
    return pack_builder::Build(in, dir() / "main-built");
  }();
  ASSERT_TRUE(built.ok) << built.error;
  const auto mainFolder = data() / "AssetBundle" / "mainapp";

  // Refused until the main pack's manager is ready.
  engine::GameObject* object = engine::World::CreateObject("packages");
  PackageDownloader* packages = object->AddComponent<PackageDownloader>();
  const auto urls = [&] { return std::make_shared<std::vector<std::string>>(std::vector{server.BaseUrl() + "cdn/"}); };
  const auto list = [](std::vector<std::string> names) { return std::make_shared<std::vector<std::string>>(names); };
  EXPECT_FALSE(packages->StartDownload(urls(), list({"extra"})));
  // Sets the flag directly, without launching a pack, which is all that StartDownload asks for
  // here.
  AssetBundleManager::Instance()->SetIsReady(true);

  // No installed main manifest: failed, nothing asked.
  ASSERT_TRUE(packages->StartDownload(urls(), list({"extra"})));
  ASSERT_TRUE(Until([&] { return packages->IsDone(); }));
  EXPECT_EQ(packages->ErrorCode(), emErrorCode::LoadMainManifestFailed);

  // Everything present: completed without a transfer.
  fs::create_directories(mainFolder);
  fs::copy(built.packFolder, mainFolder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  ASSERT_TRUE(packages->StartDownload(urls(), list({"extra"})));
  ASSERT_TRUE(Until([&] { return packages->IsDone(); }));
  EXPECT_EQ(packages->CurrentState(), PackageDownloader::emState::Completed);
  EXPECT_EQ(packages->RequestedCount(), 0u);

  // One missing: fetched into the main pack's folder.
  for (const auto& entry : fs::directory_iterator(built.packFolder))
    server.Publish("/cdn/AssetBundle/" + entry.path().filename().string(), Read(entry.path()), {});
  // Removed after the copy above, so exactly one container is missing.
  fs::remove(mainFolder / "mainapp_sounds");
  ASSERT_TRUE(packages->StartDownload(urls(), list({"extra"})));
  ASSERT_TRUE(Until([&] { return packages->IsDone(); }));
  EXPECT_EQ(packages->CurrentState(), PackageDownloader::emState::Completed);
  EXPECT_EQ(Read(mainFolder / "mainapp_sounds"), Read(built.packFolder / "mainapp_sounds"));
  // "extra" is only the package's name: the container goes to the main pack's folder and no folder
  // of that name appears.
  EXPECT_FALSE(fs::exists(data() / "extra"));

  // A package name that leaves the data folder is refused.
  ASSERT_TRUE(packages->StartDownload(urls(), list({"../elsewhere"})));
  ASSERT_TRUE(Until([&] { return packages->IsDone(); }));
  EXPECT_EQ(packages->ErrorCode(), emErrorCode::InvalidPackageName);
}

TEST_F(UpdaterQueue, ExtensionFilesStayInsideTheDataFolder) {
  server.Publish("/extra/seal.png", "seal", {});
  ExtendResManager* extensions = ExtendResManager::Instance();
  // The url is a folder and the file name comes from localPath, so the request goes to
  // /extra/seal.png and the result to extras/seal.png.
  extensions->ExtendResInfoDic["seal"] = {.url = server.BaseUrl() + "extra/", .localPath = "extras/seal.png"};
  extensions->ExtendResInfoDic["away"] = {.url = server.BaseUrl() + "extra/", .localPath = "../seal.png"};
  for (const char* id : {"seal", "away", "unknown"}) {
    engine::Task task = extensions->DownloadOne(id, {});
    ASSERT_TRUE(Until([&] { return task.Step(); }));
  }
  EXPECT_EQ(Read(data() / "extras/seal.png"), "seal");
  EXPECT_FALSE(fs::exists(dir() / "seal.png"));
  // Only "seal" reached the server; the path that leaves the data folder and the unknown id end
  // without a request.
  EXPECT_EQ(server.Received().size(), 1u);

  std::vector<ExtendResInfo> local{{.url = "old/", .localPath = "a.png", .version = 1},
                                   {.url = "old/", .localPath = "b.png", .version = 1}};
  // Entries are matched by localPath: b.png takes the new url and version, a.png stays at version
  // 1, and c.png, unknown locally, is not added.
  ExtendResManager::MergeInfo(local, {{.url = "new/", .localPath = "b.png", .version = 2},
                                      {.url = "new/", .localPath = "c.png", .version = 2}});
  ASSERT_EQ(local.size(), 2u);
  EXPECT_EQ(local[0].version, 1);
  EXPECT_EQ(local[1].url, "new/");
  EXPECT_EQ(local[1].version, 2);
}
