// The reward popup: its buttons by source and multiplier, the claims with and without a
// video, and the rewards that arrive while one is open.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/time.h"
#include "engine/ui/button.h"
#include "frame/events/event_util.h"
#include "frame/items/item_manager.h"
#include "platform/ads/ads_manager.h"
#include "platform/native/desktop_native_library.h"
#include "screens/frame/celebration/celebration.h"
#include "screens/frame/reward/ui_reward_info_panel.h"
#include "simulation/game_ui.h"
#include "tests/platform/support/rewarded_videos.h"
#include "tests/screens/support/with_screens.h"

namespace {

using Outcome = DesktopNativeLibrary::VideoOutcome;

// Counts the item icons sent flying.
struct Flights {
  // Grows by one for each call to Note, so it counts icons, not units paid.
  int count = 0;
  // The event's two arguments only fix the signature the event calls; what flies and from where is
  // not kept.
  void Note(engine::Vector3, std::string) { ++count; }
};

// Opens the popup straight through the panel manager with hand-made data, presses its buttons by
// name, then reads the bag, the analytics and the flights. Videos are scripted, so a case picks
// how its video ends.
class RewardPopup : public ScreensMapTest {
 protected:
  // The base sets up the game before the videos and the event listener are put on top of it.
  void SetUp() override {
    ScreensMapTest::SetUp();
    videos = std::make_unique<RewardedVideos>();
    video = videos->video;
    EventMgr::Register(EventUtil::onShowAnimationGetItem, &flights, &Flights::Note);
  }
  // Undone in reverse: the videos go before the base takes down what they were set up on, and
  // `video` must not be used after this.
  void TearDown() override {
    videos.reset();
    ScreensMapTest::TearDown();
  }

  // Leaves the harvest and product details unset, so a test that checks what farm or studio
  // reports must fill them in itself. By default the reward is one row of two "31".
  static std::shared_ptr<UIRewardInfoPanelData> Reward(GetItemSourceType source, bool ad, int multiple,
                                                       std::vector<ItemData> items = {ItemData("31", 2)}) {
    auto data = std::make_shared<UIRewardInfoPanelData>();
    data->itemDatas = std::move(items);
    data->isShowAdBtn = ad;
    data->multipleFromAD = multiple;
    data->sourceType = source;
    return data;
  }
  // With a reward already open, the new data waits in the popup's queue, and the popup keeps
  // showing the old one.
  static UIRewardInfoPanel* Open(std::shared_ptr<UIRewardInfoPanelData> data) {
    return PanelManager::instance().Open<UIRewardInfoPanel>(0, std::move(data), true);
  }
  // Null when no reward is open, so tests assert on it after a claim before they read its data.
  // The other helpers here dereference it unchecked.
  static UIRewardInfoPanel* Popup() { return PanelManager::instance().Get<UIRewardInfoPanel>(); }
  // Asks for the button's own flag, so the answer also holds while the whole popup is hidden
  // behind the tutorial.
  static bool ButtonShown(const char* name) {
    return Popup()->FindControl(std::string("Offset/Btns/") + name)->activeSelf();
  }
  // The second that follows gives the video, the payout, the closing and the opening of the next
  // waiting reward time to finish before the test looks.
  void Press(const char* name) {
    Popup()->Control<engine::Button>(std::string("Offset/Btns/") + name)->Press();
    harness.Seconds(1);
  }
  static int Held(const char* id) { return ItemManager::instance().GetItemNum(id); }

  // The ad scenes reported as shown, as their ids.
  std::vector<std::string> ScenesShown() const { return videos->ScenesShown(); }

  std::unique_ptr<RewardedVideos> videos;
  // Borrowed from `videos`, which must stay alive as long as this is used.
  DesktopNativeLibrary* video = nullptr;
  Flights flights;
  // Another name for the listener's counter, so setting it to 0 resets what the event adds to. It
  // must be declared after `flights`.
  int& flown = flights.count;
};

// The two video buttons exist only for multipliers 2 and 3. A multiplier of 4 shows neither, yet
// its offer is still reported because the data asks for an ad; without that flag nothing is
// reported, whatever the multiplier.
TEST_F(RewardPopup, VideoButtonsFollowTheMultiplierAndOffersAreReportedBySource) {
  struct Case {
    GetItemSourceType source;
    bool ad;
    int multiple;
    bool twice, thrice;
    ERewardVideoType kind;
  };
  const Case cases[] = {
      {GetItemSourceType::farm, true, 2, true, false, ERewardVideoType::FARMEND},
      {GetItemSourceType::studio, true, 2, true, false, ERewardVideoType::WORKBENCHEND},
      {GetItemSourceType::kitchen, true, 3, false, true, ERewardVideoType::KITCHENEND},
      {GetItemSourceType::dailyTask, true, 2, true, false, ERewardVideoType::TASKDOUBLE},
      {GetItemSourceType::achievement, true, 4, false, false, ERewardVideoType::TASKDOUBLE},
      {GetItemSourceType::plot, false, 2, false, false, ERewardVideoType::TASKDOUBLE},
      {GetItemSourceType::customerLevelUpReward, false, 3, false, false, ERewardVideoType::TASKDOUBLE},
  };
  for (const Case& c : cases) {
    // Multipliers are single digits, so the last digit of the trace is the multiplier and the rest
    // is the source: 32 would be source 3 with multiplier 2.
    SCOPED_TRACE(static_cast<int>(c.source) * 10 + c.multiple);
    // Reported scenes pile up over the cases, so each case counts only what its own opening adds.
    const size_t before = ScenesShown().size();
    Open(Reward(c.source, c.ad, c.multiple));
    const std::vector<std::string> scenes = ScenesShown();
    // Must stop the test on failure, since the next check reads the last scene and there may be
    // none.
    ASSERT_EQ(scenes.size(), before + (c.ad ? 1 : 0));
    if (c.ad) {
      // A scene's id is 1000 plus the number of its video kind, looked for anywhere in the
      // reported text.
      EXPECT_NE(scenes.back().find(std::to_string(1000 + static_cast<int>(c.kind))), std::string::npos);
    }
    EXPECT_EQ(ButtonShown("BtnAD"), c.twice);
    EXPECT_EQ(ButtonShown("BtnADThree"), c.thrice);
    EXPECT_TRUE(ButtonShown("BtnOK"));
    EXPECT_EQ(UIRewardInfoPanel::VideoKind(c.source), c.kind);
    // Without closing, the next case's reward would queue behind this one and the checks would
    // read the old buttons.
    PanelManager::instance().Close<UIRewardInfoPanel>();
    harness.Frames(1);
  }
}

// Runs each case from an empty bag through one press. An unearned or unavailable video must pay
// nothing, report nothing and leave the popup open so the player can still choose.
TEST_F(RewardPopup, ClaimsPayEveryItemTimesTheMultiplierAndFlyOneIconARow) {
  struct Case {
    const char* name;
    GetItemSourceType source;
    int multiple;
    Outcome outcome;
    const char* button;
    int paid;  // multiplier of what reaches the bag; 0: nothing, the popup stays
    // The event's name and its payload, or empty when no report is expected from any of the three
    // events.
    std::vector<std::string> report;
  };
  // A payload starts with a number for the way it was claimed, one higher with a video: 5 and 6
  // for farm, 7 and 8 for studio, 6 and 7 for kitchen. The harvest or product details set below
  // follow it, or for kitchen the item id "31".
  const Case cases[] = {
      {"farm ok", GetItemSourceType::farm, 2, Outcome::Earned, "BtnOK", 1, {"farmland", "5,3,2,4,11"}},
      {"farm video", GetItemSourceType::farm, 2, Outcome::Earned, "BtnAD", 2, {"farmland", "6,3,2,4,11"}},
      {"farm video shut early", GetItemSourceType::farm, 2, Outcome::NotEarned, "BtnAD", 0, {}},
      {"farm no video", GetItemSourceType::farm, 2, Outcome::NoneReady, "BtnAD", 0, {}},
      {"studio ok", GetItemSourceType::studio, 2, Outcome::Earned, "BtnOK", 1, {"studio", "7,5,6"}},
      {"studio video", GetItemSourceType::studio, 2, Outcome::Earned, "BtnAD", 2, {"studio", "8,5,6"}},
      {"kitchen ok", GetItemSourceType::kitchen, 3, Outcome::Earned, "BtnOK", 1, {"kitchen", "6,31,"}},
      {"kitchen video", GetItemSourceType::kitchen, 3, Outcome::Earned, "BtnADThree", 3, {"kitchen", "7,31,"}},
      {"task video", GetItemSourceType::dailyTask, 2, Outcome::Earned, "BtnAD", 2, {}},
      {"task ok", GetItemSourceType::customerTask, 2, Outcome::Earned, "BtnOK", 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Bag, flights and journal are emptied per case, because the checks below compare totals and
    // not differences.
    ItemManager::instance().ItemDatas().reset();
    flown = 0;
    AnalyticsJournal::Clear();
    video->SetVideoOutcome(c.outcome);
    auto reward = Reward(c.source, true, c.multiple, {ItemData("31", 2), ItemData("45", 1)});
    // Filled in for every source, so the checks also show that the source alone decides which
    // details are reported.
    reward->farmHarvest = {3, 2, 4, "11"};
    reward->studioProduct = {5, 6};
    Open(std::move(reward));
    Press(c.button);
    // For the kitchen video the multiplier is 3, so two "31" become 6 and one "45" becomes 3. With
    // `paid` at 0 both must stay at 0.
    EXPECT_EQ(Held("31"), 2 * c.paid);
    EXPECT_EQ(Held("45"), c.paid);
    EXPECT_EQ(PanelOpen("UIRewardInfoPanel"), c.paid == 0);
    // One icon for each of the two rows, even when the kitchen video pays nine units.
    EXPECT_EQ(flown, c.paid ? 2 : 0);
    // With no report expected, "farmland" stands in as the event to check: it must be empty, and
    // the loop checks the other two, so all three are covered.
    const std::string event = c.report.empty() ? "farmland" : c.report[0];
    std::vector<std::string> reported = Analytics(event);
    for (const char* other : {"farmland", "studio", "kitchen"}) {
      if (event == other) continue;
      EXPECT_TRUE(Analytics(other).empty()) << other;
    }
    EXPECT_EQ(reported, c.report.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.report[1]});
    // Cases that paid nothing still have their popup up here, and it would hold back the next one.
    PanelManager::instance().Close<UIRewardInfoPanel>();
    harness.Frames(1);
  }
}

TEST_F(RewardPopup, RewardsThatArriveWhileOneIsOpenWaitTheirTurn) {
  Open(Reward(GetItemSourceType::farm, true, 2, {ItemData("31", 1)}));
  // The tutorial takes the screen and hides the popup; two more rewards arrive meanwhile.
  PanelManager::instance().Open("UIGameGuidePanel");
  // Hiding is not closing: the popup still counts as open, which is what makes the next two
  // rewards wait.
  PanelManager::instance().HideAllExcept(PanelManager::kHomePanels);
  ASSERT_FALSE(Popup()->isShown());
  Open(Reward(GetItemSourceType::kitchen, true, 3, {ItemData("32", 1)}));
  Open(Reward(GetItemSourceType::plot, false, 2, {ItemData("45", 1)}));
  EXPECT_EQ(Popup()->data().itemDatas[0].id, "31") << "the first reward stays shown";
  EXPECT_TRUE(ButtonShown("BtnAD"));
  // Only the two later rewards wait; the one on show is not in the queue.
  EXPECT_EQ(UIRewardInfoPanel::Waiting().size(), 2u);
  EXPECT_EQ(Held("32"), 0) << "nothing is paid before its claim";

  Press("BtnOK");
  ASSERT_NE(Popup(), nullptr) << "the next reward opens when the claim closes the first";
  EXPECT_EQ(Popup()->data().itemDatas[0].id, "32");
  EXPECT_TRUE(ButtonShown("BtnADThree"));
  EXPECT_FALSE(ButtonShown("BtnAD"));
  // Set before the press, as the outcome is read when the video plays.
  video->SetVideoOutcome(Outcome::Earned);
  Press("BtnADThree");
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(Popup()->data().itemDatas[0].id, "45");
  EXPECT_FALSE(ButtonShown("BtnADThree"));
  Press("BtnOK");
  EXPECT_FALSE(PanelOpen("UIRewardInfoPanel"));
  EXPECT_TRUE(UIRewardInfoPanel::Waiting().empty());
  EXPECT_EQ(Held("31"), 1);
  // One "32" claimed with the tripling video pays 3, while the other two rewards were claimed once
  // with BtnOK. Each reward keeps its own multiplier through the wait.
  EXPECT_EQ(Held("32"), 3);
  EXPECT_EQ(Held("45"), 1);
  EXPECT_EQ(Analytics("kitchen"), std::vector<std::string>{"7,32,"});
}

// Each claim's report names the field or bench of its own reward, not that of the last to
// arrive while it waited.
TEST_F(RewardPopup, AWaitingHarvestOrProductIsReportedAsItsOwnWhenItsTurnComes) {
  // Goes through the game's own requests and not the fixture's helper, so the path that fills in
  // the field or bench is covered too.
  GameUi& rules = GameUi::Current();
  // The count, 2, is not in the report; the 3, 1, 4 after it are, followed by the "11", giving
  // "5,3,1,4,11".
  rules.Open(to_open::Harvest{"11", 2, 3, 1, 4});
  rules.Open(to_open::StudioProduct{"31", 1, 5, 6});
  rules.Open(to_open::Harvest{"11", 1, 7, 2, 8});
  ASSERT_EQ(UIRewardInfoPanel::Waiting().size(), 2u);
  const struct {
    const char* event;
    std::vector<std::string> reported;
  } claims[] = {
      {"farmland", {"5,3,1,4,11"}},
      {"studio", {"7,5,6"}},
      {"farmland", {"5,3,1,4,11", "5,7,2,8,11"}},
  };
  for (const auto& claim : claims) {
    SCOPED_TRACE(claim.reported.back());
    ASSERT_NE(Popup(), nullptr);
    Press("BtnOK");
    EXPECT_EQ(Analytics(claim.event), claim.reported);
  }
  EXPECT_FALSE(PanelOpen("UIRewardInfoPanel"));
}

// A redraw must not be taken for a new reward: nothing joins the queue, and one claim pays once
// and closes the popup for good.
TEST_F(RewardPopup, ReopeningWithoutDataRedrawsTheSameReward) {
  Open(Reward(GetItemSourceType::dailyTask, true, 2, {ItemData("31", 1)}));
  PanelManager::instance().Reopen<UIRewardInfoPanel>();
  EXPECT_TRUE(UIRewardInfoPanel::Waiting().empty());
  Press("BtnOK");
  EXPECT_EQ(Held("31"), 1);
  EXPECT_FALSE(PanelOpen("UIRewardInfoPanel"));
}

// A reward opens over rays that pop up past their size, settle and then only breathe;
// each button that plays a video carries the film mark.
TEST_F(RewardPopup, OpensOverRaysThatPopThenBreatheAndItsVideoButtonsCarryTheFilm) {
  Open(Reward(GetItemSourceType::farm, true, 2));
  engine::GameObject* rays = Popup()->FindControl("Offset/Rays");
  ASSERT_NE(rays, nullptr);
  // Read before any frame has run, since the pop starts growing the rays from the first one.
  EXPECT_LT(rays->transform().localScale().x, 1) << "the rays start small";
  float largest = 0;
  for (int frame = 0; frame < 20; ++frame) {  // the pop's first third of a second
    harness.Frames(1);
    // Keeps the peak, because the frame on which the rays are largest is not fixed here.
    largest = std::max(largest, rays->transform().localScale().x);
  }
  EXPECT_GT(largest, 1.05f) << "and pop past their size";
  for (int frame = 0; frame < 200; ++frame) {
    harness.Frames(1);
    // Checked on each of 200 frames and in both directions, so a late second pop or a shrink would
    // fail. The small extra allows for float rounding.
    EXPECT_NEAR(rays->transform().localScale().x, 1, Celebration::kBreath + 1e-4) << "then only breathe";
  }
  // BtnADThree is hidden at multiplier 2 but is still found, so one popup is enough to check both
  // marks.
  for (const char* button : {"BtnAD", "BtnADThree"})
    EXPECT_NE(Popup()->FindControl(std::string("Offset/Btns/") + button + "/Film"), nullptr) << button;
  EXPECT_EQ(Popup()->FindControl("Offset/Btns/BtnOK/Film"), nullptr) << "claiming once needs no video";
}

}  // namespace
