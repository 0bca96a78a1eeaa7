// The expansion list: what each row shows, and the unlock's effects beyond the map's.
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/events/event_util.h"
#include "screens/frame/kit_colours.h"
#include "screens/temple/growup_clone.h"
#include "screens/temple/ui_grow_up_panel.h"
#include "screens/temple/ui_new_event_panel.h"
#include "tables/room_template.h"
#include "tests/screens/support/with_screens.h"

namespace {

// Opens the expansion list over a chosen set of owned steps and reads the rows' texts, colours and
// buttons. The save is set before the list opens, and a later change is brought in with FlushList.
// Pressing BtnGet changes the save, awards the incense, closes the list and raises the events at
// once; the story's panel follows about half a second later.
class Expansion : public ScreensMapTest {
 protected:
  void SetUp() override {
    ScreensMapTest::SetUp();
    RunTimers();
  }
  static UIGrowUpPanel* Open() { return PanelManager::instance().Open<UIGrowUpPanel>(); }
  static engine::GameObject& Row(const std::string& key) {
    return *PanelManager::instance().Get<UIGrowUpPanel>()->FindControl("Offset/Scroll View/Viewport/Content/key" + key);
  }
  static engine::Text& Shown(const std::string& key, const char* part) {
    return *Row(key).Find(part)->GetComponent<engine::Text>();
  }
};

TEST_F(Expansion, RowsShowPricesOnlyForStepsNotOwned) {
  Save().SetUnlockRoomIds(std::vector<int>{1, 2});
  // Ten is exactly what step 3 asks for, so the limit itself counts as enough. The same ten falls
  // short for step 4, whose number takes the other colour.
  Save().SetStar(10);
  Open();
  EXPECT_FALSE(Row("1").Find("BtnGet")->activeSelf()) << "step 1 is owned from the start";
  EXPECT_FALSE(Row("1").Find("Text_NeedMoney")->activeSelf());
  EXPECT_TRUE(Row("3").Find("BtnGet")->activeSelf());
  EXPECT_EQ(Shown("3", "Text_NeedStar").text(), "10");
  EXPECT_EQ(Shown("3", "Text_NeedStar").color(), kit_colours::kInk) << "exactly enough incense";
  EXPECT_EQ(Shown("4", "Text_NeedStar").color(), kit_colours::kSignal);
  EXPECT_EQ(Shown("3", "Text_NeedMoney").text(), "400");
  EXPECT_EQ(Shown("3", "Text_AddStar").text(), "+2");
  engine::GameObject& content = *Row("1").parent();
  EXPECT_EQ(content.childCount(), static_cast<int>(RoomTemplate::Dic().size()));

  // A reused row takes the new state and only its own handler.
  Save().SetUnlockRoomIds(std::vector<int>{1, 2, 3});
  // The list must still hold one row for each room template afterwards; a higher count would mean
  // that the refresh added rows instead of reusing them.
  PanelManager::instance().Get<UIGrowUpPanel>()->FlushList();
  EXPECT_FALSE(Row("3").Find("BtnGet")->activeSelf());
  EXPECT_EQ(content.childCount(), static_cast<int>(RoomTemplate::Dic().size()));
}

TEST_F(Expansion, AnUnlockClosesTheListAwardsIncenseAndBringsUpTheAreasStory) {
  // Listening starts before the press, and the whole list of raised events is compared later, so
  // both their order and their number matter.
  EventNotes notes;
  notes.Listen<EventUtil::onFlushAroundEnvironment_room, EventUtil::onFlushRoomHud>();
  Save().SetUnlockRoomIds(std::vector<int>{1, 2});
  // Incense and coins just cover the step, which asks for 10 and 400. The incense then reads 10 +
  // 2 = 12: the 10 is a threshold and is not spent, and the 2 is the step's award.
  Save().SetStar(10);
  UserDataManager::instance().SetCoins(BigDecimal("400"));
  auto data = std::make_shared<UIGrowUpPanelData>();
  data->IsFromTask = true;
  PanelManager::instance().Open<UIGrowUpPanel>(0, data);
  EXPECT_TRUE(PanelManager::instance().Get<UIGrowUpPanel>()->FindControl("Offset/shouzhi")->activeSelf());
  Row("3").Find("BtnGet")->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(Save().UnlockRoomIds(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Save().Star(), 12);
  EXPECT_FALSE(PanelOpen("UIGrowUpPanel"));
  EXPECT_EQ(notes.raised, (std::vector<int>{EventUtil::onFlushAroundEnvironment_room, EventUtil::onFlushRoomHud}));
  // The checks at 0.45 s and 0.55 s stand on either side of the story's delay, so coming too early
  // fails as well as coming too late.
  harness.Seconds(0.45f);
  EXPECT_FALSE(PanelOpen("UINewEventPanel"));
  harness.Seconds(0.1f);
  auto* story = PanelManager::instance().Get<UINewEventPanel>();
  ASSERT_NE(story, nullptr);
  EXPECT_EQ(story->data().EventId, "2");
  EXPECT_FALSE(story->Control<engine::Text>("Offset/Text_Des")->text().empty());
  story->Control<engine::Button>("BtnMask")->Press();
  EXPECT_FALSE(PanelOpen("UINewEventPanel"));
}

}  // namespace
