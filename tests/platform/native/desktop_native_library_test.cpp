// The desktop's native library: answers, the kept device id, links, the back key.
#include "platform/native/desktop_native_library.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/harness.h"
#include "platform/native/native_harness_commands.h"
#include "platform/native/url_opener.h"
#include "platform/shell/rx_application.h"
#include "tests/engine/temp_dir.h"
#include "tests/platform/bridge/bridge_fixture.h"
#include "tests/support/small_file_system.h"
#include "tests/support/wait_until.h"

namespace {

// Replaces the link opener with a recorder, so links opened through the bridge land in opened and
// start no browser. The recorder captures this fixture, which is why TearDown removes it.
class DesktopLibraryTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    UrlOpener::SetOpener([this](const std::string& url) { opened.push_back(url); });
  }
  void TearDown() override {
    UrlOpener::SetOpener(nullptr);
    BridgeTest::TearDown();
  }
  DesktopNativeLibrary& Install(DesktopNativeLibrary::Options options = {}) {
    auto library = std::make_unique<DesktopNativeLibrary>(std::move(options));
    // The reference is taken before ownership moves to the platform, and holds only while this
    // library stays installed.
    DesktopNativeLibrary& desktop = *library;
    NativePlatform::Install(std::move(library));
    return desktop;
  }
  std::vector<std::string> opened;
};

TEST_F(DesktopLibraryTest, DeviceIdIsMadeOnceAndKeptInTheDataFolder) {
  TempDir data;
  std::string id;
  {
    // The first library lives in its own scope, so the one made after it can know the id only from
    // the data folder.
    DesktopNativeLibrary first({"GOOGLE_PLAY", data.path()});
    id = first.CallActionRetstring(105, "");
    // 32 hex digits and 4 hyphens.
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(first.CallActionRetstring(105, ""), id);
  }
  DesktopNativeLibrary later({"GOOGLE_PLAY", data.path()});
  EXPECT_EQ(later.CallActionRetstring(105, ""), id);
  // Action 112 answers with the same id as 105.
  EXPECT_EQ(later.CallActionRetstring(112, ""), id);

  // The temporary stream closes at the end of this statement, so the damaged text is on disk
  // before the next library reads it. Text that is no id is replaced by a new one, and the last
  // check of the test shows that the new one was stored.
  std::ofstream(data.path() / DesktopDeviceId::kFileName) << "not an id\n";
  DesktopNativeLibrary afterDamage({"GOOGLE_PLAY", data.path()});
  const std::string replaced = afterDamage.CallActionRetstring(105, "");
  EXPECT_NE(replaced, id);
  EXPECT_EQ(replaced.size(), 36u);
  EXPECT_EQ(DesktopNativeLibrary({"GOOGLE_PLAY", data.path()}).CallActionRetstring(105, ""), replaced);
}

TEST_F(DesktopLibraryTest, OnAFullDiskTheDeviceIdLastsForTheRunAndLeavesNoFileBehind) {
  test_support::SmallFileSystem disk(64 * 1024);
  if (!disk.available()) GTEST_SKIP() << "no file system of the test's own can be mounted here";
  const auto data = disk.path() / "data";
  // The folder has to exist before Fill uses up the space, or creating it could fail instead of
  // the write under test.
  std::filesystem::create_directories(data);
  disk.Fill();
  DesktopNativeLibrary library({"GOOGLE_PLAY", data});
  const std::string id = library.CallActionRetstring(105, "");
  EXPECT_EQ(id.size(), 36u);
  // With nothing stored, the id must be held in memory, otherwise each call would give another
  // one.
  EXPECT_EQ(library.CallActionRetstring(105, ""), id);
  EXPECT_TRUE(std::filesystem::is_empty(data)) << "no device_id, and no device_id.tmp";
}

TEST_F(DesktopLibraryTest, ChannelComesFromTheSettingWithGooglePlayByDefault) {
  // Clears a value inherited from the developer's shell, which would hide the default.
  unsetenv("TEMPLE_CHANNEL");
  Install(DesktopNativeLibrary::Options::FromEnvironment());
  EXPECT_EQ(bridge().GetChannelName(), "GOOGLE_PLAY");
  setenv("TEMPLE_CHANNEL", "AUDIT", 1);
  Install(DesktopNativeLibrary::Options::FromEnvironment());
  // Already unset when the name is asked for: the setting is read once, in FromEnvironment, and
  // kept in the options.
  unsetenv("TEMPLE_CHANNEL");
  EXPECT_EQ(bridge().GetChannelName(), "AUDIT");
}

TEST_F(DesktopLibraryTest, BridgeCallsGetDesktopAnswers) {
  Install();
  bridge().SetOstrelNativeAndroidVersion(2);
  // The preference is a flag, not the version: 2 goes in and 1 is stored.
  EXPECT_EQ(engine::Prefs::GetInt("IsNewOstrelAndroidNativeVersion"), 1);
  EXPECT_TRUE(bridge().IsRewardedVideoReady(""));
  EXPECT_FALSE(bridge().IsInterstitialReady());
  EXPECT_FALSE(bridge().IsBannerReallyVisible());
  EXPECT_EQ(bridge().GetBannerRealSize('1'), (engine::Vector2{0, 0}));
  EXPECT_FALSE(bridge().GetDeviceUID().empty());
}

TEST_F(DesktopLibraryTest, LinksOpenWithoutTheInAppMarker) {
  Install();
  bridge().OpenURL("https://example.org/privacy", true);
  bridge().OpenURL("https://example.org/terms", false);
  // Both addresses reach the opener unchanged, whether or not the in-app page was asked for.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/privacy", "https://example.org/terms"}));
}

TEST_F(DesktopLibraryTest, BackKeyActionQuits) {
  Install();
  // Action 16 only requests the quit; the process runs on, so the request can be checked.
  bridge().CallAction_Void(16, "");
  EXPECT_TRUE(engine::Application::QuitRequested());
}

// The real opener: a stand-in xdg-open on PATH records its arguments.
TEST(UrlOpener, PassesTheAddressAsOneArgumentWithoutAShell) {
  TempDir bin;
  const auto record = bin.path() / "args";
  const auto script = bin.path() / "xdg-open";
  // The script writes one argument per line to a .tmp file and then renames it, so the record
  // appears under its final name only when it is complete.
  std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << record.string()
                        << ".tmp' && mv '" << record.string() << ".tmp' '" << record.string() << "'\n";
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (bin.path().string() + ":" + oldPath).c_str(), 1);

  // A shell would split this at the semicolon, the space and the ampersand, run touch and expand
  // $(id). Passed as a single argument, it is just text.
  const std::string url = "https://example.org/?a=1;touch " + (bin.path() / "pwned").string() + "&b=$(id)";
  UrlOpener::Open(url);
  UrlOpener::Open("--help");  // would be an option of the opener: refused
  test_support::WaitUntil([&] { return std::filesystem::exists(record); });
  setenv("PATH", oldPath.c_str(), 1);

  std::ifstream in(record);
  std::vector<std::string> args;
  for (std::string line; std::getline(in, line);) args.push_back(line);
  // A split address would show up as more than one line.
  EXPECT_EQ(args, std::vector<std::string>{url});
  EXPECT_FALSE(std::filesystem::exists(bin.path() / "pwned"));
}

}  // namespace

TEST_F(DesktopLibraryTest, PlayTestsScriptHowRewardedVideosEndAndWhetherThereIsANetwork) {
  // An empty data folder and rewarded videos that last five seconds.
  Install({"GOOGLE_PLAY", {}, 5.0f});
  engine::World::CreateObject("Application")->AddComponent<RXApplication>();  // hears the replies
  RegisterNativeHarnessCommands();
  engine::Harness harness;
  std::vector<std::string> heard;
  bridge().OnRewardedVideoStart.Add([&](const std::string&, int) { heard.push_back("start"); });
  bridge().OnRewardedVideoReward.Add([&](const std::string&, int) { heard.push_back("reward"); });
  bridge().OnRewardedVideoClose.Add([&](const std::string&, int) { heard.push_back("close"); });
  // Runs one line as a complete harness script and fails the test with the script's own error
  // message.
  auto run = [&](const std::string& line) {
    std::istringstream script(line);
    std::ostringstream out;
    std::string error;
    EXPECT_TRUE(harness.RunScript(script, out, error)) << error;
  };
  // The live case has to come last, because its video is still playing when the loop ends.
  struct Case {
    const char* outcome;
    bool ready;
    std::vector<std::string> heard;  // within a frame of the show
  } cases[] = {
      {"earned", true, {"start", "reward", "close"}},
      {"not-earned", true, {"start", "close"}},
      {"live", true, {"start"}},  // plays its five seconds
  };
  for (const Case& c : cases) {
    run(std::string("video ") + c.outcome);
    EXPECT_EQ(bridge().IsRewardedVideoReady("key"), c.ready) << c.outcome;
    // Drops what the previous case left, so each list holds only the replies of its own show.
    heard.clear();
    bridge().ShowRewardedVideo("key", false);
    // Replies are delivered by RXApplication during frames, so nothing is heard until some have
    // run.
    harness.Frames(2);
    EXPECT_EQ(heard, c.heard) << c.outcome;
  }
  // Lets the live video play out before the outcome is changed to none.
  harness.Seconds(5);
  run("video none");
  EXPECT_FALSE(bridge().IsRewardedVideoReady("key"));

  run("network off");
  EXPECT_FALSE(bridge().IsNetworkAvailable());
  run("network on");
  EXPECT_TRUE(bridge().IsNetworkAvailable());
}
