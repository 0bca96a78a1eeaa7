/*
 * Runs files through the LZMA and digest functions and compares the results on disk. The round
 * trip writes an input, packs it, takes the header apart by hand, then unpacks and compares. The
 * remaining tests cover which headers are recognised, and that missing or truncated files throw
 * std::runtime_error.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>

#include "../../engine/temp_dir.h"
#include "frame/crypto/crypt_utils.h"
#include "tests/support/file_bytes.h"

namespace {

using test_support::ReadFile;
using test_support::WriteFile;

// The fixed seed gives the same bytes on each run, and such data hardly compresses, unlike the
// long run of "q".
std::string RandomBytes(std::size_t n) {
  std::mt19937 rng(7);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(rng());
  return s;
}

TEST(LzmaFile, RoundTripsWithTheClassicHeader) {
  TempDir dir;
  const std::string inputs[] = {"", "a", std::string(300000, 'q') + "tail", RandomBytes(200000)};
  for (const std::string& input : inputs) {
    WriteFile(dir.path() / "in", input);
    CryptUtils::CompressFileLZMA(dir.path() / "in", dir.path() / "packed");
    const std::string packed = ReadFile(dir.path() / "packed");
    // The header is 13 bytes: one of coding properties, four of dictionary size and eight of
    // uncompressed length.
    ASSERT_GE(packed.size(), 13u);
    // The explicit 5 keeps the zero bytes in the string. Read low byte first, 00 00 40 00 is
    // 0x400000, a 4 MiB dictionary.
    EXPECT_EQ(packed.substr(0, 5), std::string("\x5D\x00\x00\x40\x00", 5));
    std::uint64_t length = 0;
    // Goes from the highest byte down, as the length is stored low byte first: 300004 is 0x0493E4,
    // stored as E4 93 04 and five zeros.
    for (int i = 7; i >= 0; --i) length = (length << 8) | static_cast<unsigned char>(packed[5 + i]);
    EXPECT_EQ(length, input.size());
    EXPECT_TRUE(CryptUtils::IsLZMACompressFile(dir.path() / "packed"));
    CryptUtils::DecompressFileLZMA(dir.path() / "packed", dir.path() / "out");
    EXPECT_EQ(ReadFile(dir.path() / "out"), input) << input.size() << " bytes";
  }
}

TEST(LzmaFile, RecognitionAndFailures) {
  TempDir dir;
  WriteFile(dir.path() / "short", "\x5D\x00");
  EXPECT_FALSE(CryptUtils::IsLZMACompressFile(dir.path() / "short"));
  WriteFile(dir.path() / "other", std::string("\x5D\x00\x00\x80\x00", 5));  // an 8 MiB dictionary
  EXPECT_FALSE(CryptUtils::IsLZMACompressFile(dir.path() / "other"));
  EXPECT_THROW(CryptUtils::IsLZMACompressFile(dir.path() / "missing"), std::runtime_error);
  EXPECT_THROW(CryptUtils::CompressFileLZMA(dir.path() / "missing", dir.path() / "x"), std::runtime_error);

  WriteFile(dir.path() / "in", RandomBytes(5000));
  CryptUtils::CompressFileLZMA(dir.path() / "in", dir.path() / "packed");
  const std::string packed = ReadFile(dir.path() / "packed");
  // The header survives the cut and still promises 5000 bytes, so the decoder must notice that the
  // data ends early.
  WriteFile(dir.path() / "cut", packed.substr(0, packed.size() / 2));
  EXPECT_THROW(CryptUtils::DecompressFileLZMA(dir.path() / "cut", dir.path() / "out"), std::runtime_error);
}

TEST(FileDigests, FileFormsMatchTheByteForms) {
  TempDir dir;
  WriteFile(dir.path() / "f", "123456789");
  EXPECT_EQ(CryptUtils::Md5FromFile(dir.path() / "f"), CryptUtils::Md5(std::string_view("123456789")));
  EXPECT_EQ(CryptUtils::CRC32FromFile(dir.path() / "f"), CryptUtils::CRC32(std::string_view("123456789")));
  // The checksum 0xCBF43926 is encoded low byte first, as 26 39 F4 CB.
  EXPECT_EQ(CryptUtils::CRC32Base64FromFile(dir.path() / "f"), "Jjn0yw==");
  EXPECT_THROW(CryptUtils::Md5FromFile(dir.path() / "missing"), std::runtime_error);
}

}  // namespace
