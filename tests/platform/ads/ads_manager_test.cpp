// Rewarded videos through the bridge: the close handler with the earned flag, the toasts
// when none can be offered, the lock keys, the scene ids and the analytics reports.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/shell/application_identity.h"
#include "tests/platform/ads/ads_fixture.h"

namespace {

using Reply = ScriptableNativeLibrary::Reply;

// The native library's reply `action` with an empty value.
Reply Sends(int action) { return {std::nullopt, "", action}; }

// The tests play the native side: they answer 52 (is a video ready) and send replies, which reach
// the manager only when frames run. Reply 54 brings the start report, 53 the earned one and 55 the
// close, so a test leaves one out to get another ending.
class AdsManagerTest : public AdsTest {};

// The replies are sent in the listed order once the play request 51 arrives. A report with no
// reason ends in a space, because the four parts are joined whatever they hold.
struct VideoCase {
  const char* name;
  std::vector<Reply> replies;
  bool earned;
  std::vector<std::string> reports;
};

TEST_F(AdsManagerTest, TheCloseHandlerRunsOnceWithWhetherTheRewardWasEarned) {
  const VideoCase cases[] = {
      {"watched", {Sends(54), Sends(53), Sends(55)}, true,
       {"rewardedVideo 1 4 ", "rewardedVideo 2 4 "}},
      {"closed early", {Sends(54), Sends(55)}, false,
       {"rewardedVideo 1 4 ", "rewardedVideo 3 4 UserCancel"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    earnedVideos = 0;
    closes.clear();
    // A new analytics object for each case, so that AdReports holds this case's events alone. The
    // manager keeps its subscriptions from SetUp.
    Restart();
    native->ReplyOn(51, c.replies);
    int starts = 0;
    EXPECT_TRUE(AdsManager::ShowRewardedVideo(ERewardVideoType::DUTYEND, [&] { ++starts; }, Closes()));
    // The replies are already scripted, yet no handler may run inside the call itself; they are
    // delivered in the frames below.
    EXPECT_TRUE(closes.empty());
    Frames(2);

    EXPECT_EQ(starts, 1);
    // Comparing with a one-element list checks the number of runs and the flag together.
    EXPECT_EQ(closes, std::vector<bool>{c.earned});
    EXPECT_EQ(EarnedCount(), c.earned ? 1 : 0);
    EXPECT_EQ(AdReports(), c.reports);
    EXPECT_TRUE(tips.empty());

    // A second close without a new request finds no handler.
    native->SendReply(0, "", 55);
    Frames(2);
    EXPECT_EQ(closes.size(), 1u);
  }
}

// ready is the answer to 52, reason lands in the event's v3 and networkText in its v4. The case
// without network answers "1", so that the network alone causes the refusal.
struct RefusalCase {
  const char* name;
  bool network;
  const char* ready;
  const char* toastKey;
  const char* reason;
  const char* networkText;
};

TEST_F(AdsManagerTest, WithoutNetworkOrAReadyVideoAToastShowsAndNoHandlerRuns) {
  const RefusalCase cases[] = {
      {"no network", false, "1", "5088", "NetworkNotReachable", "NotReachable"},
      {"not ready", true, "0", "5089", "NotReady", "ReachableViaLocalAreaNetwork"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The scene must be cleared before the key is deleted: the offline queue writes its entries to
    // the store when it is destroyed, and would bring back the last case's events. Restart then
    // loads an empty queue.
    engine::World::Clear();
    engine::Prefs::DeleteKey(FDBrokenNetworkLog::FDKeyName);
    Restart();
    native->ClearCalls();
    tips.clear();
    native->SetAnswer(52, c.ready);
    engine::Network::SetReachability(c.network ? engine::NetworkReachability::LAN
                                               : engine::NetworkReachability::NotReachable);

    EXPECT_FALSE(AdsManager::ShowRewardedVideo(ERewardVideoType::OUTNUM, nullptr, Closes()));
    Frames(2);
    EXPECT_EQ(tips, (std::vector<Tip>{{c.toastKey, 0}})) << "on the popup layer";
    EXPECT_TRUE(closes.empty());
    EXPECT_TRUE(PlayRequests().empty());
    // OUTNUM is type 1, hence the 1 in the report and scene 1001 below. Without network the event
    // may already sit in the offline queue, and AdReports reads that as well as the pending batch.
    EXPECT_EQ(AdReports(), std::vector<std::string>{std::string("rewardedVideo 3 1 ") + c.reason});
    EXPECT_EQ(AdEvents().back().at("v4"), c.networkText);
    // The recorded calls add up over the cases, so only the last one is compared; the assertion
    // keeps back() from being called on an empty list.
    ASSERT_FALSE(marketing->calls().empty());
    EXPECT_EQ(marketing->calls().back(),
              (RecordingMarketingLibrary::Call{"com.ostrel.pavlin.PavlinHelper", "reportAdRewardClick",
                                               {R"({"scene":"1001"})"}}));
  }
}

TEST_F(AdsManagerTest, TheTapIsReportedToTheMarketingPlatformBeforeReadinessIsAsked) {
  std::size_t reportsWhenAsked = 0;
  std::string askedKey = "(not asked)";
  // The answer is a function, run at the moment readiness is asked. The number of marketing calls
  // it sees then proves the order: 1 means the tap had already been reported.
  native->SetAnswer(52, [&](const std::string& lockKey) {
    reportsWhenAsked = marketing->calls().size();
    askedKey = lockKey;
    return std::string("1");
  });
  ASSERT_TRUE(AdsManager::ShowRewardedVideo(ERewardVideoType::MAINPEOPLE, nullptr, Closes()));
  EXPECT_EQ(reportsWhenAsked, 1u);
  // Readiness is asked for any video, not for this offer's lock key.
  EXPECT_EQ(askedKey, "");
  EXPECT_EQ(marketing->calls().at(0).arguments, std::vector<std::string>{R"({"scene":"1009"})"});
}

TEST_F(AdsManagerTest, OnlyTheLatestRequestsHandlerRuns) {
  std::vector<std::string> order;
  // Both requests are made before any reply comes, so the second handler replaces the first while
  // both play requests still go out. The report names origin 7, BEGEND, and there is no start
  // report because 54 is not sent.
  AdsManager::ShowRewardedVideo(ERewardVideoType::OUTNUM, nullptr, [&](bool) { order.push_back("first"); });
  AdsManager::ShowRewardedVideo(ERewardVideoType::BEGEND, nullptr, [&](bool e) { order.push_back(e ? "second earned" : "second"); });
  native->SendReply(0, "", 53);
  native->SendReply(0, "", 55);
  Frames(2);
  EXPECT_EQ(order, std::vector<std::string>{"second earned"});
  EXPECT_EQ(PlayRequests(), (std::vector<std::string>{"OUTNUM", "BEGEND"}));
  EXPECT_EQ(AdReports(), std::vector<std::string>{"rewardedVideo 2 7 "});
}

TEST_F(AdsManagerTest, OnTheAppStoreChannelTheLockKeyIsTheSceneId) {
  AdsManager::ShowRewardedVideo(ERewardVideoType::OUTNUM, nullptr, nullptr);
  // The channel changes between two otherwise equal requests, which also shows that it is read at
  // each request and not kept from Init.
  native->SetAnswer(126, "APP_STORE");
  AdsManager::ShowRewardedVideo(ERewardVideoType::OUTNUM, nullptr, nullptr);
  EXPECT_EQ(PlayRequests(), (std::vector<std::string>{"OUTNUM", "1001"}));
}

TEST_F(AdsManagerTest, SceneIdsByType) {
  EXPECT_EQ(AdsManager::VideoTypeToSceneId(ERewardVideoType::OUTNUM), "1001");
  EXPECT_EQ(AdsManager::VideoTypeToSceneId(ERewardVideoType::MONKALLREDUCECD), "1019");
  EXPECT_EQ(AdsManager::VideoTypeToSceneId(ERewardVideoType::FARMSPEED), "");
  // Valid types run from 1 to 19. Outside them the id is "0", which differs from the empty id of a
  // valid type that has none, such as FARMSPEED.
  EXPECT_EQ(AdsManager::VideoTypeToSceneId(static_cast<ERewardVideoType>(0)), "0");
  EXPECT_EQ(AdsManager::VideoTypeToSceneId(static_cast<ERewardVideoType>(20)), "0");

  // With no table for this application's identifier the id is empty even for type 20, so the
  // missing table takes precedence over the range check.
  AdSettings::Configure({.sceneIdsByPackage = {{"com.other.app", AdSettings::SceneIdTable{}}}});
  EXPECT_EQ(AdsManager::VideoTypeToSceneId(ERewardVideoType::OUTNUM), "");
  EXPECT_EQ(AdsManager::VideoTypeToSceneId(static_cast<ERewardVideoType>(20)), "");
}

TEST_F(AdsManagerTest, TheShippedSettingsGiveThisAppAnIdForEveryOfferButFarmSpeed) {
  // Scene ids are looked up by application identifier, so the shipped identity is needed along
  // with the shipped table.
  ASSERT_TRUE(ApplyApplicationIdentity());
  AdSettings::Configure(AdSettings::FromResources());
  std::set<std::string> ids;
  for (int type = 1; type <= kRewardVideoTypeCount; ++type) {
    const auto rewardType = static_cast<ERewardVideoType>(type);
    const std::string id = AdsManager::VideoTypeToSceneId(rewardType);
    if (rewardType == ERewardVideoType::FARMSPEED) {
      EXPECT_EQ(id, "");
      continue;
    }
    EXPECT_FALSE(id.empty()) << RewardVideoTypeName(rewardType);
    EXPECT_LE(id.size(), 20u);
    EXPECT_EQ(id.find_first_not_of("0123456789"), std::string::npos) << id;
    ids.insert(id);
  }
  // A set drops duplicates, so 18 (19 types less FARMSPEED) also proves that no two offers share
  // an id.
  EXPECT_EQ(ids.size(), 18u);
}

TEST_F(AdsManagerTest, AdTapsAndInterstitialsAreReported) {
  AdsManager::ShowRewardedVideo(ERewardVideoType::MAINMONEY, nullptr, nullptr);
  // In order, "3" is a tap on the rewarded video, reported with the origin of the last request
  // (8), "2" on an interstitial and "1" on a banner. The unknown "9" adds no report.
  for (const char* kind : {"3", "2", "1", "9"}) native->SendReply(0, kind, 122);
  native->SendReply(0, "", 119);
  native->SendReply(0, "", 120);
  Frames(2);
  EXPECT_EQ(AdReports(), (std::vector<std::string>{"rewardedVideo 4 8 ", "interstitial 4 0 ", "banner 4 1 ",
                                                   "interstitial 1 0 ", "interstitial 2 0 "}));
}

TEST_F(AdsManagerTest, InitSubscribesOnce) {
  // SetUp has already called Init. A second subscription would count the one earned video twice
  // and double its report.
  AdsManager::Init();
  AdsManager::ShowRewardedVideo(ERewardVideoType::OUTNUM, nullptr, Closes());
  native->SendReply(0, "", 53);
  native->SendReply(0, "", 55);
  Frames(2);
  EXPECT_EQ(EarnedCount(), 1);
  EXPECT_EQ(AdReports(), std::vector<std::string>{"rewardedVideo 2 1 "});
}

}  // namespace
