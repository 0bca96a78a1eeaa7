// The main screen's three video offers: what each grants when its video is watched, what
// stays when it is not, and what the main screen and the street are told.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/events/event_util.h"
#include "frame/localization/localization.h"
#include "screens/frame/offers/ui_ad_add_money_panel.h"
#include "screens/frame/offers/ui_ad_add_people_panel.h"
#include "screens/frame/offers/ui_add_out_num_panel.h"
#include "tests/platform/support/rewarded_videos.h"
#include "tests/screens/support/with_screens.h"

namespace {

using Outcome = DesktopNativeLibrary::VideoOutcome;

// The offer-button notes the main screen is sent.
struct OfferNotes {
  std::vector<std::string> notes;
  // Writes a note such as "2 taken" or "1 closed", so one list shows both the offer and what
  // became of its button.
  void Note(int offer, bool closed) { notes.push_back(std::to_string(offer) + (closed ? " closed" : " taken")); }
};

// Puts videos with a chosen outcome behind the offers and listens to what the main screen is told
// about their buttons.
class Offers : public ScreensMapTest {
 protected:
  void SetUp() override {
    ScreensMapTest::SetUp();
    RunTimers();
    videos = std::make_unique<RewardedVideos>();
    // A plain pointer into the object that videos owns, valid until TearDown resets it.
    video = videos->video;
    EventMgr::Register(EventUtil::onFlushMainADBtn, &offers, &OfferNotes::Note);
  }
  void TearDown() override {
    // The videos are released before the base class takes the screens down, the reverse of the
    // order in SetUp.
    videos.reset();
    ScreensMapTest::TearDown();
  }
  template <class T>
  T* Open() {
    T* panel = PanelManager::instance().Open<T>(0, nullptr, true);
    harness.Frames(1);
    return panel;
  }
  void Press(Panel& panel, const char* path) {
    panel.Control<engine::Button>(path)->Press();
    // Half a second of frames runs after each press, so the video's outcome has taken effect
    // before a test checks it.
    harness.Seconds(0.5f);
  }
  std::vector<std::string> ScenesShown() const { return videos->ScenesShown(); }
  static std::string Num(const Panel& panel) { return panel.Control<engine::Text>("Offset/Text_Num")->text(); }

  std::unique_ptr<RewardedVideos> videos;
  DesktopNativeLibrary* video = nullptr;
  OfferNotes offers;
};

}  // namespace

TEST_F(Offers, InvitationsGrowByTheOffersAmountUpToTheCap) {
  struct Case {
    int held;
    Outcome outcome;
    int after;
    bool open;
  } cases[] = {
      {40, Outcome::Earned, 50, false},
      {10, Outcome::Earned, 45, false},
      {40, Outcome::NotEarned, 40, true},
      {40, Outcome::NoneReady, 40, true},
  };
  for (const Case& c : cases) {
    Save().SetCurMarketingCount(c.held);
    video->SetVideoOutcome(c.outcome);
    // The notes are made anew for each case, so a grant in an earlier one cannot count here.
    EventNotes notes;
    notes.Listen<EventUtil::onCoinChanged>();
    auto* offer = Open<UIAddOutNumPanel>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(Num(*offer), "35");
    Press(*offer, "Offset/BtnAD");
    EXPECT_EQ(Save().CurMarketingCount(), c.after) << c.held;
    EXPECT_EQ(PanelOpen("UIAddOutNumPanel"), c.open) << c.held;
    EXPECT_EQ(notes.Count(EventUtil::onCoinChanged) > 0, !c.open) << "the counter redraws after a grant only";
    // Cases without a grant leave the offer open, and it has to go before the next case opens its
    // own.
    PanelManager::instance().Close<UIAddOutNumPanel>();
  }
  // The scene list runs on over all four cases, so it holds one report for each opening, whatever
  // the video's outcome.
  EXPECT_EQ(ScenesShown(), std::vector<std::string>(4, R"({"scene":"1001"})")) << "each opening reports the offer";
  EXPECT_TRUE(offers.notes.empty()) << "the invitation offer hides no button";
}

TEST_F(Offers, TheCoinOfferPaysWhatItShowedWhenItOpened) {
  Save().SetStar(12);
  UserDataManager::instance().SetCoins(BigDecimal("100"));
  video->SetVideoOutcome(Outcome::Earned);
  auto* offer = Open<UIADAddMoneyPanel>();
  EXPECT_EQ(Num(*offer), "1200");
  // 12 stars offered 1200 coins, so 30 would make 3000. The payment must still bring 100 to 1300,
  // which shows that the amount was fixed on opening.
  Save().SetStar(30);  // stars gained while the offer is open
  Press(*offer, "Offset/BtnAD");
  EXPECT_EQ(UserDataManager::instance().Coins().ToString(), "1300");
  EXPECT_FALSE(PanelOpen("UIADAddMoneyPanel"));
  EXPECT_EQ(offers.notes, (std::vector<std::string>{"2 taken"}));
  EXPECT_EQ(ScenesShown(), (std::vector<std::string>{R"({"scene":"1008"})"}));

  offer = Open<UIADAddMoneyPanel>();
  // Closing without a video tells the main screen too, with the closed flag set, and the note is
  // added to the earlier one.
  Press(*offer, "Offset/BtnClose");
  EXPECT_EQ(offers.notes, (std::vector<std::string>{"2 taken", "2 closed"}));
}

TEST_F(Offers, TheVisitorOfferBringsVisitorsForFiveMinutesOfGameTime) {
  video->SetVideoOutcome(Outcome::Earned);
  EventNotes notes;
  notes.Listen<EventUtil::onFlushMarketAddPeopleCD>();
  auto* offer = Open<UIADAddPeoplePanel>();
  EXPECT_EQ(Num(*offer), Localization::Get("5041")) << "its text holds the number itself";
  Press(*offer, "Offset/BtnAD");
  EXPECT_TRUE(UserDataManager::IsAddPeopleBuff);
  // The event comes once when the buff starts and once more when it ends, which makes two at the
  // end of the wait.
  EXPECT_EQ(notes.Count(EventUtil::onFlushMarketAddPeopleCD), 1);
  EXPECT_EQ(offers.notes, (std::vector<std::string>{"1 taken"}));
  EXPECT_FALSE(PanelOpen("UIADAddPeoplePanel"));
  // The press already ran 0.5 s, so this reaches about 299.5 s, and the second added below passes
  // 300 s.
  harness.Seconds(299);
  EXPECT_TRUE(UserDataManager::IsAddPeopleBuff);
  harness.Seconds(1);
  EXPECT_FALSE(UserDataManager::IsAddPeopleBuff) << "the buff outlives its panel by 300 s";
  EXPECT_EQ(notes.Count(EventUtil::onFlushMarketAddPeopleCD), 2);

  offer = Open<UIADAddPeoplePanel>();
  video->SetVideoOutcome(Outcome::NotEarned);
  // A video that is not earned starts no buff, sends no note and leaves the offer open, so the
  // same panel can then be closed by its button.
  Press(*offer, "Offset/BtnAD");
  EXPECT_FALSE(UserDataManager::IsAddPeopleBuff);
  Press(*offer, "Offset/BtnClose");
  EXPECT_EQ(offers.notes, (std::vector<std::string>{"1 taken", "1 closed"}));
}
