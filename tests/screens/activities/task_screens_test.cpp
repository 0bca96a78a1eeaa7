// The task screen and the quick-task panel over the shipped tables: the visitor tab and
// the strip, what rows show, the order of the lists, claims paid once, the day's top bar,
// the visitor-task rows, and the quick task's go-to and its claim into the bag.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "frame/items/item_manager.h"
#include "frame/localization/localization.h"
#include "frame/save/equipment_data.h"
#include "screens/activities/tasks/ui_task_info_panel.h"
#include "screens/activities/tasks/ui_task_panel.h"
#include "screens/frame/main/ui_main_panel.h"
#include "screens/frame/reward/ui_reward_info_panel.h"
#include "screens/monks/ui_monk_panel.h"
#include "screens/temple/ui_equipment_info_panel.h"
#include "screens/temple/ui_grow_up_panel.h"
#include "simulation/activities/tasks/task_manager.h"
#include "tables/equipment_template.h"
#include "tests/screens/support/with_screens.h"

namespace {

// Each path ends at the object whose children are a tab's rows, so a row's own path is this plus
// /key and the task's key.
constexpr const char* kAchievements = "Offset/Page1/Scroll/Viewport/Content1";
constexpr const char* kDailies = "Offset/Page2/Scroll/Viewport/Content2";
constexpr const char* kVisitors = "Offset/Page3/Scroll/Viewport/Content3";
constexpr const char* kTop = "Offset/Page2/DailyTop";

// Fixture for the task screen. A test sets the save first and opens the screen afterwards, since
// the rows are built from what the save holds at that moment.
class TaskScreen : public ScreensMapTest {
 protected:
  void SetUp() override {
    ScreensMapTest::SetUp();
    RunTimers();
    Save().RefreshDaliyInfo();  // today's renewal done, so opening keeps the lists set here
  }
  UITaskPanel* Open() {
    UITaskPanel* screen = PanelManager::instance().Open<UITaskPanel>();
    // On failure the logged errors are printed, which usually tell why the panel did not open.
    EXPECT_NE(screen, nullptr) << testing::PrintToString(log.Errors());
    return screen;
  }
  static UITaskPanel* Screen() { return PanelManager::instance().Get<UITaskPanel>(); }
  // Looks a row up by name, so Row(kDailies, "2") finds key2 wherever sorting has put it.
  static engine::GameObject& Row(const char* content, const std::string& key) {
    engine::GameObject* row = Screen()->FindControl(std::string(content) + "/key" + key);
    EXPECT_NE(row, nullptr) << key;
    return *row;
  }
  static std::string TextOf(engine::GameObject& root, const char* path) { return root.Find(path)->GetComponent<engine::Text>()->text(); }
  static float FillOf(engine::GameObject& root, const char* path) { return root.Find(path)->GetComponent<engine::Image>()->fillAmount(); }
  static bool Shown(engine::GameObject& root, const char* path) { return root.Find(path)->activeSelf(); }
  // Ignores a button that is not interactable, as a tap would be ignored. Tests can therefore
  // press twice to prove that a claim pays once.
  static void Press(engine::GameObject& root, const char* path) {
    auto* button = root.Find(path)->GetComponent<engine::Button>();
    if (button->IsInteractable()) button->Press();
  }
  // Names come in child order, which is the order on screen. Hidden children are left out, so they
  // do not count as rows.
  static std::vector<std::string> ShownRows(const char* content) {
    std::vector<std::string> names;
    engine::GameObject* list = Screen()->FindControl(content);
    for (int i = 0; i < list->childCount(); ++i)
      if (list->GetChild(i)->activeSelf()) names.push_back(list->GetChild(i)->name());
    return names;
  }
  // Replaces the whole list of open tasks, so no other task can add rows or light a red dot.
  static void OpenOnly(std::vector<std::string> keys) { Save().CurTasks() = std::move(keys); }
  static void ShowTab(int n) {
    Screen()->Control<engine::Toggle>("Offset/ToggleGroup/Toggle" + std::to_string(n))->Press();
  }
};

TEST_F(TaskScreen, TheVisitorTabComesWithTheNeededStars) {
  // 75 and 76 stand on either side of the number of stars that brings the tab.
  const struct {
    int stars;
    bool tab;
    float stripX;
  } cases[] = {{75, false, 0}, {76, true, UITaskPanel::kStripShiftWithVisitorTab}};
  for (const auto& c : cases) {
    Save().MyUserData().star = c.stars;
    // A visitor is waiting in both cases, so the empty list at 75 stars comes from the missing tab
    // and not from a lack of visitors.
    Save().CurCustomerIds_Task() = {"1"};
    UITaskPanel* screen = Open();
    EXPECT_EQ(screen->FindControl("Offset/ToggleGroup/Toggle3")->activeSelf(), c.tab) << c.stars;
    EXPECT_FLOAT_EQ(screen->Control<engine::RectTransform>("Offset/ToggleGroup")->anchoredPosition().x, c.stripX) << c.stars;
    EXPECT_EQ(ShownRows(kVisitors).size(), c.tab ? 1u : 0u) << c.stars;
    PanelManager::instance().Close<UITaskPanel>();
    // Lets the close go through, so the next case lays out the strip from a new opening.
    harness.Frames(1);
  }
}

TEST_F(TaskScreen, ARowShowsItsCountInWholeDigitsOrDone) {
  // The fill is the count over the target, 12 / 300 = 0.04, and stops at 1. Past the target, 1250
  // visits show the done text instead of 1250/300.
  const struct {
    int visits;
    const char* label;
    float fill;
    bool claimable;
  } cases[] = {{12, "12/300", 0.04f, false}, {0, "0/300", 0, false}, {1250, "5083", 1, true}};
  for (const auto& c : cases) {
    OpenOnly({"2"});
    Save().SetDaily_customerNum(c.visits);
    Open();
    engine::GameObject& row = Row(kDailies, "2");
    // The std::string makes this a comparison of contents. Two const char pointers would be
    // compared by address.
    const std::string expected = c.label == std::string("5083") ? Localization::Get("5083") : c.label;
    EXPECT_EQ(TextOf(row, "Slider/Num"), expected) << c.visits;
    EXPECT_NEAR(FillOf(row, "Slider/LevelSlider"), c.fill, 1e-5) << c.visits;
    EXPECT_EQ(Shown(row, "BtnGet"), c.claimable) << c.visits;
    // Holds in every case: the claim button appears in addition to this one and does not replace
    // it.
    EXPECT_TRUE(Shown(row, "BtnDoing"));
    // The task's target, 300, is filled into the text of the description.
    EXPECT_EQ(TextOf(row, "Des"), Localization::Format(Localization::Get("8117"), {"300"}));
    PanelManager::instance().Close<UITaskPanel>();
    harness.Frames(1);
  }
}

TEST_F(TaskScreen, AClaimedDailyPaysOnceCountsOnceAndShowsDone) {
  OpenOnly({"1", "2", "3"});
  // Exactly the target of task 2, so reaching it is enough and passing it is not needed.
  Save().SetDaily_customerNum(300);
  Open();
  ShowTab(2);
  engine::GameObject& row = Row(kDailies, "2");
  Press(row, "BtnGet");
  // The second press must change nothing: the count of claimed dailies, the waiting rewards and
  // the reports are all checked for a single claim.
  Press(row, "BtnGet");
  EXPECT_EQ(Save().Daily_taskNum(), 1);
  EXPECT_TRUE(Shown(row, "BtnDone"));
  EXPECT_FALSE(row.Find("BtnGet")->GetComponent<engine::Button>()->IsInteractable());
  EXPECT_EQ(UIRewardInfoPanel::Waiting().size(), 0u) << "no second reward waits behind the popup";
  auto* popup = PanelManager::instance().Get<UIRewardInfoPanel>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->data().sourceType, GetItemSourceType::dailyTask);
  // A daily's reward goes through the popup with its video offer, unlike a quick task's, which is
  // paid straight into the bag.
  EXPECT_TRUE(popup->data().isShowAdBtn);
  EXPECT_EQ(popup->data().itemDatas[0].id, "1");
  EXPECT_EQ(popup->data().itemDatas[0].num, 2000);
  const std::vector<std::string> reported = Analytics("task");
  // Only the start of the report is compared, the task's key and the 4 that marks a claim, because
  // the rest may vary.
  EXPECT_EQ(std::count_if(reported.begin(), reported.end(), [](const std::string& e) { return e.rfind("2,4,", 0) == 0; }), 1)
      << testing::PrintToString(reported);
}

TEST_F(TaskScreen, TheFifthClaimedDailyOpensTheTopBarWhichIsClaimedOnce) {
  OpenOnly({"1", "2"});
  // Four are already claimed, so the next claim is the fifth and opens the bar.
  Save().SetDaily_taskNum(4);
  Save().SetDaily_customerNum(300);
  Open();
  ShowTab(2);
  engine::GameObject& top = *Screen()->FindControl(kTop);
  EXPECT_FALSE(Shown(top, "BtnGet"));
  EXPECT_TRUE(Shown(top, "Doing"));
  Press(Row(kDailies, "2"), "BtnGet");
  // The bar changes with the claim itself, while the screen stays open.
  EXPECT_TRUE(Shown(top, "BtnGet"));
  EXPECT_FALSE(Shown(top, "Doing"));
  // Takes the daily's own reward first, so its popup is out of the way when the bar is claimed.
  PanelManager::instance().Get<UIRewardInfoPanel>()->Claim(1);
  Press(top, "BtnGet");
  EXPECT_FALSE(Shown(top, "BtnGet"));
  // The entry comes from the bar: daily 2, claimed just before, is not in this list.
  EXPECT_EQ(*Save().CurTasks_complete(), std::vector<std::string>{"1"});
  PanelManager::instance().Close<UITaskPanel>();
  harness.Frames(1);
  // Opened anew, so Done has to come from the save and not from what the closed screen remembered.
  Open();
  ShowTab(2);
  engine::GameObject& again = *Screen()->FindControl(kTop);
  EXPECT_TRUE(Shown(again, "Done"));
  EXPECT_FALSE(Shown(again, "BtnGet"));
}

TEST_F(TaskScreen, ListsPutTheClosestFirstAndKeepTheOpenOrderOnTies) {
  // 2001 star (target small), 2007 money, 2013 visitors, 2035 begging.
  OpenOnly({"2013", "2001", "2035", "2007"});
  Save().MyUserData().star = 100000;  // 2001 complete
  // One begging gives 2035 some progress, while 2013 and 2007 have none and so tie.
  Save().SetCumulative_begNum(1);
  Open();
  const std::vector<std::string> rows = ShownRows(kAchievements);
  ASSERT_EQ(rows.size(), 4u);
  // Order by progress: complete, begun, then the two at nothing. 2013 was opened before 2007 and
  // stays ahead of it although its key is larger, so the sort must be stable.
  EXPECT_EQ(rows[0], "key2001");
  EXPECT_EQ(rows[1], "key2035");
  EXPECT_EQ((std::vector<std::string>{rows[2], rows[3]}), (std::vector<std::string>{"key2013", "key2007"})) << "ties keep their order";
  EXPECT_TRUE(Screen()->FindControl("Offset/ToggleGroup/Toggle1/RedToggle1")->activeSelf());
  // No daily is open, so only the achievements' tab has something to claim.
  EXPECT_FALSE(Screen()->FindControl("Offset/ToggleGroup/Toggle2/RedToggle2")->activeSelf());
}

TEST_F(TaskScreen, AClaimedAchievementShowsDoneAndOpensItsNextStepOnce) {
  OpenOnly({"2001"});
  // Enough stars for 2001 and for the step after it, which matters for the red dot below.
  Save().MyUserData().star = 100000;
  Open();
  engine::GameObject& row = Row(kAchievements, "2001");
  Press(row, "BtnGet");
  // A second claim here could open a further step, which the check for exactly 2002 would show.
  Press(row, "BtnGet");
  EXPECT_TRUE(Shown(row, "Done"));
  // The saved list has already moved on to 2002 while the pressed row still stands on the screen
  // as done.
  EXPECT_EQ(*Save().CurTasks(), std::vector<std::string>{"2002"});
  EXPECT_EQ(PanelManager::instance().Get<UIRewardInfoPanel>()->data().sourceType, GetItemSourceType::achievement);
  EXPECT_TRUE(Screen()->FindControl("Offset/ToggleGroup/Toggle1/RedToggle1")->activeSelf())
      << "the dot is worked out again: the next step is complete too";
}

TEST_F(TaskScreen, AVisitorRowOffersTheHandInOnceTheBagHoldsTheItems) {
  // Above the 76 stars that bring the visitor tab.
  Save().MyUserData().star = 80;
  // Two visitors, of whom only the first can be served with what the bag gets below.
  Save().CurCustomerIds_Task() = {"1", "2"};
  ItemManager::instance().AddItem("11", 2, true, GetItemSourceType::other);  // kind 1 at level 0 asks 2 of item 11
  Open();
  ShowTab(3);
  engine::GameObject& ready = Row(kVisitors, "1");
  engine::GameObject& waiting = Row(kVisitors, "2");
  EXPECT_TRUE(Shown(ready, "BtnGetReward"));
  EXPECT_FALSE(Shown(ready, "BtnLook"));
  EXPECT_TRUE(Shown(waiting, "BtnLook"));
  EXPECT_TRUE(ready.Find("ContentGet/key11")->activeSelf());
  // One visitor who can be served is enough to light the tab's dot.
  EXPECT_TRUE(Screen()->FindControl("Offset/ToggleGroup/Toggle3/RedToggle3")->activeSelf());
  Press(waiting, "BtnLook");
  EXPECT_TRUE(PanelOpen("UICustomerTaskPanel"));
}

// Adds the quick-task panel to the same fixture. The panel shows the one task whose key it is
// given, so the key has to be set before opening.
class QuickTask : public TaskScreen {
 protected:
  static UITaskInfoPanel* OpenQuick(const std::string& key) {
    auto data = std::make_shared<UITaskInfoPanelData>();
    data->key = key;
    return PanelManager::instance().Open<UITaskInfoPanel>(PanelLayer::Common, data, true);
  }
};

TEST_F(QuickTask, TheFirstStepsGoToLeadsToItsDevice) {
  OpenOnly({"3001"});
  UITaskInfoPanel* quick = OpenQuick("3001");
  ASSERT_NE(quick, nullptr);
  EXPECT_TRUE(quick->FindControl("Offset/BtnGoto")->activeSelf());
  EXPECT_FALSE(quick->FindControl("Offset/BtnGet")->activeSelf());
  Press(quick->gameObject(), "Offset/BtnGoto");
  // One frame for the close to take effect before the panel is looked for.
  harness.Frames(1);
  EXPECT_FALSE(PanelOpen("UITaskInfoPanel"));
  auto* detail = PanelManager::instance().Get<UIEquipmentInfoPanel>();
  ASSERT_NE(detail, nullptr);
  // The go-to passes both the device and its room, so the detail opens on what step 3001 asks for.
  EXPECT_EQ(detail->data().myConfig, EquipmentTemplate::Tem(10601));
  EXPECT_EQ(detail->data().roomId, 1);
  const std::vector<std::string> reported = Analytics("task");
  // Exactly two reports in this order: 1 for the opening and 2 for the go-to.
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_EQ(reported[0].rfind("3001,1,", 0), 0u);
  EXPECT_EQ(reported[1].rfind("3001,2,", 0), 0u);
}

TEST_F(QuickTask, AClaimPaysStraightIntoTheBagAndOpensTheNextStep) {
  OpenOnly({"3002"});
  // Having room 2 open completes step 3002, so the panel offers the claim.
  Save().UnlockRoomIds() = {1, 2};
  UITaskInfoPanel* quick = OpenQuick("3002");
  ASSERT_TRUE(quick->FindControl("Offset/BtnGet")->activeSelf());
  // Read just before the press, so the difference is the claim's payment alone.
  const BigDecimal before = UserDataManager::instance().Coins();
  Press(quick->gameObject(), "Offset/BtnGet");
  EXPECT_EQ(UserDataManager::instance().Coins(), before + BigDecimal("40"));
  EXPECT_FALSE(PanelOpen("UIRewardInfoPanel")) << "no video doubles it";
  EXPECT_EQ(*Save().CurTasks(), std::vector<std::string>{"3003"});
  EXPECT_EQ(Analytics("task").back().rfind("3002,4,", 0), 0u);
}

TEST_F(QuickTask, EachWayOfTheGoToOpensItsScreen) {
  // Each key stands for a condition, and GoTo picks the screen from the condition of the row it is
  // given.
  const struct {
    const char* key;  // a quick step of the condition
    const char* opened;
  } ways[] = {{"3002", "UIGrowUpPanel"}, {"3001", "UIEquipmentInfoPanel"}};
  for (const auto& way : ways) {
    UITaskInfoPanel::GoTo(*TaskTemplate::Tem(way.key));
    EXPECT_TRUE(PanelOpen(way.opened)) << way.key;
    // Closed again, so the next case cannot pass on a panel left from this one.
    PanelManager::instance().Close(way.opened);
    harness.Frames(1);
  }
  // 3002 unlocks step 2: the expansion list points its finger at the list.
  UITaskInfoPanel::GoTo(*TaskTemplate::Tem("3002"));
  EXPECT_TRUE(PanelManager::instance().Get<UIGrowUpPanel>()->data().IsFromTask);
  // The flag is static and may be left over from earlier, so it is cleared to prove that the go-to
  // sets it.
  UserDataManager::IsShowMarketGuide = false;
  // Takes the first row with this condition. If the table had none, the flag would stay false and
  // the check below would fail.
  for (const TaskTemplate* row : TaskTemplate::Dic())
    if (row->execute_condition == "out") {
      UITaskInfoPanel::GoTo(*row);
      break;
    }
  EXPECT_TRUE(UserDataManager::IsShowMarketGuide) << "the street's finger shows where to invite";
  for (const TaskTemplate* row : TaskTemplate::Dic())
    if (row->execute_condition == "giftFast") {
      UITaskInfoPanel::GoTo(*row);
      break;
    }
  auto* monks = PanelManager::instance().Get<UIMonkPanel>();
  ASSERT_NE(monks, nullptr);
  // The monk screen must open with this type already chosen, not merely open.
  EXPECT_EQ(monks->data().monkType, 1);
}

TEST_F(QuickTask, TheMainScreensBarOpensTheFirstQuickTask) {
  OpenOnly({"3001"});
  Save().SetIsShowFastTask(true);  // the bar shows once the tutorial has ended
  UIMainPanel* main = PanelManager::instance().Open<UIMainPanel>();
  ASSERT_NE(main, nullptr);
  // The bar's button sits directly under the panel's root, without the Offset parent that the
  // popups use.
  Press(main->gameObject(), "BtnFastTask");
  auto* quick = PanelManager::instance().Get<UITaskInfoPanel>();
  ASSERT_NE(quick, nullptr);
  // The bar hands over the key of the open quick task, here the only task in the list.
  EXPECT_EQ(quick->data().key, "3001");
  EXPECT_EQ(quick->Control<engine::Text>("Offset/Name")->text(), Localization::Get("8201"));
}

}  // namespace
