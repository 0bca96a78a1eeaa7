// The main screen: its counts, which buttons it shows when, the quick-task bar, the timed
// offers and the tutorial's targets.
#include "engine/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/events/event_util.h"
#include "frame/save/equipment_data.h"
#include "platform/ads/remote_ad_setting.h"
#include "screens/frame/gl_ui_tool.h"
#include "screens/frame/main/ui_main_panel.h"
#include "simulation/map/global_manager.h"
#include "tests/screens/support/with_screens.h"

namespace {

// Opens the main screen over the test map; the tests change the save data, send the event that
// redraws the screen, and read its controls by path.
class MainScreen : public ScreensMapTest {
 protected:
  void SetUp() override {
    ScreensMapTest::SetUp();
    RunTimers();
    main = PanelManager::instance().Open<UIMainPanel>();
    ASSERT_NE(main, nullptr);
  }
  std::string Text(const char* path) const { return main->Control<engine::Text>(path)->text(); }
  bool Active(const char* path) const { return main->FindControl(path)->activeSelf(); }

  UIMainPanel* main = nullptr;
};

TEST_F(MainScreen, TheCounterCountsAgainstFiftyWhateverTheCap) {
  Save().SetCurMarketingCount(37);
  UserDataManager::instance().SetCoins(BigDecimal("9876.5"));
  Save().SetStar(12);
  EventMgr::Notify(EventUtil::ChangeCurMarketingCount);
  // The 50 is a fixed part of the text, not the current cap.
  EXPECT_EQ(Text("OutNum/Text_OutNum"), "37/50");
  // The fraction is cut off: 9876.5 shows as 9876, not 9877.
  EXPECT_EQ(Text("Coin/Text_CoinNum"), "9876");
  EXPECT_EQ(Text("Star/Text_StarNum"), "12");
  Save().SetCurMarketingCount(60);
  EventMgr::Notify(EventUtil::onCoinChanged);
  // The count is not held at fifty either; 60 shows as it is.
  EXPECT_EQ(Text("OutNum/Text_OutNum"), "60/50");
}

TEST_F(MainScreen, TheInvitationFillFollowsTheCountdownWhileShown) {
  Save().SetCurMarketingCD(10);  // 30 of the 40 s gone
  harness.Frames(1);
  // The fill is the part of the 40 s already gone: 1 - 10 / 40 = 0.75.
  EXPECT_FLOAT_EQ(main->Control<engine::Image>("OutNum/OutCDSlider")->fillAmount(), 0.75f);
  Save().SetCurMarketingCD(50);
  harness.Frames(1);
  // 50 s left is more than the whole countdown, and 1 - 50 / 40 would be negative, so the fill
  // stays at 0.
  EXPECT_FLOAT_EQ(main->Control<engine::Image>("OutNum/OutCDSlider")->fillAmount(), 0);
}

TEST_F(MainScreen, FeatureButtonsShowOnlyOnceTheTutorialHasEnded) {
  const char* switched[] = {"BtnGrowUp", "BtnTask", "BtnBeg", "BtnBag", "BtnBook"};
  // The tutorial flag is still unset here; it is the one thing changed before the same buttons are
  // found shown.
  for (const char* name : switched) EXPECT_FALSE(Active(name)) << name;
  for (const char* name : {"BtnSetting", "BtnFarm", "OutNum"}) EXPECT_TRUE(Active(name)) << name;
  Save().SetIsShowFastTask(true);
  EventMgr::Notify(EventUtil::onFlushFasttask);
  for (const char* name : switched) EXPECT_TRUE(Active(name)) << name;
  EXPECT_TRUE(Active("BtnFastTask"));
}

TEST_F(MainScreen, TheQuickTaskBarMeasuresTheFirstQuickTask) {
  Save().SetIsShowFastTask(true);
  // Task 1 is no quick task, so the bar has to skip it and take 3001.
  Save().SetCurTasks(std::vector<std::string>{"1", "3001"});  // buy level 1 of room 1's slot 6
  // The flag sent with the event is the state of the task button's red mark; the same event
  // measures the quick task again.
  EventMgr::Notify(EventUtil::onFlushTaskRed, true);
  EXPECT_TRUE(Active("BtnTask/Red"));
  EXPECT_EQ(main->fastTaskKey(), "3001");
  EXPECT_EQ(Text("BtnFastTask/TextFastTask"), "0 / 1");
  // The bar's first child marks a finished task: hidden at 0 of 1, shown at 1 of 1 below.
  EXPECT_FALSE(main->FindControl("BtnFastTask")->GetChild(0)->activeSelf());

  (*GlobalManager::instance().GetRoomDataById(1))[6].unlockSecondaryNum = 1;
  EventMgr::Notify(EventUtil::onFlushTaskRed, false);
  EXPECT_FALSE(Active("BtnTask/Red"));
  EXPECT_EQ(Text("BtnFastTask/TextFastTask"), "1 / 1");
  EXPECT_TRUE(main->FindControl("BtnFastTask")->GetChild(0)->activeSelf());
  EXPECT_FLOAT_EQ(main->Control<engine::Image>("BtnFastTask/Bar/FastTasklSlider")->fillAmount(), 1);

  Save().SetCurTasks(std::vector<std::string>{"1"});
  EventMgr::Notify(EventUtil::onFlushTaskRed, false);
  EXPECT_FALSE(Active("BtnFastTask")) << "no quick task is current";
  // A quick task is current again, but this event can hide the button and does not bring it back;
  // that takes onFlushFasttask.
  Save().SetCurTasks(std::vector<std::string>{"1", "3002"});
  EventMgr::Notify(EventUtil::onFlushTaskRed, false);
  EXPECT_FALSE(Active("BtnFastTask")) << "back only with the feature buttons";
  EventMgr::Notify(EventUtil::onFlushFasttask);
  EXPECT_TRUE(Active("BtnFastTask"));
}

TEST_F(MainScreen, OfferButtonsLeaveAndComeBackAfterTheRemoteDelays) {
  // The offers leave after 2 s and return 120 s later. The checks fall at 1.9 s, 2.1 s and 122.1
  // s, just beside those moments.
  harness.Seconds(1.9f);
  EXPECT_TRUE(Active("BtnADPeople"));
  harness.Seconds(0.2f);
  EXPECT_FALSE(Active("BtnADPeople"));
  EXPECT_FALSE(Active("BtnADMoney"));
  harness.Seconds(120);
  EXPECT_TRUE(Active("BtnADPeople")) << "back at 122 s";
  EXPECT_TRUE(Active("BtnADMoney"));

  // A taken visitor offer waits out the visitors it bought as well.
  EventMgr::Notify(EventUtil::onFlushMainADBtn, 1, false);
  EventMgr::Notify(EventUtil::onFlushMainADBtn, 2, false);
  // 121 s is past the 120 s delay, so the money offer is back while the visitor offer still waits.
  harness.Seconds(121);
  EXPECT_TRUE(Active("BtnADMoney"));
  EXPECT_FALSE(Active("BtnADPeople"));
  // Together 421 s since both were taken, enough for the visitors' extra wait too.
  harness.Seconds(5 * 60);
  EXPECT_TRUE(Active("BtnADPeople"));
}

TEST_F(MainScreen, TheTutorialMakesTheOffersAndTheBookInert) {
  // Brings up the book button, so that its press below tests an inert button and not a hidden one.
  Save().SetIsShowFastTask(true);
  EventMgr::Notify(EventUtil::onFlushFasttask);
  PanelManager::instance().Open("UIGameGuidePanel");
  for (const char* name : {"OutNum", "BtnADPeople", "BtnADMoney", "BtnBook"})
    main->Control<engine::Button>(name)->Press();
  // The two are the main screen and the guide: none of the four presses opened a panel.
  EXPECT_EQ(PanelManager::instance().Registered().size(), 2u);
  PanelManager::instance().Close("UIGameGuidePanel");
  // With the guide closed a press opens its panel again.
  main->Control<engine::Button>("BtnBag")->Press();
  EXPECT_TRUE(PanelOpen("UIBagPanel"));
}

TEST_F(MainScreen, MarksFingerPlusOneAndCoinBurstComeAndGo) {
  Save().SetBegNewPointRed(true);
  // Two entries with just the second under way: one is enough for the OK mark.
  Save().BegData().resize(2);
  Save().BegData()[1].IsDoing = true;
  EventMgr::Notify(EventUtil::onFlushBegState);
  EXPECT_TRUE(Active("BtnBeg/Red"));
  EXPECT_TRUE(Active("BtnBeg/OK"));

  Save().UnlockCustomers() = {"1"};
  CustomerTaskData record;
  record.id = "1";
  record.lv = 2;
  // At level 2 the first two gifts are within reach. The first is taken and the second is not, so
  // the book shows its mark; once the second is taken, the third lies past the level and does not
  // count.
  record.gotRewardInfos = std::vector<bool>{true, false, false};
  Save().CustomerTaskDatas() = {record};
  EventMgr::Notify(EventUtil::onFlushBookRed);
  EXPECT_TRUE(Active("BtnBook/Red"));
  (*Save().CustomerTaskDatas()[0].gotRewardInfos)[1] = true;
  EventMgr::Notify(EventUtil::onFlushBookRed);
  EXPECT_FALSE(Active("BtnBook/Red")) << "a gift past the level does not count";

  EventMgr::Notify(EventUtil::onShowOutGuide);
  harness.Seconds(0.6f);
  EventMgr::Notify(EventUtil::onShowOutGuide);  // starts the second over again
  harness.Seconds(0.6f);
  // 1.2 s after the first event but 0.6 s after the second, so the finger is still there. It goes
  // once the second event is 1.1 s old.
  EXPECT_TRUE(Active("OutNum/shouzhi"));
  harness.Seconds(0.5f);
  EXPECT_FALSE(Active("OutNum/shouzhi"));

  engine::GameObject* plusOne = main->FindControl("OutNum/Text_OutNumAdd");
  // Kept to check that the +1 returns to its place after rising; otherwise each showing would
  // start higher than the last.
  const engine::Vector3 home = plusOne->transform().localPosition();
  EventMgr::Notify(EventUtil::onShowOutNumAdd);
  harness.Seconds(0.25f);
  EXPECT_GT(plusOne->transform().localPosition().y, home.y);
  harness.Seconds(0.4f);
  EXPECT_FALSE(plusOne->activeSelf());
  EXPECT_EQ(plusOne->transform().localPosition().y, home.y);

  EventMgr::Notify(EventUtil::onShowGetTooMuchCoin);
  EXPECT_TRUE(Active("qian"));
  harness.Seconds(2.1f);
  EXPECT_FALSE(Active("qian"));
}

TEST_F(MainScreen, TutorialTargetsAreDirectChildrenThatLetTapsThrough) {
  for (const char* name : {"BtnTemp", "BtnStreetForGuide", "BtnTianwangForGuide", "BtnMoneyForGuide", "BtnFastTask"}) {
    SCOPED_TRACE(name);
    engine::GameObject* target = main->gameObject().Find(name);
    ASSERT_NE(target, nullptr);
    // The targets must hang directly under the panel, not deeper in its tree.
    EXPECT_EQ(target->parent(), &main->gameObject());
  }
  // BtnFastTask is in the first list alone, so it is held to the parent rule but not to letting
  // taps through.
  for (const char* name : {"BtnTemp", "BtnStreetForGuide", "BtnTianwangForGuide", "BtnMoneyForGuide"}) {
    engine::GameObject* target = main->FindControl(name);
    EXPECT_NE(target->GetComponent<engine::Button>(), nullptr) << name;
    // The button stays on the object, but its image takes no raycast, so a tap goes on to what
    // lies beneath.
    EXPECT_FALSE(target->GetComponent<engine::Image>()->raycastTarget()) << name;
  }
  // A tap where BtnTemp stands (the middle of the screen) or BtnStreetForGuide (the street,
  // where the passer-by to invite walks) is no tap on the interface.
  for (const engine::Vector2 at : {engine::Vector2{540, 960}, engine::Vector2{300, 1335}}) {
    engine::Input::InjectTouchDown(0, harness.ToScreen(at.x, at.y));
    // The touch is examined after a frame has taken it in; the release below gets its own frame so
    // the next point starts with no finger down.
    harness.Frames(1);
    EXPECT_FALSE(GLUITool::IsHitUI()) << at.x << ", " << at.y;
    engine::Input::InjectTouchUp(0, harness.ToScreen(at.x, at.y));
    harness.Frames(1);
  }
}

}  // namespace
