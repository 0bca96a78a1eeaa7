// Digests of texts in named encodings, and the background digest and LZMA jobs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/frame_loop.h"
#include "engine/world.h"
#include "frame/crypto/crypt_jobs.h"
#include "frame/crypto/crypt_utils.h"
#include "frame/crypto/text_encoding.h"
#include "tests/engine/temp_dir.h"
#include "tests/frame/crypto/hex.h"
#include "tests/frame/support/fresh_game.h"
#include "tests/frame/support/log_capture.h"
#include "tests/support/wait_until.h"

namespace {

TEST(TextEncodings, BytesInNamedEncodings) {
  // Each of these characters takes two bytes in GB18030, unlike the three each takes in UTF-8.
  EXPECT_EQ(EncodeText("中文", "GB18030"), FromHex("d6d0cec4"));
  EXPECT_EQ(EncodeText("é", "ISO-8859-1"), FromHex("e9"));
  // Low byte first, with no byte order mark in front.
  EXPECT_EQ(EncodeText("aé", "UTF-16LE"), FromHex("6100e900"));
  // The replacement is one "?" for the character, not one for each of its three UTF-8 bytes.
  EXPECT_EQ(EncodeText("a中b", "ISO-8859-1"), FromHex("613f62"));  // unmappable: "?"
  EXPECT_EQ(EncodeText("", "GB18030"), Bytes{});
  // An unknown or empty name throws instead of falling back to some default encoding.
  EXPECT_THROW(EncodeText("x", "no-such-encoding"), std::invalid_argument);
  EXPECT_THROW(EncodeText("x", ""), std::invalid_argument);
}

TEST(TextEncodings, DigestsOfEncodedTexts) {
  // The digest is taken over the encoded bytes, so the same text gives different digests under
  // different encodings.
  EXPECT_EQ(CryptUtils::Md5("中文", "GB18030"), CryptUtils::Md5(FromHex("d6d0cec4")));
  EXPECT_EQ(CryptUtils::Md5("中文", "UTF-8"), CryptUtils::Md5(std::string_view("中文")));
  EXPECT_EQ(CryptUtils::CRC32("é", "ISO-8859-1"), CryptUtils::CRC32(FromHex("e9")));
  EXPECT_EQ(CryptUtils::CRC32Base64("é", "ISO-8859-1"), CryptUtils::CRC32Base64(FromHex("e9")));
  EXPECT_THROW(CryptUtils::Md5("x", "klingon"), std::invalid_argument);
}

class CryptJobs : public ::testing::Test {
 protected:
  void SetUp() override { FreshGame(); }
  void TearDown() override { FreshGame(); }
  // Steps frames until the condition holds; the workers run on their own threads.
  static bool FramesUntil(const std::function<bool()>& done) {
    return test_support::WaitUntil([&] {
      // The frame is stepped before the condition is tested, so done() sees what that very frame
      // delivered.
      engine::FrameLoop::Step(1.0f / 60);
      return done();
    });
  }
};

TEST_F(CryptJobs, TwoDigestsAtOnceEachReachTheirOwnCallback) {
  std::string first, second;
  CryptUtils::Md5Asyn(Bytes{'a'}, [&](const std::string& digest) { first = digest; });
  CryptUtils::Md5Asyn(Bytes{'b'}, [&](const std::string& digest) { second = digest; });
  // The job's object exists as soon as Md5Asyn returns, before a frame has been stepped.
  ASSERT_NE(engine::World::Find("__MD5Thread__"), nullptr);
  // Empty strings mark "not called yet"; this works because an MD5 digest is 32 hex characters and
  // so cannot be empty.
  ASSERT_TRUE(FramesUntil([&] { return !first.empty() && !second.empty(); }));
  EXPECT_EQ(first, CryptUtils::Md5(Bytes{'a'}));
  EXPECT_EQ(second, CryptUtils::Md5(Bytes{'b'}));
  // Both jobs share this one value and may finish in either order, so either digest is accepted.
  const std::string last = CryptUtils::LastMd5Value();
  EXPECT_TRUE(last == first || last == second);
  // One more frame is allowed after the last callback before no object of that name may be left.
  engine::FrameLoop::Step(1.0f / 60);
  EXPECT_EQ(engine::World::Find("__MD5Thread__"), nullptr);  // each job removes its object
}

TEST_F(CryptJobs, FileDigestAndFailedJobsStillCallBack) {
  TempDir dir;
  const auto file = dir.path() / "data.txt";
  std::ofstream(file) << "incense";
  // A non-empty start value lets an empty digest end the wait too, so it would fail the comparison
  // below rather than time out.
  std::string digest = "unset";
  CryptUtils::Md5FromFileAsyn(file, [&](const std::string& d) { digest = d; });
  ASSERT_TRUE(FramesUntil([&] { return digest != "unset"; }));
  EXPECT_EQ(digest, CryptUtils::Md5FromFile(file));
  // A missing input file is reported by the call itself, on the caller's side, so the empty
  // callback is not needed.
  EXPECT_THROW(CryptUtils::Md5FromFileAsyn(dir.path() / "none", {}), std::runtime_error);

  LogCapture log;
  std::string key;
  // Here a missing file does not throw at the call: the job logs one error and still calls back.
  // The callback gets only the key, so it cannot tell failure from success.
  CryptUtils::DecompressFileLZMAAsyn((dir.path() / "missing.7z").string(), (dir.path() / "out").string(), "job-1",
                                     [&](const std::string& k) { key = k; });
  ASSERT_TRUE(FramesUntil([&] { return !key.empty(); }));
  EXPECT_EQ(key, "job-1");
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(CryptJobs, LzmaJobsPackAndUnpack) {
  TempDir dir;
  const auto plain = dir.path() / "plain.txt";
  std::ofstream(plain) << std::string(5000, 'z') << "end";
  std::vector<std::string> keys;
  CryptUtils::CompressFileLZMAAsyn(plain.string(), (dir.path() / "packed").string(), "pack",
                                   [&](const std::string& k) { keys.push_back(k); });
  // The unpack job reads the file this job writes, so it may only be started once the first
  // callback has come.
  ASSERT_TRUE(FramesUntil([&] { return keys.size() == 1; }));
  EXPECT_TRUE(CryptUtils::IsLZMACompressFile(dir.path() / "packed"));
  CryptUtils::DecompressFileLZMAAsyn((dir.path() / "packed").string(), (dir.path() / "back.txt").string(), "unpack",
                                     [&](const std::string& k) { keys.push_back(k); });
  ASSERT_TRUE(FramesUntil([&] { return keys.size() == 2; }));
  EXPECT_EQ(keys, (std::vector<std::string>{"pack", "unpack"}));
  EXPECT_EQ(CryptUtils::Md5FromFile(dir.path() / "back.txt"), CryptUtils::Md5FromFile(plain));
}

TEST_F(CryptJobs, AJobWhoseObjectGoesFirstDropsItsResult) {
  bool called = false;
  // These are 4,194,304 bytes of value 7, enough work that the digest is unlikely to be ready
  // before the object is removed.
  CryptUtils::Md5Asyn(Bytes(4 << 20, 7), [&](const std::string&) { called = true; });
  engine::FrameLoop::Step(1.0f / 60);  // started
  engine::World::Clear();              // a scene change takes the object
  // A result still on its way gets five frames to show up. The callback refers to a local
  // variable, so a late call after the test would write to a dead one.
  for (int i = 0; i < 5; ++i) engine::FrameLoop::Step(1.0f / 60);
  EXPECT_FALSE(called);
}

}  // namespace
