// The visitor book, a kind's detail with its level gifts, the request of a kind (offer and
// hand-in) and the experience it brings, over the shipped visitor table.
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text.h"
#include "frame/items/item_manager.h"
#include "frame/localization/localization.h"
#include "screens/frame/main/ui_main_panel.h"
#include "screens/frame/reward/ui_reward_info_panel.h"
#include "screens/temple/ui_customer_add_exp_panel.h"
#include "screens/temple/ui_customer_info_panel.h"
#include "screens/temple/ui_customer_list_panel.h"
#include "screens/temple/ui_customer_new_panel.h"
#include "screens/temple/ui_customer_task_panel.h"
#include "simulation/activities/tasks/task_manager.h"
#include "tables/fluid_template.h"
#include "tests/screens/support/with_screens.h"

namespace {

// Opens the visitor panels with hand-made data, presses their buttons and checks both what they
// draw and what they change in the task list, the bag and the visitor records. Tests plant levels,
// experience and unlocked kinds before opening a panel, because the panels draw from that shared
// state. A hand-in leads from the request to the experience panel and from there to the reward
// popup, while a level gift is claimed in the detail and goes straight to the popup. Texts are
// compared through the same localization keys, and many of the expected numbers rest on rows of
// the shipped tables.
class VisitorScreens : public ScreensMapTest {
 protected:
  void SetUp() override {
    ScreensMapTest::SetUp();
    RunTimers();
  }
  // Hands out a reference, so a test can plant a level or experience by assignment. After an
  // action the record is asked for again instead of trusting a reference taken earlier.
  static CustomerTaskData& Record(const std::string& kind) { return TaskManager::instance().GetCTDataById(kind); }
  static void Press(engine::GameObject& root, const std::string& path) {
    auto* button = root.Find(path)->GetComponent<engine::Button>();
    // Press is called directly, so the helper first checks that the button would accept a click. A
    // failed ASSERT_TRUE leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(button->IsInteractable()) << path;
    button->Press();
  }
  // Looks at the whole chain of parents, so a control counts as hidden when only its container is
  // switched off.
  static bool Shown(engine::GameObject& root, const std::string& path) { return root.Find(path)->activeInHierarchy(); }
  static UICustomerTaskPanel* Request(const std::string& kind, int type) {
    auto data = std::make_shared<UICustomerTaskPanelData>();
    data->CustomerId = kind;
    data->Type = type;
    return PanelManager::instance().Open<UICustomerTaskPanel>(PanelLayer::Common, data, false);
  }
  static UICustomerInfoPanel* Detail(const std::string& kind) {
    auto data = std::make_shared<UICustomerInfoPanelData>();
    data->myConfig = FluidTemplate::Tem(kind);
    return PanelManager::instance().Open<UICustomerInfoPanel>(PanelLayer::Common, data, false);
  }
};

TEST_F(VisitorScreens, AnOfferAcceptedWaitsInTheTaskList) {
  UICustomerTaskPanel* offer = Request("3", UICustomerTaskPanelData::kOffer);
  ASSERT_NE(offer, nullptr);
  EXPECT_TRUE(Shown(offer->gameObject(), "Offset/BtnGetTask"));
  EXPECT_TRUE(Shown(offer->gameObject(), "Offset/BtnDonotGetTask"));
  EXPECT_FALSE(Shown(offer->gameObject(), "Offset/BtnGetReward"));
  EXPECT_TRUE(offer->FindControl("Offset/ContentNeed/key30")) << "kind 3 asks for item 30 at level 0";
  EXPECT_TRUE(offer->FindControl("Offset/ContentGet/key20"));
  // The table holds the name as a number, which has to become a string before it can serve as a
  // localization key.
  const std::string name = Localization::Get(std::to_string(FluidTemplate::Tem("3")->name));
  EXPECT_EQ(offer->Control<engine::Text>("Offset/Title/Text_Title")->text(), Localization::Format(Localization::Get("5195"), {name}));
  Press(offer->gameObject(), "Offset/BtnGetTask");
  EXPECT_EQ(TaskManager::instance().CurCustomerIds_Task(), std::vector<std::string>{"3"});
  // back() on an empty list is undefined, so the test stops here if no tip was shown.
  ASSERT_FALSE(UITipsPanel::Shown().empty());
  EXPECT_EQ(UITipsPanel::Shown().back(), Localization::Format(Localization::Get("8166"), {name}));
}

TEST_F(VisitorScreens, AHandInWithoutTheItemsShowsOnlyTheDisabledButton) {
  // The task is put in the list without going through an offer and nothing is added to the bag, so
  // the hand-in opens with its needs unmet.
  TaskManager::instance().CurCustomerIds_Task() = {"1"};
  UICustomerTaskPanel* handIn = Request("1", UICustomerTaskPanelData::kHandIn);
  EXPECT_FALSE(handIn->IsEnough());
  EXPECT_FALSE(Shown(handIn->gameObject(), "Offset/BtnGetReward"));
  EXPECT_TRUE(Shown(handIn->gameObject(), "Offset/BtnGetRewardNotEnough"));
  EXPECT_FALSE(Shown(handIn->gameObject(), "Offset/BtnGetTask"));
}

TEST_F(VisitorScreens, TheLastTaskOfALevelRaisesItAndTheBarFillsBeforeTheReward) {
  CustomerTaskData& record = Record("1");
  // Level 3 takes 600 experience, so 580 leaves 20 to go. This hand-in completes it and the record
  // lands on level 4 with 0.
  record.lv = 3;
  record.exp = 580;
  TaskManager::instance().CurCustomerIds_Task() = {"1"};
  // One piece of item 55 is enough for this request. The count of 0 after the press shows that
  // handing in uses it up.
  ItemManager::instance().AddItem("55", 1, true, GetItemSourceType::other);
  UICustomerTaskPanel* handIn = Request("1", UICustomerTaskPanelData::kHandIn);
  ASSERT_TRUE(handIn->IsEnough());
  Press(handIn->gameObject(), "Offset/BtnGetReward");
  EXPECT_EQ(Record("1").lv, 4);
  EXPECT_EQ(Record("1").exp, 0);
  EXPECT_EQ(ItemManager::instance().GetItemNum("55"), 0);
  EXPECT_TRUE(TaskManager::instance().CurCustomerIds_Task().empty());

  // By now the record already says level 4 with 0 experience, yet this panel has to start at
  // 580/600 with the badge of level 3. It therefore cannot take its starting values from the
  // record as it stands.
  auto* gain = PanelManager::instance().Get<UICustomerAddExpPanel>();
  ASSERT_NE(gain, nullptr);
  EXPECT_FALSE(PanelOpen("UIRewardInfoPanel")) << "the reward waits for the bar";
  // Reads the control anew on each call, since the text changes while the bar runs.
  auto text = [gain] { return gain->Control<engine::Text>("Offset/Text_Exp")->text(); };
  EXPECT_EQ(text(), "580/600");
  EXPECT_NEAR(gain->Fill(), 580.0f / 600, 1e-5);
  // A quarter of a second in, the bar must be under way but not done; at 0.55 seconds in total it
  // must be full. A change to the length of the animation has to stay within these two moments.
  harness.Seconds(0.25f);
  EXPECT_GT(gain->Fill(), 580.0f / 600);
  EXPECT_LT(gain->Fill(), 1);
  const std::string halfway = text();
  EXPECT_NE(halfway, "580/600") << "the count runs along";
  harness.Seconds(0.3f);
  EXPECT_FLOAT_EQ(gain->Fill(), 1);
  EXPECT_EQ(text(), "600/600");
  EXPECT_TRUE(gain->FindControl("Offset/CurLevel")->activeSelf()) << "the badge of the level before";

  // Pressing the mask is what brings up the reward, which was checked to be closed while the bar
  // was still to run.
  Press(gain->gameObject(), "BtnMask");
  auto* popup = PanelManager::instance().Get<UIRewardInfoPanel>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->data().itemDatas[0].id, "60");
  // The source tells this reward from a level gift, which the detail test below expects as
  // customerLevelUpReward.
  EXPECT_EQ(popup->data().sourceType, GetItemSourceType::customerTask);
  EXPECT_TRUE(popup->data().isShowAdBtn);
}

TEST_F(VisitorScreens, TheDetailShowsTheLevelItsGiftsAndTheirClaim) {
  Save().UnlockCustomers() = {"1", "2"};
  CustomerTaskData& record = Record("1");
  record.lv = 2;
  record.exp = 50;
  // One flag for each of the four gifts. At level 2 the first two are reached and only the first
  // is taken, so one gift is waiting and the red dots must show.
  record.gotRewardInfos = std::vector<bool>{true, false, false, false};
  UIMainPanel* main = PanelManager::instance().Open<UIMainPanel>();
  // Raised by hand so that the main screen draws its dot from the record planted above.
  EventMgr::Notify(EventUtil::onFlushBookRed);
  EXPECT_TRUE(main->FindControl("BtnBook/Red")->activeSelf());
  auto* book = PanelManager::instance().Open<UICustomerListPanel>();
  // The row is kept by reference and read again after the claim, so the open book must redraw this
  // same object and not replace it with a new one.
  engine::GameObject& row = *book->FindControl("Offset/Scroll View/Viewport/Content/customer_1");
  EXPECT_TRUE(row.Find("red")->activeSelf());

  UICustomerInfoPanel* detail = Detail("1");
  engine::GameObject& root = detail->gameObject();
  // Level 2 takes 400 experience, so 50 fills 50 / 400 = 0.125 of the bar.
  EXPECT_EQ(detail->Control<engine::Text>("Offset/Text_Exp")->text(), "50/400");
  EXPECT_NEAR(detail->Control<engine::Image>("Offset/Slider/LevelSlider")->fillAmount(), 0.125f, 1e-5);
  EXPECT_EQ(detail->Control<engine::Text>("Offset/Text_buff")->text(), Localization::Format(Localization::Get("5203"), {"4"}));
  EXPECT_TRUE(Shown(root, "Offset/CurLevel"));
  EXPECT_EQ(engine::Sprites::ReferenceOf(*detail->Control<engine::Image>("Offset/CurLevel")->sprite()), "Game:lv_badge_2");
  // Each gift shows exactly one of three marks: taken for gift 0, ready for gift 1, and not yet
  // reached for gifts 2 and 3, whose levels are above 2.
  const struct {
    int gift;
    bool notGet, canGet, got;
  } gifts[] = {{0, false, false, true}, {1, false, true, false}, {2, true, false, false}, {3, true, false, false}};
  for (const auto& g : gifts) {
    const std::string at = "Offset/GiftList/Gift" + std::to_string(g.gift) + "/Bg/";
    EXPECT_EQ(Shown(root, at + "notGet"), g.notGet) << g.gift;
    EXPECT_EQ(Shown(root, at + "canGet"), g.canGet) << g.gift;
    EXPECT_EQ(Shown(root, at + "got"), g.got) << g.gift;
  }
  // The ready mark is itself the button that claims. The test raises no event after this press, so
  // the claim has to refresh the detail, the open book and the main screen on its own.
  Press(root, "Offset/GiftList/Gift1/Bg/canGet");
  EXPECT_EQ(*Record("1").gotRewardInfos, (std::vector<bool>{true, true, false, false}));
  EXPECT_TRUE(Shown(root, "Offset/GiftList/Gift1/Bg/got"));
  EXPECT_FALSE(row.Find("red")->activeSelf()) << "the open book is drawn again";
  EXPECT_FALSE(main->FindControl("BtnBook/Red")->activeSelf());
  auto* popup = PanelManager::instance().Get<UIRewardInfoPanel>();
  ASSERT_NE(popup, nullptr);
  // Gift 1 is the second in the list, and its first item comes as 2000 pieces.
  EXPECT_EQ(popup->data().itemDatas[0].num, 2000);
  EXPECT_EQ(popup->data().sourceType, GetItemSourceType::customerLevelUpReward);
}

TEST_F(VisitorScreens, AtTheTopLevelTheBarIsFullAndSaysSo) {
  // No experience is planted here, so the full bar and the special text must follow from the level
  // alone. The buff text also grows with the level: 8 here against 4 at level 2.
  Record("1").lv = 4;
  UICustomerInfoPanel* detail = Detail("1");
  EXPECT_EQ(detail->Control<engine::Text>("Offset/Text_Exp")->text(), Localization::Get("5222"));
  EXPECT_FLOAT_EQ(detail->Control<engine::Image>("Offset/Slider/LevelSlider")->fillAmount(), 1);
  EXPECT_EQ(detail->Control<engine::Text>("Offset/Text_buff")->text(), Localization::Format(Localization::Get("5203"), {"8"}));
}

TEST_F(VisitorScreens, EveryLevelBadgeTheLayoutNamesIsDrawn) {
  UICustomerInfoPanel* detail = Detail("1");
  // Walks the badge names for levels reached and then for levels not reached, since the layout
  // keeps a list for each.
  for (const bool reached : {true, false})
    for (const std::string& name : detail->Badges().Names(reached)) {
      // An entry may be blank, which means there is no sprite to look up for it; it still counts
      // towards the five entries checked below.
      if (name.empty()) continue;
      const auto sprite = engine::Sprites::Find(name);
      // The lookup result is dereferenced on the next line, so an unknown name must stop the test
      // here. A sprite can also be found and yet be flagged missing, hence the second check.
      ASSERT_TRUE(sprite) << name;
      EXPECT_FALSE(sprite->missing) << name;
    }
  // Without the sizes, an empty list would let the loop above pass without checking a single
  // badge.
  EXPECT_EQ(detail->Badges().Names(true).size(), 5u);
  EXPECT_EQ(detail->Badges().Names(false).size(), 5u);
}

TEST_F(VisitorScreens, TheBookListsEveryKindAndAnUnmetOneTellsItsStars) {
  Save().UnlockCustomers() = {"1"};
  auto* book = PanelManager::instance().Open<UICustomerListPanel>();
  engine::GameObject* content = book->FindControl("Offset/Scroll View/Viewport/Content");
  int rows = 0;
  // Adds 1 for each active child, so inactive children of the content do not disturb the count of
  // 22.
  for (int i = 0; i < content->childCount(); ++i) rows += content->GetChild(i)->activeSelf();
  EXPECT_EQ(rows, 22);
  engine::GameObject& met = *content->Find("customer_1");
  engine::GameObject& unmet = *content->Find("customer_4");
  EXPECT_FALSE(met.Find("NotGot")->activeSelf());
  EXPECT_TRUE(unmet.Find("NotGot")->activeSelf());
  // The unmet kind is pressed first, while no detail is open. In the other order the detail opened
  // for the met kind would make the check for a closed panel fail. The tip names 120, the stars
  // kind 4 asks for.
  Press(unmet, "BtnClick");
  EXPECT_FALSE(PanelOpen("UICustomerInfoPanel"));
  EXPECT_EQ(UITipsPanel::Shown().back(), Localization::Format(Localization::Get("5100"), {"120"}));
  Press(met, "BtnClick");
  EXPECT_TRUE(PanelOpen("UICustomerInfoPanel"));
}

TEST_F(VisitorScreens, AFirstMeetingIntroducesTheKind) {
  auto data = std::make_shared<UICustomerNewPanelData>();
  data->CustomerId = "3";
  auto* popup = PanelManager::instance().Open<UICustomerNewPanel>(PanelLayer::Common, data, true);
  ASSERT_NE(popup, nullptr);
  const FluidTemplate& kind = *FluidTemplate::Tem("3");
  EXPECT_EQ(popup->Control<engine::Text>("Offset/Title/Text_Title")->text(),
            Localization::Format(Localization::Get("5074"), {Localization::Get(std::to_string(kind.name))}));
  // The description is already a localization key and goes in as it is, unlike the name, which is
  // a number in the table.
  EXPECT_EQ(popup->Control<engine::Text>("Offset/Text_Des")->text(), Localization::Get(kind.des));
  Press(popup->gameObject(), "BtnMask");
  harness.Frames(1);
  EXPECT_FALSE(PanelOpen("UICustomerNewPanel"));
}

}  // namespace
