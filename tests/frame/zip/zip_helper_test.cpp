/*
 * Builds small archives with libzip, unpacks them with ZipHelper::UnzipFile and looks at what is
 * on disk afterwards. Some archives get their bytes altered in between, to hold names or sizes
 * that do not match their content. Good archives are read back file by file; refused ones must
 * throw and leave nothing under dest. The size cap and the log switch are global, so the fixture
 * puts them back after each test.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log.h"
#include "frame/zip/zip_helper.h"
#include "tests/engine/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// With link set, bytes holds the link's target. With store set, the bytes go into the archive
// unpacked.
struct ZipEntry {
  std::string name;
  std::string bytes;
  bool link = false;
  bool store = false;
};

// An archive written by libzip, entries as given.
void MakeZip(const fs::path& file, const std::vector<ZipEntry>& entries) {
  // The ASSERT checks below leave only this helper, not the test that called it.
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  for (const ZipEntry& entry : entries) {
    // The final 0 leaves the buffer with the caller. libzip reads it as late as zip_close, so
    // entries must stay alive until then.
    zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    const zip_int64_t at = entry.name.ends_with("/") ? zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_RAW)
                                                    : zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_RAW);
    ASSERT_GE(at, 0) << entry.name;
    // zip_file_add takes over the source when it succeeds, but a folder entry never uses it, so
    // only in that case is it freed here.
    if (entry.name.ends_with("/")) zip_source_free(source);
    // For Unix entries the file mode sits in the upper 16 bits of the external attributes, hence
    // the shift.
    if (entry.link)
      zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(at), 0, ZIP_OPSYS_UNIX,
                                       static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    if (entry.store) zip_set_file_compression(archive, static_cast<zip_uint64_t>(at), ZIP_CM_STORE, 0);
  }
  ASSERT_EQ(zip_close(archive), 0);
}

// A file that cannot be opened reads as an empty string, so a missing result shows up as a
// mismatch in the caller.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Sets a little-endian 32-bit field of every zip record with that signature.
void Patch(const fs::path& file, std::string_view signature, std::size_t offset, std::uint32_t value) {
  std::string zip = ReadBytes(file);
  // Writes the lowest byte first: 100 becomes 64 00 00 00 in hex. The search covers the whole
  // file, so entry contents must not contain the signature.
  for (auto at = zip.find(signature); at != std::string::npos; at = zip.find(signature, at + 1))
    for (int i = 0; i < 4; ++i) zip[at + offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  WriteBytes(file, zip);
}

// Lists files and folders at every depth. A folder that does not exist gives an empty list, just
// like an empty one.
std::vector<fs::path> Everything(const fs::path& folder) {
  std::vector<fs::path> all;
  if (fs::exists(folder))
    for (const auto& entry : fs::recursive_directory_iterator(folder)) all.push_back(entry.path());
  return all;
}

class ZipHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    output_ = engine::Log::OutputEnabled();
    engine::Log::SetOutputEnabled(false);
    fs::create_directories(dir.path() / "outside");
  }
  void TearDown() override {
    // 1 GiB. The cap is static, so a lowered value would otherwise reach later tests.
    ZipHelper::MaxArchiveBytes = std::uint64_t{1} << 30;
    engine::Log::SetOutputEnabled(output_);
  }
  fs::path archive() const { return dir.path() / "a.zip"; }
  // Neither dest nor unzipped exists beforehand. The checks look at dest, so even an empty
  // unzipped folder left after a refusal fails them.
  std::string destination() const { return (dir.path() / "dest" / "unzipped").string() + "/"; }

  TempDir dir;
  bool output_ = true;
};

TEST_F(ZipHelperTest, UnpacksFoldersAndFiles) {
  // Covers a folder entry, a file inside it, a plain file and a leading "./", which is dropped
  // from the resulting path.
  MakeZip(archive(), {{"sub/", ""}, {"sub/b.txt", "bee"}, {"a.txt", "ay"}, {"./c.txt", "see"}});
  ZipHelper::UnzipFile(archive().string(), destination());
  EXPECT_EQ(ReadBytes(dir.path() / "dest/unzipped/sub/b.txt"), "bee");
  EXPECT_EQ(ReadBytes(dir.path() / "dest/unzipped/a.txt"), "ay");
  EXPECT_EQ(ReadBytes(dir.path() / "dest/unzipped/c.txt"), "see");
}

TEST_F(ZipHelperTest, HostileNamesRefuseTheWholeArchiveBeforeAnyWrite) {
  // Steps upwards, an absolute path, backslashes, a drive prefix, and the folders passed as
  // reserved in the call below, also behind "./" or on their own.
  const std::vector<std::string> names{"../escape.txt",   "sub/../../escape.txt", "/tmp/escape.txt",
                                       "sub\\..\\x.txt",  "C:escape.txt",         "background/task_info.json",
                                       "./Cache/x.bin",   "Cache/"};
  for (const std::string& name : names) {
    // The good entry comes first, so the check for an empty dest also covers what precedes the bad
    // name.
    MakeZip(archive(), {{"first.txt", "written before?"}, {name, "evil"}});
    EXPECT_THROW(ZipHelper::UnzipFile(archive().string(), destination(), {"background", "Cache"}), std::runtime_error)
        << name;
    EXPECT_TRUE(Everything(dir.path() / "dest").empty()) << name;
  }
  EXPECT_TRUE(Everything(dir.path() / "outside").empty());
  EXPECT_FALSE(fs::exists(dir.path() / "escape.txt"));
}

TEST_F(ZipHelperTest, ANameWithANulByteIsRefused) {
  MakeZip(archive(), {{"a.txt", "a"}, {"evilXname.txt", "x"}});
  std::string bytes = ReadBytes(archive());
  // The name stands in both the local header and the central directory, so both copies change.
  // Swapping the X for one zero byte keeps the length, and with it the offsets; read as a C string
  // the name would end after "evil".
  for (auto at = bytes.find("evilXname"); at != std::string::npos; at = bytes.find("evilXname", at + 1)) bytes[at + 4] = '\0';
  WriteBytes(archive(), bytes);
  EXPECT_THROW(ZipHelper::UnzipFile(archive().string(), destination()), std::runtime_error);
  EXPECT_TRUE(Everything(dir.path() / "dest").empty());
}

TEST_F(ZipHelperTest, ALinkEntryIsRefusedSoNothingIsWrittenThroughIt) {
  // A link to a folder outside, then a file "through" it.
  MakeZip(archive(), {{"link", (dir.path() / "outside").string(), true}, {"link/planted.txt", "evil"}});
  // The outside folder exists from SetUp, so a file written through the link would have a place to
  // land.
  EXPECT_THROW(ZipHelper::UnzipFile(archive().string(), destination()), std::runtime_error);
  EXPECT_TRUE(Everything(dir.path() / "outside").empty());
  EXPECT_TRUE(Everything(dir.path() / "dest").empty());
}

TEST_F(ZipHelperTest, AnEntryThatProducesMoreThanItDeclaresIsCutOffAndRemoved) {
  // Stored unpacked, big.bin really holds 10000 bytes, while the patches below make its headers
  // declare 100.
  MakeZip(archive(), {{"ok.txt", "fine"}, {"big.bin", std::string(10000, 'b'), false, true}});
  Patch(archive(), "PK\x01\x02", 24, 100);  // central directory: uncompressed size
  Patch(archive(), "PK\x03\x04", 22, 100);  // local header: the same
  EXPECT_THROW(ZipHelper::UnzipFile(archive().string(), destination()), std::runtime_error);
  EXPECT_TRUE(Everything(dir.path() / "dest").empty());
}

TEST_F(ZipHelperTest, AnArchivePastTheCapIsRefusedAndRemoved) {
  // Each file of 3000 bytes fits under 5000, but their sum of 6000 does not, so the cap counts the
  // whole archive. A cap of exactly 6000 lets the same archive through.
  ZipHelper::MaxArchiveBytes = 5000;
  MakeZip(archive(), {{"a.bin", std::string(3000, 'a')}, {"b.bin", std::string(3000, 'b')}});
  EXPECT_THROW(ZipHelper::UnzipFile(archive().string(), destination()), std::runtime_error);
  EXPECT_TRUE(Everything(dir.path() / "dest").empty());
  ZipHelper::MaxArchiveBytes = 6000;
  ZipHelper::UnzipFile(archive().string(), destination());
  EXPECT_EQ(fs::file_size(dir.path() / "dest/unzipped/b.bin"), 3000u);
}

TEST_F(ZipHelperTest, PastSixtyFourMegabytesAnArchiveProducesAtMostAHundredTimesItsSize) {
  // 65 MiB of zeros pack to far less than a hundredth of that.
  MakeZip(archive(), {{"zeros.bin", std::string((65u << 20), '\0')}});
  // Makes sure the archive is small enough for the ratio to be what refuses it: 65 MiB is past the
  // 64 MiB threshold but far below the 1 GiB cap.
  ASSERT_LT(fs::file_size(archive()) * ZipHelper::kMaxRatio, std::uint64_t{65} << 20);
  EXPECT_THROW(ZipHelper::UnzipFile(archive().string(), destination()), std::runtime_error);
  EXPECT_TRUE(Everything(dir.path() / "dest").empty());
}

TEST_F(ZipHelperTest, ADamagedOrMissingArchiveFails) {
  EXPECT_THROW(ZipHelper::UnzipFile((dir.path() / "none.zip").string(), destination()), std::runtime_error);
  // Begins with the letters of a zip signature but has no records behind them.
  WriteBytes(archive(), "PK not really");
  EXPECT_THROW(ZipHelper::UnzipFile(archive().string(), destination()), std::runtime_error);
  EXPECT_TRUE(Everything(dir.path() / "dest").empty());
}

}  // namespace
