/*
 * Checks ZipHelper by packing small folder trees into real archives and reading them back with
 * libzip, not with the helper itself. The fixture builds a fresh tree in its own temporary folder
 * for each test, and the archives are written beside that tree, not inside it. Names are compared
 * as ordered lists, so a changed entry order fails as surely as a missing or extra entry.
 */
#include <gtest/gtest.h>

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "frame/zip/zip_helper.h"
#include "tests/engine/temp_dir.h"
#include "tests/support/file_bytes.h"

namespace {

namespace fs = std::filesystem;

using test_support::WriteMakingFolders;

// Entry names and methods of an archive, in archive order.
std::vector<std::string> Entries(const fs::path& archive, bool* allDeflated = nullptr) {
  int error = 0;
  zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &error);
  EXPECT_NE(zip, nullptr);
  std::vector<std::string> names;
  // EXPECT_NE records the failure but doesn't stop the function, so a null handle has to leave
  // here, before the libzip calls below.
  if (zip == nullptr) return names;
  // Starts true and is cleared by the first entry stored another way, so an archive without
  // entries also reports true.
  if (allDeflated) *allDeflated = true;
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
    names.emplace_back(zip_get_name(zip, static_cast<zip_uint64_t>(i), 0));
    zip_stat_t stat;
    zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &stat);
    if (allDeflated && stat.comp_method != ZIP_CM_DEFLATE) *allDeflated = false;
  }
  zip_close(zip);
  return names;
}

class ZipPacking : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteMakingFolders(dir.path() / "data" / "a.txt", "alpha alpha alpha");
    WriteMakingFolders(dir.path() / "data" / "sub" / "b.txt", "beta");
    // A folder without files: it must add no entry to the archive and so can't come back on
    // unpacking.
    fs::create_directories(dir.path() / "data" / "empty");
  }
  TempDir dir;
};

TEST_F(ZipPacking, AFolderGivesExactlyItsFiles) {
  for (const std::string suffix : {"", "/"}) {
    // The suffix length, 0 or 1, gives out0.zip and out1.zip, so the second pass can't read the
    // first one's archive.
    const fs::path archive = dir.path() / ("out" + std::to_string(suffix.size()) + ".zip");
    ZipHelper::CreateZip((dir.path() / "data").string() + suffix, archive.string());
    bool deflated = false;
    EXPECT_EQ(Entries(archive, &deflated), (std::vector<std::string>{"a.txt", "sub/b.txt"})) << suffix;
    EXPECT_TRUE(deflated);
  }
}

TEST_F(ZipPacking, UnpackingThePackGivesTheFilesBack) {
  const fs::path archive = dir.path() / "out.zip";
  ZipHelper::CreateZip((dir.path() / "data").string(), archive.string());
  const fs::path back = dir.path() / "back";
  ZipHelper::UnzipFile(archive.string(), back.string() + "/");
  std::ifstream in(back / "sub" / "b.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "beta");
  EXPECT_FALSE(fs::exists(back / "empty"));
}

TEST_F(ZipPacking, ListsAreNamedFromTheirParentAndOnlyTheLeadingRootGoes) {
  // The root's text appears again inside a name: only the leading one is cut.
  const fs::path data = dir.path() / "data";
  WriteMakingFolders(data / "sub" / "data" / "c.txt", "gamma");
  const fs::path archive = dir.path() / "list.zip";
  // With the root data/ cut once, data/sub/data/c.txt becomes sub/data/c.txt; cutting each match
  // would give sub/c.txt.
  ZipHelper::CreateZip({(data / "a.txt").string(), (data / "sub").string()}, data.string() + "/", archive.string());
  EXPECT_EQ(Entries(archive), (std::vector<std::string>{"a.txt", "sub/b.txt", "sub/data/c.txt"}));
}

TEST_F(ZipPacking, PacksSideBySideKeepTheirOwnRoots) {
  WriteMakingFolders(dir.path() / "other" / "x.txt", "x");
  std::thread first([&] { ZipHelper::CreateZip((dir.path() / "data").string(), (dir.path() / "1.zip").string()); });
  std::thread second([&] { ZipHelper::CreateZip((dir.path() / "other").string(), (dir.path() / "2.zip").string()); });
  // Both threads borrow the fixture by reference and must have finished their archives before
  // these are read.
  first.join();
  second.join();
  EXPECT_EQ(Entries(dir.path() / "1.zip"), (std::vector<std::string>{"a.txt", "sub/b.txt"}));
  EXPECT_EQ(Entries(dir.path() / "2.zip"), (std::vector<std::string>{"x.txt"}));
}

TEST_F(ZipPacking, Failures) {
  EXPECT_THROW(ZipHelper::CreateZip((dir.path() / "none").string(), (dir.path() / "x.zip").string()),
               std::runtime_error);
  EXPECT_THROW(ZipHelper::CreateZip({(dir.path() / "none.txt").string()}, dir.path().string(),
                                    (dir.path() / "y.zip").string()),
               std::runtime_error);
  // Here the source exists, but the archive's parent folder doesn't.
  EXPECT_THROW(ZipHelper::CreateZip((dir.path() / "data").string(), (dir.path() / "no" / "z.zip").string()),
               std::runtime_error);
  EXPECT_FALSE(fs::exists(dir.path() / "y.zip"));
}

}  // namespace
