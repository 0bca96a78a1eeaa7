// The rate-the-app popup and the identity-check badge, built from their templates over
// the scriptable native library and the fake wall clock.
#include <gtest/gtest.h>

#include "engine/harness.h"
#include "engine/ui/button.h"
#include "frame/localization/localization.h"
#include "platform/analytics/analytics_journal.h"
#include "platform/settings/game_setting.h"
#include "screens/prompts/five_star_rate.h"
#include "screens/prompts/local_time_text.h"
#include "screens/prompts/real_name_authentication.h"
#include "frame/register_types.h"
#include "screens/register_types.h"
#include "tests/frame/currency/managers_fixture.h"

namespace {

// Action numbers of the native library. The first two are looked for in its call log; the third is
// a query that the tests answer with a channel name.
constexpr int kOpenUrl = 1;
constexpr int kMessageBox = 7;
constexpr int kChannel = 126;

class Prompts : public ManagersTest {
 protected:
  void SetUp() override {
    ManagersTest::SetUp();
    RegisterFrameTypes();
    RegisterScreensTypes();
    // This flag is static and outlives a single test, so it is reset both before and after each
    // one; a popup closed in one test would otherwise affect those that follow.
    FiveStarRate::HasClose = false;
    AnalyticsJournal::Clear();
    SetCoins("0");
  }
  void TearDown() override {
    FiveStarRate::HasClose = false;
    ManagersTest::TearDown();
  }

  template <class T>
  T* Place(const char* name, engine::Handle<engine::GameObject>& held) {
    engine::GameObject* object = engine::World::InstantiateResource(std::string("UI/Prefab/") + name);
    EXPECT_NE(object, nullptr);
    // The handle lets a test ask later whether the object still exists, since it gives null once
    // the object is destroyed. The returned component pointer offers no such check and must not be
    // used after that.
    held = object ? object->handle() : engine::Handle<engine::GameObject>{};
    return object ? object->GetComponent<T>() : nullptr;
  }
  // Returns the texts of the message boxes logged since the last ClearCalls, in order. Tests clear
  // the log before a step whose messages they want to see alone.
  std::vector<std::string> Messages() const {
    std::vector<std::string> shown;
    for (const auto& [action, param] : native->Log())
      if (action == kMessageBox) shown.push_back(param);
    return shown;
  }
  bool Reported(const std::string& name) const {
    for (const auto& event : AnalyticsJournal::Events())
      if (event.name == name) return true;
    return false;
  }

  engine::Harness harness;
};

TEST_F(Prompts, TheRatePopupRemovesItselfOffItsChannels) {
  for (const char* channel : {"GOOGLE_PLAY", "OPPO"}) {
    SCOPED_TRACE(channel);
    native->SetAnswer(kChannel, channel);
    // The record itself says not to show the popup, so it must go even though the channel has been
    // answered.
    native->SetAnswer(FiveStarRate::kRateQueryAction, R"({"ifButtShow":false})");
    engine::Handle<engine::GameObject> popup;
    Place<FiveStarRate>("FiveStarRate", popup);
    harness.Frames(2);
    EXPECT_EQ(popup.get(), nullptr);
  }
  // Not readable as the record: the same.
  native->SetAnswer(FiveStarRate::kRateQueryAction, "not json");
  // The channel still answers "OPPO" from the last round, so only the unreadable record differs
  // here.
  engine::Handle<engine::GameObject> popup;
  Place<FiveStarRate>("FiveStarRate", popup);
  harness.Frames(2);
  EXPECT_EQ(popup.get(), nullptr);
}

TEST_F(Prompts, TheRatePopupPaysOnceForAReturnAtLeastFiveSecondsLater) {
  native->SetAnswer(kChannel, "OPPO");
  native->SetAnswer(FiveStarRate::kRateQueryAction, R"({"ifButtShow":true,"buttCloseCountdown":2})");
  engine::Handle<engine::GameObject> popup;
  FiveStarRate* rate = Place<FiveStarRate>("FiveStarRate", popup);
  ASSERT_TRUE(rate);
  harness.Seconds(0.5f);
  EXPECT_FLOAT_EQ(popup.get()->transform().localScale().x, 1.f);
  engine::GameObject* closeSeal = popup.get()->Find("Close");
  ASSERT_NE(closeSeal, nullptr);
  EXPECT_FLOAT_EQ(closeSeal->transform().localScale().x, 0.f);
  // With the first half second this makes 2.9 s, which covers the 2 s countdown and leaves time
  // for the close button to grow to full size.
  harness.Seconds(2.4f);
  EXPECT_FLOAT_EQ(closeSeal->transform().localScale().x, 1.f);  // shown after the 2 s countdown

  // No network: the message, nothing opened.
  engine::Button* open = popup.get()->Find("Open")->GetComponent<engine::Button>();
  // Nothing has set the network as reachable yet, so this press may only show the message. The log
  // is cleared before the second press, so the store page found there comes from that press.
  open->Press();
  EXPECT_EQ(Messages(), std::vector<std::string>{Localization::Get("5088")});
  engine::Network::SetReachability(engine::NetworkReachability::LAN);
  native->ClearCalls();
  open->Press();
  EXPECT_TRUE(rate->IsClick());
  const auto calls = native->Log();
  EXPECT_NE(std::find(calls.begin(), calls.end(), std::pair<int, std::string>{kOpenUrl, FiveStarRate::kStorePage}),
            calls.end());

  // Back after 3 s: not yet.
  rate->OnApplicationPause(true);
  harness.MoveClock(3);
  native->ClearCalls();
  rate->OnApplicationPause(false);
  EXPECT_EQ(Messages(), std::vector<std::string>{Localization::Get("5090")});
  EXPECT_EQ(GameSetting::GetConfig_Int(FiveStarRate::RATE_KEY, 0), 0);
  EXPECT_EQ(SavedCoins(), "");

  // Away 6 s: paid and gone for good.
  open->Press();
  rate->OnApplicationPause(true);
  harness.MoveClock(6);
  // Clears what the press and the pause logged, so the empty message list below speaks only of the
  // return.
  native->ClearCalls();
  rate->OnApplicationPause(false);
  harness.Frames(1);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(GameSetting::GetConfig_Int(FiveStarRate::RATE_KEY, 0), 1);
  EXPECT_EQ(SavedCoins(), "999");
  EXPECT_EQ(popup.get(), nullptr);
  // The channel and the record would still allow a popup, so it is the stored rate flag that
  // removes this second one.
  engine::Handle<engine::GameObject> again;
  Place<FiveStarRate>("FiveStarRate", again);
  harness.Frames(2);
  EXPECT_EQ(again.get(), nullptr);
}

TEST_F(Prompts, AnUnreadableLeavingTimePaysNothingAndSaysNothing) {
  native->SetAnswer(kChannel, "VIVO");
  native->SetAnswer(FiveStarRate::kRateQueryAction, R"({"ifButtShow":true,"buttCloseCountdown":0})");
  engine::Network::SetReachability(engine::NetworkReachability::LAN);
  engine::Handle<engine::GameObject> popup;
  FiveStarRate* rate = Place<FiveStarRate>("FiveStarRate", popup);
  harness.Seconds(0.5f);
  popup.get()->Find("Open")->GetComponent<engine::Button>()->Press();
  // Overwrites the leaving time after the press with a form that ParseLocalTimeText refuses, as
  // the last test in this file shows.
  GameSetting::SetConfig(FiveStarRate::RATE_TIME_KEY, "3/1/2024 10:00:00 AM");
  // A minute is far beyond the five seconds needed, so only the unreadable time can be what holds
  // back the payment.
  harness.MoveClock(60);
  native->ClearCalls();
  rate->OnWillEnterForeground();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(SavedCoins(), "");
  EXPECT_NE(popup.get(), nullptr);

  // Closed: gone, and no popup again in this process.
  popup.get()->Find("Close")->GetComponent<engine::Button>()->Press();
  harness.Seconds(0.5f);
  EXPECT_EQ(popup.get(), nullptr);
  EXPECT_TRUE(FiveStarRate::HasClose);
}

TEST_F(Prompts, APlacedBadgeVanishesAtItsFirstFrameAndReportsNothing) {
  // IsAuthentication is not set here, unlike in the next test, and the badge takes itself away
  // without the test calling anything on it.
  engine::Handle<engine::GameObject> badge;
  RealNameAuthentication* auth = Place<RealNameAuthentication>("RealNameAuthentication", badge);
  ASSERT_TRUE(auth);
  EXPECT_FALSE(auth->IsShow());
  harness.Frames(2);
  EXPECT_EQ(badge.get(), nullptr);
  EXPECT_FALSE(Reported("certification"));
}

TEST_F(Prompts, TheBadgeShowsTheHintOnTheDayOfTheCheckAndPaysOutOnALaterDay) {
  engine::Handle<engine::GameObject> badge;
  RealNameAuthentication* auth = Place<RealNameAuthentication>("RealNameAuthentication", badge);
  ASSERT_TRUE(auth);
  auth->IsAuthentication = true;
  // Storing the current time as the date of the check makes today the day of the check, which must
  // give the hint and not the reward.
  GameSetting::SetConfig(RealNameAuthentication::AuthenticationSuccessDateKey,
                         LocalTimeText(engine::WallClock::LocalNow()));
  auth->DoAuthenticationSuccess(true);
  EXPECT_TRUE(auth->tips()->activeSelf());
  EXPECT_FALSE(auth->getReward()->activeSelf());
  EXPECT_EQ(Messages(), std::vector<std::string>{Localization::Get("5091")});

  // With the hint up a tap asks the native library for its check screen.
  native->ClearCalls();
  auth->OnTap();
  ASSERT_FALSE(native->Log().empty());
  EXPECT_EQ(native->Log().back(), (std::pair<int, std::string>{RealNameAuthentication::kOpenCheckAction, ""}));
  EXPECT_EQ(AnalyticsJournal::Events().back().params, std::vector<std::string>{"0"});

  // An unreadable date decides nothing.
  GameSetting::SetConfig(RealNameAuthentication::AuthenticationSuccessDateKey, "yesterday");
  native->ClearCalls();
  auth->DoAuthenticationSuccess(true);
  EXPECT_FALSE(auth->tips()->activeSelf());
  EXPECT_TRUE(Messages().empty());

  GameSetting::SetConfig(RealNameAuthentication::AuthenticationSuccessDateKey,
                         LocalTimeText(engine::WallClock::LocalNow()));
  // The readable date is back in place, and moving the clock by a full day reaches the next date
  // whatever the hour was, so the badge now pays out.
  harness.MoveClock(24 * 3600);
  auth->DoAuthenticationSuccess(true);
  // The badge is gone only after a frame has run, so the handle is checked after this.
  harness.Frames(1);
  EXPECT_EQ(badge.get(), nullptr);
  EXPECT_EQ(GameSetting::GetConfig_Int(RealNameAuthentication::IsGetRewardKey, 0), 1);
  EXPECT_TRUE(Reported("certification"));
  EXPECT_EQ(SavedCoins(), "");  // the badge grants no currency
}

TEST(LocalTimeText, ReadsBackOnlyItsOwnForm) {
  // A leap day, so the parser has to take the year into account for the length of the month. The
  // text carries six fields, so the seventh is 0 here to let the parsed time compare equal.
  const engine::CivilTime time{2024, 2, 29, 23, 59, 58, 0};
  EXPECT_EQ(LocalTimeText(time), "2024-02-29T23:59:58");
  EXPECT_EQ(ParseLocalTimeText("2024-02-29T23:59:58"), time);
  // Each text breaks one rule: nothing at all, a leap day in a common year, month 13, a space in
  // place of the T, hour 24, another date form, and a letter among the seconds.
  for (const char* bad : {"", "2023-02-29T10:00:00", "2024-13-01T10:00:00", "2024-01-01 10:00:00",
                          "2024-01-01T24:00:00", "3/1/2024 10:00:00 AM", "2024-01-01T10:00:0x"})
    EXPECT_EQ(ParseLocalTimeText(bad), std::nullopt) << bad;
}

}  // namespace
