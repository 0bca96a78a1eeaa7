/*
 * Packs and unpacks files through Compress and checks the layout byte by byte: 5 property bytes, 8
 * little-endian bytes of plain length, then the LZMA stream. Noise supplies repeatable input,
 * while WithEndMarker and WithStatedLength build header and stream variants. The decoding table
 * writes each variant to disk, decodes it under a byte cap and compares either the output or the
 * traces left after a refusal.
 */
#include <gtest/gtest.h>

#include <lzma.h>

#include <random>

#include "content/file/compress.h"
#include "tests/content/content_folders.h"
#include "tests/content/error_log.h"

namespace {

// The same seed gives the same bytes on each run. In every 4096 bytes the first 2048 take the low
// byte of a random draw and the rest are 'r'.
std::string Noise(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  // Half noise, half runs, so that the stream is neither trivial nor incompressible.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i % 4096 < 2048 ? random() : 'r');
  return bytes;
}

// A classic-layout file written by liblzma itself, with the end marker after the data
// and the stated length as given (all ones: unknown).
std::string WithEndMarker(const std::string& plain, std::uint64_t statedLength) {
  lzma_options_lzma options;
  lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);
  // Has to agree with the header built below: 1 << 22 is 0x00400000, stored little-endian as 00 00
  // 40 00 after the property byte 5D.
  options.dict_size = 1u << 22;
  // This flag is what makes the raw encoder close the stream with an end marker.
  options.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
  options.ext_size_low = UINT32_MAX;
  options.ext_size_high = UINT32_MAX;
  lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
  lzma_stream stream = LZMA_STREAM_INIT;
  EXPECT_EQ(lzma_raw_encoder(&stream, filters), LZMA_OK);
  // Room for half as much again plus 1 KiB, 151024 bytes for 100000, lets a single lzma_code call
  // reach LZMA_STREAM_END.
  std::string out(plain.size() + plain.size() / 2 + 1024, '\0');
  stream.next_in = reinterpret_cast<const std::uint8_t*>(plain.data());
  stream.avail_in = plain.size();
  stream.next_out = reinterpret_cast<std::uint8_t*>(out.data());
  stream.avail_out = out.size();
  EXPECT_EQ(lzma_code(&stream, LZMA_FINISH), LZMA_STREAM_END);
  out.resize(out.size() - stream.avail_out);
  lzma_end(&stream);
  std::string header("\x5D\x00\x00\x40\x00", 5);
  // Lowest byte first: 100000 is 0x186A0, giving A0 86 01 and five zero bytes.
  for (int i = 0; i < 8; ++i) header.push_back(static_cast<char>((statedLength >> (8 * i)) & 0xFF));
  return header + out;
}

// Overwrites bytes 5 to 12, so the file needs at least 13 bytes. It is taken by value, which
// leaves the caller's string as it was.
std::string WithStatedLength(std::string file, std::uint64_t length) {
  for (int i = 0; i < 8; ++i) file[5 + i] = static_cast<char>((length >> (8 * i)) & 0xFF);
  return file;
}

using CompressFiles = ContentFolders;

TEST(CompressNames, NamesAndCompressedForms) {
  EXPECT_TRUE(Compress::IsCompressFile("a.7z"));
  EXPECT_TRUE(Compress::IsCompressFile("a.7z.tmp"));
  EXPECT_FALSE(Compress::IsCompressFile("a.7"));
  EXPECT_EQ(Compress::GetCompressFileName("ui/a"), "ui/a.7z");
  EXPECT_EQ(Compress::GetDefaultFileName("a.7z.7z"), "a");
  // Each ".7z" is removed wherever it stands, not just at the end.
  EXPECT_EQ(Compress::GetDefaultFileName("x.7zy.7z"), "xy");
  EXPECT_FALSE(Compress::CompressDirectory("a", "b"));
}

TEST_F(CompressFiles, RoundTripsWithTheFixedHeader) {
  // Size 0 shows that an empty file still gets a whole header and unpacks to an empty file.
  for (const std::size_t size : {std::size_t{0}, std::size_t{1} << 20}) {
    const std::string plain = Noise(size, 3);
    Write(dir() / "plain", plain);
    ASSERT_TRUE(Compress::CompressFile((dir() / "plain").string()));
    const std::string packed = Read(dir() / "plain.7z");
    EXPECT_EQ(packed.substr(0, 5), std::string("\x5D\x00\x00\x40\x00", 5));
    // The 13 zero bytes are just a blank header to stamp the expected length into.
    EXPECT_EQ(packed.substr(5, 8), WithStatedLength(std::string(13, '\0'), size).substr(5, 8));
    // Without this the read below could find the original instead of the unpacked copy.
    std::filesystem::remove(dir() / "plain");
    ASSERT_TRUE(Compress::DecompressFile((dir() / "plain.7z").string()));
    EXPECT_EQ(Read(dir() / "plain"), plain) << size;
  }
  EXPECT_FALSE(Compress::CompressFile((dir() / "missing").string()));
  EXPECT_FALSE(Compress::DecompressFile((dir() / "missing.7z").string()));
}

TEST_F(CompressFiles, DecodingIsBoundedAndLeavesNothingAfterAFailure) {
  const std::string plain = Noise(100000, 5);
  Write(dir() / "plain", plain);
  ASSERT_TRUE(Compress::CompressFile((dir() / "plain").string(), (dir() / "good.7z").string()));
  const std::string good = Read(dir() / "good.7z");

  struct Case {
    std::string name;
    std::string file;
    std::uint64_t cap;
    std::optional<std::string> output;  // none: refused
  };
  std::string bigDictionary = good;
  bigDictionary.replace(1, 4, std::string("\x00\x00\x00\x08", 4));  // 128 MiB
  // The cap is inclusive: 100000 bytes pass at 100000 and are refused at 99999. With an unknown
  // length the header can't reveal the excess, so the 5000 cap has to act on the decoded bytes. A
  // stated length of 1000 is no error and yields the first 1000 bytes, while one of 200000 fails
  // because the stream ends too early.
  const Case cases[] = {
      {"as written", good, UINT64_MAX, plain},
      {"at the cap exactly", good, plain.size(), plain},
      {"stated length above the cap", good, plain.size() - 1, std::nullopt},
      {"truncated stream", good.substr(0, good.size() / 2), UINT64_MAX, std::nullopt},
      {"no whole header", good.substr(0, 9), UINT64_MAX, std::nullopt},
      {"stated length beyond the stream", WithStatedLength(good, plain.size() * 2), UINT64_MAX, std::nullopt},
      {"stated length short of the stream", WithStatedLength(good, 1000), UINT64_MAX, plain.substr(0, 1000)},
      {"end marker after the stated length", WithEndMarker(plain, plain.size()), UINT64_MAX, plain},
      {"end marker, length unknown", WithEndMarker(plain, UINT64_MAX), UINT64_MAX, plain},
      {"end marker, length unknown, past the cap", WithEndMarker(plain, UINT64_MAX), 5000, std::nullopt},
      {"dictionary above the memory limit", bigDictionary, UINT64_MAX, std::nullopt},
      {"bad property byte", std::string(1, '\xFF') + good.substr(1), UINT64_MAX, std::nullopt},
  };
  for (const Case& c : cases) {
    Write(dir() / "in.7z", c.file);
    // Removes the previous case's output, which would otherwise survive a refusal and fail the
    // existence check.
    std::filesystem::remove(dir() / "out");
    ErrorLog log;
    const bool decoded = Compress::DecompressFile((dir() / "in.7z").string(), (dir() / "out").string(), c.cap);
    EXPECT_EQ(decoded, c.output.has_value()) << c.name;
    if (c.output) {
      EXPECT_EQ(Read(dir() / "out"), *c.output) << c.name;
    } else {
      EXPECT_FALSE(std::filesystem::exists(dir() / "out")) << c.name;
      EXPECT_FALSE(std::filesystem::exists(dir() / "out.part")) << c.name;
      EXPECT_FALSE(log.lines.empty()) << c.name;
    }
  }
}

TEST_F(CompressFiles, ARefusedFileLeavesAnOlderOutputAlone) {
  Write(dir() / "out", "earlier");
  Write(dir() / "bad.7z", "\x5D\x00\x00\x40\x00 not a stream at all");
  EXPECT_FALSE(Compress::DecompressFile((dir() / "bad.7z").string(), (dir() / "out").string()));
  // Opening the target for writing before the stream proved good would already have emptied it.
  EXPECT_EQ(Read(dir() / "out"), "earlier");
}

}  // namespace
