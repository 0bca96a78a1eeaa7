/*
 * Checks the cipher settings that savegames depend on: that the shipped ones still decipher an old
 * save, that a bad settings file yields an empty object and a log line, and which key and vector
 * lengths count as usable. Settings reach the code in two ways: FromResources reads them below the
 * resource root, and Configure installs them for later cipher calls. The resource root and its
 * cache are shared by the whole process, so a test that redirects them has to put them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../../engine/temp_dir.h"
#include "engine/resources.h"
#include "frame/crypto/crypt_settings.h"
#include "frame/crypto/crypt_utils.h"
#include "shipped_crypt_settings.h"
#include "tests/frame/support/log_capture.h"

namespace {

// Saves already on devices were written with the shipped settings; a release that
// changed one of them could no longer read them.
TEST(CryptSettings, ShippedSettingsReadSavesOfEarlierReleases) {
  const CryptSettings shipped = ShippedCryptSettings();
  ASSERT_TRUE(shipped.IsSaveCipherUsable());
  EXPECT_EQ(shipped.saveCipherKey.size(), 24u);
  const std::string earlierSave = "qZqAeySr8V3exzueDL1LfNQYGgWA15LBWz/wCvRPTqhOYs5kbnpujA==";
  // Decrypt is given the key and vector but not the scramble masks, so the settings must be
  // installed first.
  CryptSettings::Configure(shipped);
  // The JSON is 32 bytes, four full Triple-DES blocks, so padding adds a fifth: 40 bytes, or 56
  // Base64 characters.
  EXPECT_EQ(CryptUtils::Decrypt(earlierSave, shipped.saveCipherKey, shipped.saveCipherVector,
                                CryptUtils::EncryptType::C),
            R"({"isShowFastTask":true,"star":3})");
}

TEST(CryptSettings, MissingOrIncompleteSettingsGiveNone) {
  TempDir root;
  const std::filesystem::path previous = engine::Resources::Root();
  engine::Resources::SetRoot(root.path());
  const struct {
    const char* name;
    const char* file;  // nullptr: no file
  } cases[] = {
      {"no file", nullptr},
      {"no AES masks", R"({"saveCipherKey":"abcdefghijklmnopqrstuvwx","saveCipherVector":"12345678",)"
                       R"("tripleDesMasks":{"even":1,"odd":2}})"},
      {"a mask beyond a byte", R"({"saveCipherKey":"abcdefghijklmnopqrstuvwx","saveCipherVector":"12345678",)"
                               R"("tripleDesMasks":{"even":1,"odd":256},"aesMasks":{"even":1,"odd":2}})"},
      {"a key that is no text", R"({"saveCipherKey":24,"saveCipherVector":"12345678",)"
                                R"("tripleDesMasks":{"even":1,"odd":2},"aesMasks":{"even":1,"odd":2}})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, a case could be answered from what an earlier one left in the cache.
    engine::Resources::ClearCache();
    std::filesystem::create_directories(root.path() / "Settings");
    std::filesystem::remove(root.path() / "Settings/CryptSettings.json");
    // The temporary stream closes at the end of the statement, so the file is complete before
    // FromResources reads it.
    if (c.file) std::ofstream(root.path() / "Settings/CryptSettings.json") << c.file;
    LogCapture log;
    const CryptSettings settings = CryptSettings::FromResources();
    EXPECT_TRUE(settings.saveCipherKey.empty() && settings.saveCipherVector.empty());
    // A rejected file must leave no partial result: in the 256 case "even" is a valid 1, and
    // keeping it would make the sum nonzero.
    EXPECT_EQ(settings.tripleDesMasks.even + settings.tripleDesMasks.odd, 0);
    EXPECT_FALSE(settings.IsSaveCipherUsable());
    EXPECT_TRUE(log.Contains("the cipher settings \"Settings/CryptSettings\" are missing or incomplete"));
  }
  // The checks in the loop are EXPECTs, so a failed one still gets here and later tests do not
  // read the temporary directory.
  engine::Resources::ClearCache();
  engine::Resources::SetRoot(previous);
}

TEST(CryptSettings, UsableSaveCipher) {
  const struct {
    const char* key;
    const char* vector;
    bool usable;
  } cases[] = {
      {"abcdefghijklmnopqrstuvwx", "12345678", true},  {"abcdefghijklmnop", "12345678", true},
      {"abcdefghijklmnopqrstuvw", "12345678", false},  {"abcdefghijklmnopqrstuvwx", "1234567", false},
      {"", "", false},
      {"\xE5\xAF\xBA" "defghijklmnopqrstuvwx", "12345678", false},  // 24 bytes, but not 24 characters
  };
  for (const auto& c : cases) {
    CryptSettings settings;
    settings.saveCipherKey = c.key;
    settings.saveCipherVector = c.vector;
    // A key of 16 or 24 characters with an 8-character vector passes; 23 or 7 fails. The last case
    // has 24 bytes but only 22 characters.
    EXPECT_EQ(settings.IsSaveCipherUsable(), c.usable) << c.key << " / " << c.vector;
  }
}

}  // namespace
