/*
 * Checks how a remote config value is chosen: a non-empty value stored under "rmtcfg_" plus the id
 * wins, then the default from store/remoteconfig.plist in the install folder, then nothing. The
 * same expectations run over an XML and a binary form of the defaults. The defaults are kept
 * between calls, so the fixture calls Forget on both sides of each test. The numeric getters give
 * 0 for an unknown id and for text that is no number.
 */
#include "content/remote/remote_config.h"

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <cstdlib>

#include "engine/log.h"
#include "engine/prefs.h"
#include "platform/settings/game_setting.h"
#include "tests/content/content_folders.h"

namespace {

// bell_count is listed twice. The first value, 3, is kept and reading stops at the repeat, so
// after_the_repeat is never known.
const char* kXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><array>
  <dict><key>ConfigId</key><string>bell_count</string><key>DefaultValue</key><string>3</string></dict>
  <dict><key>ConfigId</key><string>incense_rate</string><key>DefaultValue</key><string>1.5</string></dict>
  <dict><key>ConfigId</key><string>greeting</string><key>DefaultValue</key><string>welcome</string></dict>
  <dict><key>ConfigId</key><string>bell_count</string><key>DefaultValue</key><string>9</string></dict>
  <dict><key>ConfigId</key><string>after_the_repeat</string><key>DefaultValue</key><string>1</string></dict>
</array></plist>)";

// The same defaults in binary form, without the repeat and the entry behind it, so that the
// expectations about both ids hold here as well.
std::string Binary() {
  plist_t root = plist_new_array();
  for (const auto& [id, value] : {std::pair{"bell_count", "3"}, {"incense_rate", "1.5"}, {"greeting", "welcome"}}) {
    plist_t entry = plist_new_dict();
    // The dictionary and the array take over the nodes given to them, so freeing the root at the
    // end frees the whole tree.
    plist_dict_set_item(entry, "ConfigId", plist_new_string(id));
    plist_dict_set_item(entry, "DefaultValue", plist_new_string(value));
    plist_array_append_item(root, entry);
  }
  char* bytes = nullptr;
  uint32_t length = 0;
  plist_to_bin(root, &bytes, &length);
  // Built with the length because a binary plist contains zero bytes. The buffer belongs to the
  // caller and is freed after the copy.
  std::string out(bytes, length);
  free(bytes);
  plist_free(root);
  return out;
}

}  // namespace

class RemoteConfigFixture : public ContentFolders {
 protected:
  void SetUp() override {
    ContentFolders::SetUp();
    // Needs the data folder, so it comes after the base SetUp; TearDown closes the prefs before
    // the folders go.
    ASSERT_TRUE(engine::Prefs::Open(data()));
    RemoteConfig::Forget();
    output_ = engine::Log::OutputEnabled();
    engine::Log::SetOutputEnabled(false);
  }
  void TearDown() override {
    engine::Log::SetOutputEnabled(output_);
    RemoteConfig::Forget();
    engine::Prefs::Close();
    ContentFolders::TearDown();
  }
  void Defaults(const std::string& bytes) { Write(install() / "store/remoteconfig.plist", bytes); }

 private:
  // If the ASSERT in SetUp fails, TearDown still runs, and then restores this initial value.
  bool output_ = true;
};

// A separate class because TEST_F cannot run on a fixture that takes parameters, and the test of
// malformed files uses the plain one.
class RemoteConfigTest : public RemoteConfigFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(RemoteConfigTest, AStoredValueWinsOverTheDefaultAndAnEmptyOneDoesNot) {
  // The parameter is a C string; without the std::string the comparison would be between pointers.
  Defaults(std::string(GetParam()) == "xml" ? kXml : Binary());
  GameSetting::SetConfig("rmtcfg_greeting", "hello");
  // An empty stored value counts as none, so the default 1.5 answers.
  GameSetting::SetConfig("rmtcfg_incense_rate", "");
  EXPECT_EQ(RemoteConfig::GetRemoteConfigValue("greeting"), "hello");
  EXPECT_EQ(RemoteConfig::GetRemoteConfigValue("incense_rate"), "1.5");
  EXPECT_FLOAT_EQ(RemoteConfig::GetRemoteConfigFloatValue("incense_rate"), 1.5f);
  EXPECT_EQ(RemoteConfig::GetRemoteConfigIntValue("bell_count"), 3);  // the first of a repeated id
  EXPECT_EQ(RemoteConfig::GetRemoteConfigValue("unknown"), std::nullopt);
  EXPECT_EQ(RemoteConfig::GetRemoteConfigIntValue("unknown"), 0);
  EXPECT_EQ(RemoteConfig::GetRemoteConfigIntValue("greeting"), 0);  // not a number
  EXPECT_EQ(RemoteConfig::GetRemoteConfigFloatValue("greeting"), 0.f);
  EXPECT_EQ(RemoteConfig::GetRemoteConfigValue("after_the_repeat"), std::nullopt);
  // Still false after all the look-ups above: it follows the stored rmtcfg_inited flag, not
  // whether the defaults were read.
  EXPECT_FALSE(RemoteConfig::IsInited());
  GameSetting::SetConfig("rmtcfg_inited", 1);
  EXPECT_TRUE(RemoteConfig::IsInited());
}

INSTANTIATE_TEST_SUITE_P(BothForms, RemoteConfigTest, ::testing::Values("xml", "binary"));

TEST_F(RemoteConfigFixture, AMissingOrMalformedFileGivesTheDefaultsReadSoFar) {
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<std::string> greeting;
  };
  // One good entry, reused below inside a wrong root and in front of a broken element. Only the
  // second yields the greeting, since entries read before the break are kept.
  const std::string good = R"(<dict><key>ConfigId</key><string>greeting</string><key>DefaultValue</key><string>welcome</string></dict>)";
  const std::vector<Case> cases{
      {"no file", "", std::nullopt},
      {"not a plist", "not a plist", std::nullopt},
      {"a dictionary at the root", "<plist>" + good + "</plist>", std::nullopt},
      {"a broken element after a good one", "<plist><array>" + good + "<string>odd</string></array></plist>", "welcome"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this the defaults of the case before would answer and the new file would not be
    // read.
    RemoteConfig::Forget();
    std::filesystem::remove(install() / "store/remoteconfig.plist");
    if (!c.bytes.empty()) Defaults(c.bytes);
    EXPECT_EQ(RemoteConfig::GetRemoteConfigValue("greeting"), c.greeting);
    // Stored values do not depend on the defaults, so this works in every case, even with no file.
    GameSetting::SetConfig("rmtcfg_greeting", "stored");
    EXPECT_EQ(RemoteConfig::GetRemoteConfigValue("greeting"), "stored");
    // An empty value gives way to the default, which clears the stage for the next case.
    GameSetting::SetConfig("rmtcfg_greeting", "");
  }
}
