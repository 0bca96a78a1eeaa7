// EncryptC checked against the openssl command-line tool: the tool enciphers the
// XOR-scrambled bytes with the same key and vector and must give our Base64 text, and
// it must decipher our text back to those bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "../../engine/temp_dir.h"
#include "frame/crypto/crypt_settings.h"
#include "frame/crypto/crypt_utils.h"
#include "frame/crypto/scramble.h"
#include "hex.h"
#include "shipped_crypt_settings.h"
#include "tests/support/file_bytes.h"

namespace {

// Only the exit status counts; the output is discarded.
bool HaveOpenssl() { return std::system("openssl version >/dev/null 2>&1") == 0; }

using test_support::ReadFile;
using test_support::WriteFile;

// Strips line ends from the end only, so a line break inside the tool's Base64 would still show up
// as a mismatch.
std::string Trim(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}

class OpensslCrossCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns from SetUp, and the test body is then not run.
    if (!HaveOpenssl()) GTEST_SKIP() << "openssl command-line tool not found; cross-check skipped";
    CryptSettings::Configure(ShippedCryptSettings());
  }

  // Runs openssl enc over `input` and returns its output.
  std::string Openssl(const std::string& direction, std::string_view input) {
    // Each call overwrites the same two files, so calls must follow one another.
    const std::filesystem::path in = dir.path() / "in";
    const std::filesystem::path out = dir.path() / "out";
    WriteFile(in, input);
    const CryptSettings& s = CryptSettings::Current();
    // The tool wants hex, so a 24-byte key becomes 48 digits. With -base64 it encodes after
    // enciphering and decodes before deciphering, and it adds PKCS7 padding by default, as our
    // cipher does.
    const std::string command = "openssl enc -des-ede3-cbc " + direction + " -base64 -A -K " + ToHex(AsBytes(s.saveCipherKey)) +
                                " -iv " + ToHex(AsBytes(s.saveCipherVector)) + " -in " + in.string() + " -out " + out.string();
    // An ASSERT is not possible in a function that returns a value.
    EXPECT_EQ(std::system(command.c_str()), 0) << "openssl failed";
    return ReadFile(out);
  }

  TempDir dir;
};

TEST_F(OpensslCrossCheck, EncryptCMatchesTheToolBothWays) {
  const CryptSettings& s = CryptSettings::Current();
  // The 1000-byte text fills exactly 125 blocks and the empty one none, so both end in a whole
  // block of padding.
  const std::string texts[] = {"",  "x", "{\"totalCoin\":\"50\",\"star\":3}", "\xE5\xAF\xBA\xE5\xBA\x99",
                               "\xF0\x9F\x99\x8F", std::string(1000, 'm')};
  for (const std::string& text : texts) {
    const ByteView utf8 = AsBytes(text);
    Bytes scrambled(utf8.begin(), utf8.end());
    // The tool knows nothing of the masks, so its input has to be scrambled beforehand.
    Scramble(scrambled, s.tripleDesMasks);
    const std::string ours = CryptUtils::Encrypt(text, s.saveCipherKey, s.saveCipherVector, CryptUtils::EncryptType::C);
    EXPECT_EQ(ours, Trim(Openssl("-e", AsText(scrambled)))) << "text of " << text.size() << " bytes";
    // The tool's result is compared untrimmed, because scrambled bytes may themselves end in a
    // line-end value.
    EXPECT_EQ(Openssl("-d", ours + "\n"), AsText(scrambled)) << "text of " << text.size() << " bytes";
  }
}

}  // namespace
