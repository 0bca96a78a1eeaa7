// The offline popup pays what the catch-up offered, as a number, and only through its
// one button; returns while it waits add to what it pays, and it pays once.
#include "screens/frame/offline/ui_offline_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/currency/coin_manager.h"
#include "frame/localization/localization.h"
#include "frame/offline/offline_catch_up.h"
#include "tests/screens/support/with_screens.h"

namespace {

class OfflinePopup : public ScreensMapTest {
 protected:
  void SetUp() override {
    ScreensMapTest::SetUp();
    Save().SetIsShowFastTask(true);
    Save().SetStar(10);
  }
  // The last save was `seconds` ago, and the game comes back.
  static void ReturnAfter(int seconds) {
    Save().SetLastLeaveDate(engine::WallClock::LocalNow());
    engine::WallClock::Advance(std::chrono::seconds(seconds));
    OfflineCatchUp::Run();
  }
  static UIOfflinePanel* Popup() { return PanelManager::instance().Get<UIOfflinePanel>(); }
  static std::string Shown(const char* path = "Offset/Text_Num") {
    return Popup()->gameObject().Find(path)->GetComponent<engine::Text>()->text();
  }
  static std::string TimeAway() { return Shown("Offset/Text_Time"); }
  static void Press(const char* path) { Popup()->gameObject().Find(path)->GetComponent<engine::Button>()->Press(); }
  static std::string Coins() { return UserDataManager::instance().Coins().GetValue(); }
};

TEST_F(OfflinePopup, TheAmountIsWrittenWithSevenSignificantDigits) {
  struct Case {
    float money;
    const char* text;
  };
  for (const Case& c : {Case{0, "0"}, Case{277, "277"}, Case{1234.5f, "1234.5"}, Case{9999999, "9999999"},
                        Case{12345678, "1.234568E+07"}, Case{1e9f, "1E+09"}})
    EXPECT_EQ(UIOfflinePanel::AmountText(c.money), c.text) << c.money;
}

TEST_F(OfflinePopup, CollectingPaysTheNumberNotItsText) {
  UserDataManager::instance().SetCoins(BigDecimal("0"));
  CoinManager::instance().AddCoin(12345678.0f, false, GetItemSourceType::other, false);
  const std::string paidAsANumber = Coins();
  UserDataManager::instance().SetCoins(BigDecimal("0"));
  auto data = std::make_shared<UIOfflinePanelData>();
  data->money = 12345678;
  PanelManager::instance().Open("UIOfflinePanel", PanelLayer::Common, data, false);
  EXPECT_EQ(Shown(), "1.234568E+07");
  Press("Offset/BtnClose");
  Press("BtnMask");
  ASSERT_TRUE(Popup()) << "only collecting closes it";
  Press("Offset/BtnAD");
  EXPECT_FALSE(Popup());
  EXPECT_EQ(Coins(), paidAsANumber);
  const std::vector<std::string> gains = Analytics("getItem");
  ASSERT_EQ(gains.size(), 1u);
  EXPECT_TRUE(gains[0].ends_with(",13,1")) << "from the offline source: " << gains[0];
}

TEST_F(OfflinePopup, TwoReturnsWhileItWaitsShowAndPayTheirSumOnce) {
  UserDataManager::instance().SetCoins(BigDecimal("0"));
  ReturnAfter(1000);  // 1000 s x 0.0277 x 10 stars
  ASSERT_TRUE(Popup());
  EXPECT_EQ(Shown(), "277");
  EXPECT_EQ(TimeAway(), "16:40");
  ReturnAfter(500);
  EXPECT_EQ(Shown(), "415") << "the second return's coins are added to those waiting";
  EXPECT_EQ(TimeAway(), "25:00") << "and so is its time";
  EXPECT_EQ(Save().OfflineMoney(), 415);
  Press("Offset/BtnAD");
  EXPECT_FALSE(Popup());
  EXPECT_EQ(Coins(), "415");
  ReturnAfter(60);  // too short to earn anything: no popup, nothing paid again
  EXPECT_FALSE(Popup());
  EXPECT_EQ(Coins(), "415");
}

// The popup says how long the player was away, as the game writes its other times: the
// whole absence, also past the hour the coins are counted for.
TEST_F(OfflinePopup, TheTimeAwayReadsAsTheGamesOtherTimes) {
  struct Case {
    int seconds;
    const char* shown;
  };
  for (const Case& c : {Case{121, "02:01"}, Case{3599, "59:59"}, Case{7200, "02:00:00"}, Case{90061, "25:01:01"}}) {
    ReturnAfter(c.seconds);
    ASSERT_TRUE(Popup()) << c.seconds;
    EXPECT_EQ(TimeAway(), c.shown) << c.seconds;
    EXPECT_EQ(Shown("Offset/Text_Away"), Localization::Get("5096"));
    Press("Offset/BtnAD");
  }
}

}  // namespace
