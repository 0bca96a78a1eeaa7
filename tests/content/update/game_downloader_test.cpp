/*
 * Drives GameDownloader against a local static server and checks what ends up on disk. The tests
 * build version 1 of a pack and install it, then build version 2 and serve it. A run then goes to
 * its end through the fixture's Update, or frame by frame where it must be stopped midway. The
 * outcome is read from the pack folder, the staging folder, the server's request log, and the
 * states, progress and errors that the downloader's hooks record. Faults and altered files must be
 * set up after Serve, because Serve publishes the genuine files again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>

#include "content/update/download_cache.h"
#include "tests/content/update/update_fixture.h"

namespace fs = std::filesystem;

namespace {

// Keys are folder names, and the builder turns "Changed" into the container "shrine_changed".
// "Same" has identical bytes in both versions, so a run must not request it. "Packed" is stored
// plain here but compressed in the offered version.
const UpdateTest::Version kInstalled{
    {"Changed", "changed v1"}, {"Same", "the same in both"}, {"Dropped", "dropped in v2"}, {"Packed", "packed v1"}};
// Changed again, one new, one dropped, and one the server holds compressed.
UpdateTest::Version Offered() {
  // The star asks Build for compression. Its 3000 noise bytes hardly shrink while the 20000 equal
  // letters nearly vanish, so the compressed and unpacked sizes lie far apart and cannot be mixed
  // up unnoticed.
  return {{"Changed", "changed v2"},
          {"Same", "the same in both"},
          {"New", "new in v2"},
          {"Packed*", UpdateTest::Noise(3000, 1) + std::string(20000, 'z')}};
}

}  // namespace

TEST_F(UpdateTest, AnUpdateFetchesWhatChangedDeletesWhatWentAndInstallsTheNewConfiguration) {
  Install(Build(1, kInstalled));
  // The folder is kept because it is the reference that the installed files are compared with at
  // the end.
  const auto offered = Build(2, Offered());
  Serve(offered);
  GameDownloader* downloader = MakeDownloader();
  ASSERT_TRUE(Update(*downloader));

  EXPECT_EQ(downloader->CurrentState(), State::Completed);
  EXPECT_EQ(downloader->ErrorCode(), emErrorCode::None);
  // The OnUpdate hook stores a state only when it differs from the last one, so this list is the
  // exact order of transitions, however many frames each state took.
  EXPECT_EQ(states, (std::vector<State>{State::VerifyURL, State::DownloadManifeset, State::DownloadAssetBundle,
                                         State::CopyCacheFile, State::Dispose, State::Completed}));
  // Containers and both configuration files must match byte for byte. The packed container is
  // compared under its plain name, so it has to arrive unpacked, and its archive may not stay
  // behind.
  for (const char* name : {"shrine_changed", "shrine_new", "shrine_packed", "shrine_same", "AssetBundle",
                           "ResourcesManifest.cfg"})
    EXPECT_EQ(Read(PackFolder() / name), Read(offered / name)) << name;
  EXPECT_FALSE(fs::exists(PackFolder() / "shrine_dropped"));
  EXPECT_FALSE(fs::exists(PackFolder() / "shrine_packed.7z"));
  EXPECT_FALSE(fs::exists(Staging()));
  // Unchanged content is recognised without a request, and the packed container is asked for once,
  // in its compressed form only.
  EXPECT_TRUE(server.ReceivedFor(ServedPath("shrine_same")).empty());
  EXPECT_TRUE(server.ReceivedFor(ServedPath("shrine_packed")).empty());
  EXPECT_EQ(server.ReceivedFor(ServedPath("shrine_packed.7z")).size(), 1u);

  // 0.8 of the bytes while fetching, up to 0.9 while copying, 0.95 once disposed, 1 at the end.
  const std::map<State, std::pair<float, float>> bounds{{State::VerifyURL, {0, 0}},
                                                        {State::DownloadManifeset, {0, 0}},
                                                        {State::DownloadAssetBundle, {0, 0.8f}},
                                                        {State::CopyCacheFile, {0.8f, 0.9f}},
                                                        {State::Dispose, {0.9f, 0.95f}},
                                                        {State::Completed, {1, 1}}};
  // Set once a value strictly between 0 and 0.8 is seen. Progress that jumped from 0 straight to
  // 0.8 would satisfy the bounds but leave this false.
  bool fetching = false;
  for (const auto& [state, value] : progress) {
    // The tolerance of 1e-5 absorbs float rounding at the edges, such as a sum that ends just
    // above 0.8.
    EXPECT_GE(value, bounds.at(state).first - 1e-5f) << static_cast<int>(state);
    EXPECT_LE(value, bounds.at(state).second + 1e-5f) << static_cast<int>(state);
    fetching = fetching || (state == State::DownloadAssetBundle && value > 0 && value < 0.8f);
  }
  EXPECT_TRUE(fetching);
  // Must be fatal: with fewer than two entries the unsigned index size() - 2 would wrap around and
  // read out of range.
  ASSERT_GE(progress.size(), 2u);
  EXPECT_FLOAT_EQ(progress[progress.size() - 2].second, 0.95f);
  EXPECT_FLOAT_EQ(progress.back().second, 1.f);

  // The same version again: nothing to fetch.
  const auto requests = server.Received().size();
  // The same downloader is started a second time, so a completed run has to leave it restartable.
  ASSERT_TRUE(Update(*downloader));
  EXPECT_EQ(downloader->CurrentState(), State::Completed);
  EXPECT_EQ(server.Received().size(), requests + 2);  // the two configuration files
}

TEST_F(UpdateTest, AnInterruptedUpdateKeepsWhatArrivedAndTheNextRunFetchesOnlyTheRest) {
  Version installed;
  Version offered;
  // Gives PartA to PartE, which become shrine_parta to shrine_parte. The letter's code is the seed
  // (65 for 'A'), so the five contents differ from one another and hardly compress.
  for (char c = 'A'; c <= 'E'; ++c) {
    installed[std::string("Part") + c] = "old " + std::string(1, c);
    offered[std::string("Part") + c] = Noise(6000, static_cast<unsigned>(c));
  }
  const auto old = Build(1, installed);
  Install(old);
  const auto fresh = Build(2, offered);
  Serve(fresh);
  // Cuts the reply off after 2000 bytes, one time only. The first run therefore fails on this
  // container, and the second can finish it.
  server.Fault(ServedPath("shrine_partd"), {.dropAfter = 2000, .times = 1});

  GameDownloader* downloader = MakeDownloader();
  ASSERT_TRUE(Update(*downloader));
  EXPECT_EQ(downloader->CurrentState(), State::Failed);
  EXPECT_EQ(downloader->ErrorCode(), emErrorCode::DownloadAssetBundleFailed);
  EXPECT_EQ(errors, std::vector<emErrorCode>{emErrorCode::DownloadAssetBundleFailed});
  // The installed configuration must still be version 1 after the failure. If version 2 were
  // already in place, it would describe containers that the pack does not hold yet.
  EXPECT_EQ(Read(PackFolder() / "ResourcesManifest.cfg"), Read(old / "ResourcesManifest.cfg"));
  EXPECT_EQ(Read(PackFolder() / "AssetBundle"), Read(old / "AssetBundle"));
  DownloadCache cache;
  ASSERT_TRUE(cache.Load((Staging() / "DownloadCache.cfg").string()));
  const auto manifest = Common::LoadMainManifestByPath((fresh / "AssetBundle").string());
  std::vector<std::string> cached;
  // Each cached record must carry the hash of the served build. The list is compared in name
  // order, and shrine_partd is missing from it because a partly received container does not count
  // as fetched.
  for (const auto& [name, record] : cache.Data.AssetBundles) {
    cached.push_back(name);
    EXPECT_EQ(record.Hash, manifest->GetAssetBundleHash(name));
  }
  EXPECT_EQ(cached, (std::vector<std::string>{"shrine_parta", "shrine_partb", "shrine_partc", "shrine_parte"}));

  // Marks the end of the first run in the server's log. Requests from this index on belong to the
  // second run.
  const auto before = server.Received().size();
  ASSERT_TRUE(Update(*downloader));
  EXPECT_EQ(downloader->CurrentState(), State::Completed);
  std::vector<std::string> asked;
  const auto received = server.Received();
  for (std::size_t i = before; i < received.size(); ++i) asked.push_back(received[i].path);
  EXPECT_EQ(asked.size(), 4u);  // the two configuration files, then the kept part checked and resumed
  for (const std::string& path : asked) EXPECT_TRUE(path.ends_with("cfg") || path.ends_with("AssetBundle") ||
                                                    path.ends_with("shrine_partd"))
      << path;
  // The first run kept bytes 0 to 1999, so the resumed request starts at 2000, the same number as
  // in the fault above.
  EXPECT_EQ(server.ReceivedFor(ServedPath("shrine_partd")).back().header("Range"), "bytes=2000-");
  for (char c = 'a'; c <= 'e'; ++c) {
    const std::string name = std::string("shrine_part") + c;
    EXPECT_EQ(Read(PackFolder() / name), Read(fresh / name)) << name;
  }
  // Staging outlives a failed run so that the next can resume, but goes once a run completes.
  EXPECT_FALSE(fs::exists(Staging()));
}

TEST_F(UpdateTest, HostileServerContentFailsTheRunAndTouchesNothingOutsideThePack) {
  Install(Build(1, kInstalled));
  const auto offered = Build(2, Offered());
  Serve(offered);
  // The genuine text is kept in memory. Each case alters a freshly parsed copy, so one case's
  // changes never carry over into the next.
  std::string manifest = Read(offered / "ResourcesManifest.cfg");

  struct Case {
    const char* what;
    std::function<void()> serve;
    const char* untouched;  // a file that must not appear
    const char* broken;     // the container that must not count as fetched
  };
  // The value is JSON text, not a plain string: "5" is stored as the number 5. Only the named
  // field changes, which leaves it as the one possible reason for the failure.
  const auto patchRecord = [&](const std::string& name, const std::string& field, const std::string& value) {
    auto json = nlohmann::json::parse(manifest);
    json["AssetBundles"][name][field] = nlohmann::json::parse(value);
    server.Publish(ServedPath("ResourcesManifest.cfg"), json.dump(), {});
  };
  const std::vector<Case> cases{
      {"a name escaping the pack folder",
       [&] {
         // The record is a copy of a valid one with only the name changed. Joined to the pack
         // folder, AssetBundle/shrine/../../escaped would land directly under data(), which is
         // where the case looks for the file.
         auto json = nlohmann::json::parse(manifest);
         auto record = json["AssetBundles"]["shrine_new"];
         record["AssetBundleName"] = "../../escaped";
         json["AssetBundles"]["../../escaped"] = record;
         server.Publish(ServedPath("ResourcesManifest.cfg"), json.dump(), {});
         server.Publish("/cdn/escaped", "outside", {});
       },
       "escaped", "../../escaped"},
      {"a wrong length", [&] { patchRecord("shrine_new", "Size", "5"); }, "AssetBundle/shrine/shrine_new", "shrine_new"},
      {"a wrong CRC", [&] { patchRecord("shrine_new", "Crc", "12345"); }, "AssetBundle/shrine/shrine_new",
       "shrine_new"},
      {"a compressed file that unpacks to far more than its record says",
       [&] {
         // Makes 16 MiB of zeros, which compress to a small archive. The plain file lies under
         // dir() and is removed once compressed.
         const auto big = dir() / "big";
         Write(big, std::string(std::size_t{16} << 20, '\0'));
         ASSERT_TRUE(Compress::CompressFile(big.string(), (dir() / "big.7z").string()));
         fs::remove(big);
         const std::string bomb = Read(dir() / "big.7z");
         server.Publish(ServedPath("shrine_packed.7z"), bomb, {});
         // CompressSize is set to the archive's true length, so a length check on the download
         // passes. What remains wrong is the unpacked size, since the record's Size is unchanged.
         patchRecord("shrine_packed", "CompressSize", std::to_string(bomb.size()));
       },
       "AssetBundle/shrine/shrine_packed.7z", "shrine_packed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Puts back the genuine files that the previous case replaced, and must come before c.serve(),
    // which would otherwise be overwritten.
    Serve(offered);
    c.serve();
    GameDownloader* downloader = MakeDownloader();
    ASSERT_TRUE(Update(*downloader));
    EXPECT_EQ(downloader->CurrentState(), State::Failed);
    EXPECT_EQ(downloader->ErrorCode(), emErrorCode::DownloadAssetBundleFailed);
    EXPECT_FALSE(fs::exists(data() / c.untouched));
    EXPECT_FALSE(fs::exists(dir() / "escaped"));
    EXPECT_TRUE(server.ReceivedFor("/cdn/escaped").empty());
    std::uintmax_t used = 0;
    // Everything under data() must total less than 1 MiB (1,048,576 bytes). Fully unpacking the
    // large archive would write sixteen times that, so this shows that unpacking stopped early.
    for (const auto& entry : fs::recursive_directory_iterator(data()))
      if (entry.is_regular_file()) used += entry.file_size();
    EXPECT_LT(used, std::uintmax_t{1} << 20);
    DownloadCache cache;
    // The result of Load is left unchecked, because the test only needs to know that the broken
    // container has no record.
    cache.Load((Staging() / "DownloadCache.cfg").string());
    EXPECT_EQ(cache.Data.AssetBundles.find(c.broken), nullptr);
    // The downloader and its staging folder go before the next case, which could otherwise pick up
    // pieces that this one left.
    engine::World::Destroy(&downloader->gameObject());
    fs::remove_all(Staging());
  }
}

TEST_F(UpdateTest, TheSizeRunAddsUpWhatAnUpdateWouldFetchWithoutFetchingIt) {
  Install(Build(1, kInstalled));
  const auto offered = Build(2, Offered());
  Serve(offered);
  // The expected total comes from the served manifest itself, so it follows whatever sizes the
  // builder produces.
  const auto records = ResourcesManifest::Load((offered / "ResourcesManifest.cfg").string());
  GameDownloader* downloader = MakeDownloader();
  // Started directly, since the fixture's Update would start a real download. The recorded lists
  // are still empty at this point, so they need no clearing.
  ASSERT_TRUE(downloader->StartCheckDownloadSize(Urls(), "Shrine"));
  ASSERT_TRUE(Until([&] { return downloader->IsDone(); }));
  EXPECT_EQ(downloader->CurrentState(), State::Completed);
  EXPECT_EQ(states, (std::vector<State>{State::VerifyURL, State::DownloadManifeset, State::Dispose, State::Completed}));
  EXPECT_FALSE(downloader->IsDownload());
  // Plain containers count with Size and the packed one with CompressSize, as the archive is what
  // would travel. The unchanged container adds nothing.
  EXPECT_EQ(downloader->TotalSize, records->Find("shrine_changed")->Size + records->Find("shrine_new")->Size +
                                       records->Find("shrine_packed")->CompressSize);
  // Two requests are the configuration files, so no container was asked for.
  EXPECT_EQ(server.Received().size(), 2u);
  EXPECT_FALSE(fs::exists(Staging()));
}

TEST_F(UpdateTest, RunsThatCannotStartOrFindTheirFilesEndFailedThroughEveryState) {
  Install(Build(1, kInstalled));
  Serve(Build(2, Offered()));
  // The flag reported says whether OnError must fire. The missing hook sets an error code without
  // calling it, while the other two cases report theirs.
  struct Case {
    const char* what;
    std::function<void()> prepare;
    emErrorCode code;
    bool reported;
  };
  const std::vector<Case> cases{
      {"no URL hook", [] { Common::GetAssetBundleDownloadURLBySubGameFunc = nullptr; }, emErrorCode::PreprocessError,
       false},
      {"no URL", [] { Common::GetAssetBundleDownloadURLBySubGameFunc = [](auto&, auto&) { return std::string(); }; },
       emErrorCode::InvalidURL, true},
      {"no configuration file", [&] { server.Remove(ServedPath("AssetBundle")); },
       emErrorCode::DownloadMainConfigFileFailed, true},
  };
  // Saved before a case has run, because the lambdas above replace the hook only when called. The
  // missing file comes last, so nothing has to be published again after it.
  const auto hook = Common::GetAssetBundleDownloadURLBySubGameFunc;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Common::GetAssetBundleDownloadURLBySubGameFunc = hook;
    c.prepare();
    GameDownloader* downloader = MakeDownloader();
    ASSERT_TRUE(Update(*downloader));
    EXPECT_EQ(downloader->ErrorCode(), c.code);
    // A run that fails early still passes through every later state in order and differs only in
    // ending with Failed instead of Completed.
    EXPECT_EQ(states, (std::vector<State>{State::VerifyURL, State::DownloadManifeset, State::DownloadAssetBundle,
                                           State::CopyCacheFile, State::Dispose, State::Failed}));
    EXPECT_EQ(errors.size(), c.reported ? 1u : 0u);
    EXPECT_FLOAT_EQ(downloader->CurrentProgress(), 0.f);
  }
}

TEST_F(UpdateTest, AStartWhileRunningIsRefusedAndCancelOrAbortEndARunAtOnce) {
  Version installed;
  Version offered;
  for (char c = 'A'; c <= 'E'; ++c) {
    installed[std::string("Part") + c] = "old";
    offered[std::string("Part") + c] = Noise(20000, static_cast<unsigned>(c));
  }
  Install(Build(1, installed));
  const auto fresh = Build(2, offered);
  Serve(fresh);
  // Slows the replies for all five parts, so that a stop can fall in the middle of a transfer.
  for (char c = 'a'; c <= 'e'; ++c)
    server.Fault(ServedPath(std::string("shrine_part") + c), {.pace = std::chrono::milliseconds(1)});

  // The fixed seed repeats the same frame counts on each test run. They range from 0 to 199, and 0
  // stops a run straight after its start.
  std::mt19937 random(7);
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    GameDownloader* downloader = MakeDownloader();
    int done = 0;
    // The hook refers to a local of this round, so the downloader is destroyed before the round
    // ends.
    downloader->OnDone = [&](GameDownloader&) { ++done; };
    ASSERT_TRUE(downloader->StartDownload(Urls(), "Shrine"));
    EXPECT_FALSE(downloader->StartDownload(Urls(), "Shrine"));
    const int frames = static_cast<int>(random() % 200);
    // The loop also ends if the run finishes by itself first. The checks below are the same for
    // such a round.
    for (int i = 0; i < frames && !downloader->IsDone(); ++i) {
      harness.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Odd rounds abort and even rounds cancel, six of each in twelve.
    const bool abort = round % 2 == 1;
    const auto begun = std::chrono::steady_clock::now();
    abort ? downloader->AbortDownload() : downloader->CancelDownload();
    // The call itself must return within a second, so it may not wait for the slowed transfers to
    // finish.
    EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(1));
    EXPECT_EQ(downloader->CurrentState(), abort ? State::Abort : State::Cancel);
    EXPECT_TRUE(downloader->IsDone());
    EXPECT_GE(done, 1);
    // Nothing goes on after the end.
    for (int i = 0; i < 20; ++i) harness.Frames(1);
    EXPECT_EQ(downloader->CurrentState(), abort ? State::Abort : State::Cancel);
    engine::World::Destroy(&downloader->gameObject());
    harness.Frames(1);
  }
  // Staging is not cleared between rounds, so this last run starts from whatever twelve stopped
  // runs left and must still install every part correctly.
  GameDownloader* downloader = MakeDownloader();
  ASSERT_TRUE(Update(*downloader));
  EXPECT_EQ(downloader->CurrentState(), State::Completed);
  for (char c = 'a'; c <= 'e'; ++c) {
    const std::string name = std::string("shrine_part") + c;
    EXPECT_EQ(Read(PackFolder() / name), Read(fresh / name)) << name;
  }
}
