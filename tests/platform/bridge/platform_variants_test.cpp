// The iOS and web variants: complete, reaching no library.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs.h"
#include "platform/bridge/qz_native_variants.h"
#include "tests/engine/temp_dir.h"
#include "tests/platform/bridge/bridge_fixture.h"

namespace {

using Log = std::vector<std::pair<int, std::string>>;

// The iOS variant with its silent transport made visible.
class WatchedIOS : public QZNative_IOS {
 public:
  // Overrides the transport that the iOS operations send through, so a test can see the action and
  // text that would otherwise go nowhere.
  void CallAction_Void(int action, const std::string& param) override { sent.emplace_back(action, param); }
  Log sent;
};

// Text queries answer "unknown" and readiness queries answer no, while the channel is a fixed
// name. The library installed by the fixture must see no call.
TEST_F(BridgeTest, IOSAnswersUnknownAndItsOwnChannel) {
  QZNative_IOS ios;
  EXPECT_EQ(ios.CallAction_Retstr(105, ""), "unknown");
  EXPECT_EQ(ios.GetDeviceUID(), "unknown");
  EXPECT_EQ(ios.GetDeviceOSFullname(), "unknown");
  EXPECT_EQ(ios.GetChannelName(), "APP_STORE");
  EXPECT_FALSE(ios.IsInterstitialReady());
  EXPECT_FALSE(ios.IsRewardedVideoReady(""));
  EXPECT_TRUE(native->Log().empty());
}

TEST_F(BridgeTest, IOSAndWebBannerSizesComeFromTheFixedTable) {
  QZNative_IOS ios;
  QZNative_H5 web;
  // Both variants share one table; a size that is not in it, such as 5 or x, gives (0, 0).
  const std::pair<char, engine::Vector2> sizes[] = {
      {'1', {320, 50}}, {'2', {300, 250}}, {'3', {468, 60}}, {'4', {728, 90}}, {'5', {0, 0}}, {'x', {0, 0}}};
  for (const auto& [size, expected] : sizes) {
    EXPECT_EQ(ios.GetBannerRealSize(size), expected) << size;
    EXPECT_EQ(web.GetBannerRealSize(size), expected) << size;
  }
}

TEST_F(BridgeTest, IOSKeepsTheCallbackAndSendsReminderTexts) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "data");
  // The store is opened in a subfolder because the sound file is looked for one level above it, in
  // dir itself.
  ASSERT_TRUE(engine::Prefs::Open(dir.path() / "data"));
  WatchedIOS ios;
  int kept = 0;
  ios.CallAction_Void_Callback(900, 1, "", [&](int, const std::string&) { ++kept; });
  ios.Native_Callback("1#$#v#$#71");
  EXPECT_EQ(kept, 1);

  // The file does not exist yet, so the last field goes out empty; once it is written, the next
  // call names it. The fields are text, whole seconds, the flag as 1 or 0, and the sound.
  ios.AddLocalNotification("Come back", 86400.0f, true, "notifi.mp3");
  std::ofstream(dir.path() / "notifi.mp3") << "x";
  ios.AddLocalNotification("Come back", 60.0f, false, "notifi.mp3");
  EXPECT_EQ(ios.sent, (Log{{50, "Come back|86400|1|"}, {50, "Come back|60|0|notifi.mp3"}}));
  engine::Prefs::Close();

  // A store in memory has no data folder: a sound file above the working folder is no
  // reason to send the sound.
  const auto previous = std::filesystem::current_path();
  // From here a path relative to the working folder would find the file one level up, which is
  // what makes the empty sound field below meaningful.
  std::filesystem::current_path(dir.path() / "data");
  ios.AddLocalNotification("Come back", 60.0f, false, "notifi.mp3");
  std::filesystem::current_path(previous);
  EXPECT_EQ(ios.sent.back(), (std::pair<int, std::string>{50, "Come back|60|0|"}));
}

// Browser and the empty name share one channel. Any other name tried here is put in capitals with
// _H5 added, so fbgames becomes FBGAMES_H5.
TEST_F(BridgeTest, WebChannelFollowsThePlatformName) {
  QZNative_H5 web;  // asks 3000, answered "unknown" by its own transport
  EXPECT_EQ(QZNative_H5::WebGL_Platform, "unknown");
  EXPECT_EQ(web.GetChannelName(), "UNKNOWN_H5");
  for (const auto& [platform, channel] : std::vector<std::pair<std::string, std::string>>{
           {"browser", "OSTREL_H5"}, {"", "OSTREL_H5"}, {"fbgames", "FBGAMES_H5"}}) {
    QZNative_H5::WebGL_Platform = platform;
    EXPECT_EQ(web.GetChannelName(), channel);
  }
  // The platform name is static and the fixture does not reset it, so each test that builds a web
  // variant sets it back.
  QZNative_H5::WebGL_Platform = "browser";
}

// The web variant throws a logic error here instead of ignoring the call silently.
TEST_F(BridgeTest, WebRefusesStartBanner) {
  QZNative_H5 web;
  EXPECT_THROW(web.StartBanner(), std::logic_error);
  QZNative_H5::WebGL_Platform = "browser";
}

TEST_F(BridgeTest, WebDeviceIdIsMadeOnceAndSurvivesARestart) {
  TempDir dir;
  ASSERT_TRUE(engine::Prefs::Open(dir.path()));
  std::string id;
  {
    QZNative_H5 web;
    id = web.GetDeviceUID();
    // The id has the usual UUID shape, 8-4-4-4-12 digits in lower-case hexadecimal.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"))) << id;
    EXPECT_EQ(web.GetDeviceUID(), id);
  }
  // Closing and reopening the same folder stands in for a restart. The first object is already
  // gone, so an equal id can only come from the store.
  engine::Prefs::Close();
  ASSERT_TRUE(engine::Prefs::Open(dir.path()));
  QZNative_H5 restarted;
  EXPECT_EQ(restarted.GetDeviceUID(), id);
  EXPECT_NE(QZNative_H5().GetDeviceUID(), "");
  engine::Prefs::Close();
  QZNative_H5::WebGL_Platform = "browser";
}

}  // namespace
