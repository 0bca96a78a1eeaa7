// What each bridge operation sends to the native library and how it reads the answer.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/network.h"
#include "engine/prefs.h"
#include "engine/time.h"
#include "platform/shell/rx_application.h"
#include "tests/platform/bridge/bridge_fixture.h"

namespace {

using Log = std::vector<std::pair<int, std::string>>;

// The in-app choice travels inside the address text: true appends |||1, false sends the address as
// it is.
TEST_F(BridgeTest, OpenUrlMarksInAppPages) {
  bridge().OpenURL("https://example.org/p", true);
  bridge().OpenURL("https://example.org/p", false);
  EXPECT_EQ(native->Log(), (Log{{1, "https://example.org/p|||1"}, {1, "https://example.org/p"}}));
}

// The empty title still takes its place, so the text starts with a comma and the receiver can
// count three fields.
TEST_F(BridgeTest, FirstTimeRatingJoinsItsTextsWithCommas) {
  bridge().FirstTimeRating("", "Rate us", "https://store/app");
  EXPECT_EQ(native->Log(), (Log{{124, ",Rate us,https://store/app"}}));
}

// The answer N leaves the key absent rather than stored as 0, so HasKey tells the cases apart. The
// log shows the library is asked again on the second call.
TEST_F(BridgeTest, VersionCallStoresTheFlagOnlyOnYes) {
  native->SetAnswer(136, "N");
  bridge().SetOstrelNativeAndroidVersion(2);
  EXPECT_FALSE(engine::Prefs::HasKey("IsNewOstrelAndroidNativeVersion"));
  native->SetAnswer(136, "Y");
  bridge().SetOstrelNativeAndroidVersion(2);
  EXPECT_EQ(native->Log(), (Log{{136, "2"}, {136, "2"}}));
  EXPECT_EQ(engine::Prefs::GetInt("IsNewOstrelAndroidNativeVersion"), 1);
}

TEST_F(BridgeTest, DeviceIdFallsBackToTheSecondIdOnlyWhenTheFirstIsEmpty) {
  // Action 105 has no scripted answer and so reads as empty, which is what makes the bridge go on
  // to ask 112.
  native->SetAnswer(112, "second");
  EXPECT_EQ(bridge().GetDeviceUID(), "second");
  EXPECT_EQ(native->Log(), (Log{{105, ""}, {112, ""}}));

  native->ClearCalls();
  native->SetAnswer(112, "");
  EXPECT_EQ(bridge().GetDeviceUID(), "");  // both empty: the empty second answer stands

  native->ClearCalls();
  // With a first id present, 112 must not be asked at all, even though it still has a scripted
  // answer.
  native->SetAnswer(105, "first");
  EXPECT_EQ(bridge().GetDeviceUID(), "first");
  EXPECT_EQ(native->Log(), (Log{{105, ""}}));
}

// The channel is asked first through 126. On AUDIT the video is requested at once: 52 would answer
// "0" here, but the log shows it is never asked.
TEST_F(BridgeTest, RewardedVideoOnTheAuditChannelSkipsTheChecks) {
  int notReady = 0;
  bridge().OnRewardedVideoNotReady.Add([&](int) { ++notReady; });
  native->SetAnswer(126, "AUDIT");
  native->SetAnswer(52, "0");
  bridge().ShowRewardedVideo("Gold", true);
  EXPECT_EQ(native->Log(), (Log{{126, ""}, {51, "Gold"}}));
  EXPECT_EQ(notReady, 0);
  EXPECT_EQ(bridge().lastRewardedVideoKey(), "Gold");
}

// A refused request must leave no trace. Neither action 51 nor the last key may change, since
// later video replies are credited to that key.
TEST_F(BridgeTest, RewardedVideoNotReadyKeepsTheLastKeyAndSendsNothing) {
  std::vector<int> reasons;
  bridge().OnRewardedVideoNotReady.Add([&](int reason) { reasons.push_back(reason); });
  native->SetAnswer(126, "GOOGLE_PLAY");
  native->SetAnswer(52, "0");
  bridge().ShowRewardedVideo("Gold", true);
  // Reason 2 means the library was asked through 52 and answered that no video is ready; reason 1,
  // in the next test, means there was no network.
  EXPECT_EQ(reasons, std::vector<int>{2});
  EXPECT_EQ(native->Log(), (Log{{126, ""}, {52, ""}}));
  EXPECT_EQ(bridge().lastRewardedVideoKey(), "");

  // Once 52 answers "1" the same request goes through, so the earlier refusal does not block later
  // ones.
  native->SetAnswer(52, "1");
  bridge().ShowRewardedVideo("Gold", false);
  EXPECT_EQ(native->Log().back(), (std::pair<int, std::string>{51, "Gold"}));
}

// The network is checked after the channel and before readiness: 126 is in the log, 52 is not, and
// the reason is 1 instead of 2.
TEST_F(BridgeTest, RewardedVideoWithoutNetworkReportsReasonOne) {
  std::vector<int> reasons;
  bridge().OnRewardedVideoNotReady.Add([&](int reason) { reasons.push_back(reason); });
  native->SetAnswer(126, "GOOGLE_PLAY");
  engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
  bridge().ShowRewardedVideo("Gold", true);
  // The fixture's Reset does not touch reachability, so the test puts LAN back itself to keep
  // later tests from running offline.
  engine::Network::SetReachability(engine::NetworkReachability::LAN);
  EXPECT_EQ(reasons, std::vector<int>{1});
  EXPECT_EQ(native->Log(), (Log{{126, ""}}));
}

TEST_F(BridgeTest, NetworkStateFollowsTheDevice) {
  // Each pair holds the expected answers for any network and for Wi-Fi, in that order; a carrier
  // connection counts as the first but not the second.
  const std::pair<engine::NetworkReachability, std::pair<bool, bool>> states[] = {
      {engine::NetworkReachability::NotReachable, {false, false}},
      {engine::NetworkReachability::Carrier, {true, false}},
      {engine::NetworkReachability::LAN, {true, true}}};
  for (const auto& [reachability, expected] : states) {
    engine::Network::SetReachability(reachability);
    EXPECT_EQ(bridge().IsNetworkAvailable(), expected.first);
    EXPECT_EQ(bridge().IsWifiNetworkAvailable(), expected.second);
  }
  engine::Network::SetReachability(engine::NetworkReachability::LAN);
}

// An empty answer is not cached, so a library that knows its channel late is still heard. The
// first non-empty answer then stays, even after the library changes its mind.
TEST_F(BridgeTest, ChannelNameIsAskedAgainOnlyWhileEmpty) {
  EXPECT_EQ(bridge().CachedChannelName(), "");
  native->SetAnswer(126, "GOOGLE_PLAY");
  EXPECT_EQ(bridge().CachedChannelName(), "GOOGLE_PLAY");
  native->SetAnswer(126, "OTHER");
  EXPECT_EQ(bridge().CachedChannelName(), "GOOGLE_PLAY");
  EXPECT_EQ(bridge().GetChannelName(), "OTHER");  // the direct query asks every time
  // Of the four reads, three reach the library: the empty one, the one that fills the cache and
  // the direct query. The repeated cached read sends nothing.
  EXPECT_EQ(native->Log().size(), 3u);
}

// Start must come before ShowBanner. Without it the bridge asks the application to quit and drops
// the banner request instead of queueing it.
TEST_F(BridgeTest, BannerBeforeStartQuitsAndSendsNothing) {
  bridge().ShowBanner("ad-1", '1', 10, 20);
  EXPECT_TRUE(engine::Application::QuitRequested());
  EXPECT_TRUE(native->Log().empty());
  bridge().Start("com.morvel.brivanta");
  bridge().ShowBanner("ad-1", '1', 10, 20);
  bridge().ShowBanner("", '2', 0, 0);
  // The fields are size, x, y, two zeros, the ad id and two more zeros, so an empty id leaves two
  // commas side by side. Start itself adds nothing to the log.
  EXPECT_EQ(native->Log(), (Log{{12, "1,10,20,0,0,ad-1,0,0"}, {12, "2,0,0,0,0,,0,0"}}));
}

// Pins the action number and text of each simple request. Operations without an argument send an
// empty text, and HomeScreen goes out as "2".
TEST_F(BridgeTest, PlainRequestsSendTheirActionNumbers) {
  bridge().ShowMessageBox("t,m");
  bridge().StartBanner();
  bridge().HideBanner();
  bridge().RemoveBanner();
  bridge().ShowInterstitial(InterstitialLocation::HomeScreen);
  bridge().RegisterNotification();
  bridge().ClearAllLocalNotifications();
  bridge().PlayUIImpactFeedback(1);
  bridge().CallAction_Void(16, "");
  EXPECT_EQ(native->Log(), (Log{{7, "t,m"}, {7010, ""}, {13, ""}, {35, ""}, {31, "2"}, {123, ""}, {49, ""},
                                {133, "1"}, {16, ""}}));
  // The message box was sent first, so front() is its call. It uses the callback transport with
  // tag -1 although the caller gave no handler.
  EXPECT_EQ(native->calls().front().tag, -1);
  EXPECT_EQ(native->calls().front().transport, ScriptableNativeLibrary::Transport::VoidCallback);
}

// The word for yes differs by action, and the match is exact: case, a trailing space or a synonym
// such as "true" all read as no.
TEST_F(BridgeTest, YesIsOnlyTheExactAnswer) {
  struct Query {
    int action;
    const char* yes;
    // A plain function pointer, so the lambdas below may not capture; they reach the bridge
    // through the fixture's static accessor.
    bool (*ask)();
  };
  const Query queries[] = {
      {57, "Y", [] { return bridge().IsBannerReallyVisible(); }},
      {118, "1", [] { return bridge().IsInterstitialReady(); }},
      {52, "1", [] { return bridge().IsRewardedVideoReady("k"); }},
  };
  for (const Query& q : queries) {
    for (const char* no : {"", "y", "1 ", "true", "N", "0"}) {
      native->SetAnswer(q.action, no);
      EXPECT_FALSE(q.ask()) << q.action << " answered \"" << no << "\"";
    }
    native->SetAnswer(q.action, q.yes);
    EXPECT_TRUE(q.ask()) << q.action;
  }
}

// The answer is computed from the size sent. Size 1 gives "(320,50)", while size 2 gives "320",
// which has no second part and reads as (0, 0).
TEST_F(BridgeTest, BannerSizeIsReadFromTheBracketedAnswer) {
  native->SetAnswer(102, [](const std::string& size) { return size == "1" ? "(320,50)" : "320"; });
  EXPECT_EQ(bridge().GetBannerRealSize('1'), (engine::Vector2{320, 50}));
  EXPECT_EQ(bridge().GetBannerRealSize('2'), (engine::Vector2{0, 0}));
  EXPECT_EQ(native->Log(), (Log{{102, "1"}, {102, "2"}}));
}

TEST_F(BridgeTest, RepliesArriveTheFrameAfterTheCall) {
  // Replies reach the bridge through the shell, so this test has one.
  std::vector<int> tags;
  // Two replies are queued for action 51: a start (54) without a tag of its own, which arrives as
  // 0, and a close (55) with tag 4.
  native->ReplyOn(51, {{std::nullopt, "", 54}, {4, "", 55}});
  native->SetAnswer(126, "AUDIT");
  bridge().OnRewardedVideoStart.Add([&](const std::string&, int tag) { tags.push_back(tag); });
  // Adding 100 tells closes from starts in the shared list, so the close with tag 4 is recorded as
  // 104.
  bridge().OnRewardedVideoClose.Add([&](const std::string&, int tag) { tags.push_back(100 + tag); });
  engine::World::CreateObject("App")->AddComponent<RXApplication>();
  // This frame passes before any reply is due, so the frame after the call is the first that can
  // deliver one.
  Frame();
  bridge().ShowRewardedVideo("Gold", true);
  // Handlers must not run inside ShowRewardedVideo itself; callers can rely on it returning first.
  EXPECT_TRUE(tags.empty());
  Frame();
  EXPECT_EQ(tags, (std::vector<int>{0, 104}));
}

}  // namespace
