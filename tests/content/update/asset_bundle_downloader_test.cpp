/*
 * Runs AssetBundleDownloader against the test server and checks files, sizes, counts and error
 * code. The fixture builds and serves one pack of five containers and loads its manifest, which
 * the downloader needs for each name's record. Start tells whether the run was accepted, IsDone
 * when it is over, and ErrorCode how it went. A failed name does not stop the others, and a run
 * with nothing to fetch is done at once.
 */
#include "content/update/asset_bundle_downloader.h"

#include <gtest/gtest.h>

#include "tests/content/update/update_fixture.h"

namespace fs = std::filesystem;

class BundleDownloads : public UpdateTest {
 protected:
  void SetUp() override {
    UpdateTest::SetUp();
    // The star marks a compressed container: shrine_three is fetched as ".7z" and counted by its
    // CompressSize.
    built_ = Build(1, {{"One", Noise(3000, 1)}, {"Two", Noise(3000, 2)}, {"Three*", std::string(5000, 'x')},
                       {"Four", Noise(3000, 4)}, {"Five", Noise(3000, 5)}});
    Serve(built_);
    manifest_ = ResourcesManifest::Load((built_ / "ResourcesManifest.cfg").string());
  }
  // The list is shared because the downloader empties it as it goes, and the tests look at what is
  // left.
  static std::shared_ptr<std::vector<std::string>> Names(std::vector<std::string> names) {
    return std::make_shared<std::vector<std::string>>(std::move(names));
  }
  // True means that the run was accepted and ended, not that it succeeded. A refused start is not
  // waited for.
  bool Run(AssetBundleDownloader& downloader, std::shared_ptr<std::vector<std::string>> names) {
    return downloader.Start((data() / "into").string(), std::move(names), manifest_) &&
           Until([&] { return downloader.IsDone(); });
  }
  std::string Url() const { return server.BaseUrl() + "cdn/shrine/"; }

  fs::path built_;
  std::shared_ptr<ResourcesManifest> manifest_;
};

TEST_F(BundleDownloads, OneTransferFetchesEveryNameInTurnAndUnpacksTheCompressedOne) {
  AssetBundleDownloader downloader(Url(), 1);
  // Three stands before two, unlike in the pack, so the completed list shows the order asked for.
  auto names = Names({"shrine_one", "shrine_three", "shrine_two"});
  ASSERT_TRUE(Run(downloader, names));
  EXPECT_EQ(downloader.ErrorCode(), emErrorCode::None);
  EXPECT_TRUE(names->empty());
  EXPECT_EQ(downloader.PoolSize(), 1);
  EXPECT_EQ(downloader.CompleteDownloads(), (std::vector<std::string>{"shrine_one", "shrine_three", "shrine_two"}));
  EXPECT_EQ(downloader.TotalSize(), manifest_->Find("shrine_one")->Size + manifest_->Find("shrine_two")->Size +
                                        manifest_->Find("shrine_three")->CompressSize);
  EXPECT_EQ(downloader.CompletedSize(), downloader.TotalSize());
  for (const char* name : {"shrine_one", "shrine_two", "shrine_three"})
    EXPECT_EQ(Read(data() / "into" / name), Read(built_ / name)) << name;
  // The archive is removed once unpacked, and the plain form is never requested from the server.
  EXPECT_FALSE(fs::exists(data() / "into/shrine_three.7z"));
  EXPECT_TRUE(server.ReceivedFor(ServedPath("shrine_three")).empty());
}

TEST_F(BundleDownloads, OneFailedNameLetsTheOthersFinishAndFailsTheRun) {
  // One transfer has to carry on past the failure itself; with three, the names are spread over
  // several.
  for (int limit : {1, 3}) {
    SCOPED_TRACE(limit);
    Serve(built_);
    server.Remove(ServedPath("shrine_two"));
    AssetBundleDownloader downloader(Url(), limit);
    ASSERT_TRUE(Run(downloader, Names({"shrine_one", "shrine_two", "shrine_three", "shrine_four", "shrine_five"})));
    EXPECT_EQ(downloader.ErrorCode(), emErrorCode::DownloadFailed);
    EXPECT_EQ(downloader.FailedDownloads(), std::vector<std::string>{"shrine_two"});
    // Only the number is compared, since transfers that run side by side may finish in a different
    // order.
    EXPECT_EQ(downloader.CompleteDownloads().size(), 4u);
    EXPECT_LE(downloader.PoolSize(), limit);
    EXPECT_FALSE(fs::exists(data() / "into/shrine_two"));
    // Leaves the second pass an empty target, so its files cannot be those of the first.
    fs::remove_all(data() / "into");
  }
}

TEST_F(BundleDownloads, StartsThatHaveNothingToFetch) {
  AssetBundleDownloader downloader(Url(), 1);
  EXPECT_FALSE(downloader.Start((data() / "into").string(), Names({"shrine_one"}), nullptr));
  EXPECT_TRUE(downloader.IsDone());
  EXPECT_EQ(downloader.ErrorCode(), emErrorCode::ParameterError);

  auto unknown = Names({"not_in_the_manifest"});
  // The same downloader starts again after a refusal, and the earlier ParameterError is gone. A
  // name without a record is taken off the list without counting as failed.
  ASSERT_TRUE(downloader.Start((data() / "into").string(), unknown, manifest_));
  EXPECT_TRUE(downloader.IsDone());
  EXPECT_EQ(downloader.ErrorCode(), emErrorCode::None);
  EXPECT_TRUE(unknown->empty());
  EXPECT_TRUE(downloader.FailedDownloads().empty());

  ASSERT_TRUE(downloader.Start((data() / "into").string(), Names({}), manifest_));
  EXPECT_TRUE(downloader.IsDone());
  // Covers all three starts: none of them sent a request.
  EXPECT_TRUE(server.Received().empty());
}
