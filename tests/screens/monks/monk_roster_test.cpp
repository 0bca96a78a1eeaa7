// The monk roster: which members a room's roster lists, and what each row shows of its
// member's state.
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/items/item_manager.h"
#include "frame/localization/localization.h"
#include "frame/save/monk_data.h"
#include "screens/frame/kit_colours.h"
#include "screens/monks/ui_monk_bag_panel.h"
#include "screens/monks/ui_monk_panel.h"
#include "screens/monks/ui_wake_up_monk_panel.h"
#include "tests/screens/support/with_screens.h"

namespace {

class MonkRoster : public ScreensMapTest {
 protected:
  void SetUp() override {
    ScreensMapTest::SetUp();
    // Monks 1 to 3 in the dormitory, resting, busy and free; retainers 11 and 12 in the
    // courtyard; the entries between hold no one.
    std::vector<MonkData>& members = Save().MonkDatas();
    // One placeholder at index 0 makes each member's index equal to its id, which the row test
    // relies on when it looks a member up by id.
    members.assign(1, MonkData());
    for (const int state : {MonkData::kResting, MonkData::kBusy, MonkData::kFree}) {
      // The size is read before the entry is added: with only the placeholder there it is 1, so
      // the resting monk becomes "1", the busy one "2" and the free one "3".
      members.emplace_back(std::to_string(members.size()), 1);
      members.back().state = state;
    }
    while (members.size() < 11) members.emplace_back();
    // The padding stopped at 11 entries, so these two land at indices 11 and 12 and keep index and
    // id equal.
    for (const char* id : {"11", "12"}) members.emplace_back(id, 2).state = MonkData::kFree;
  }
  static UIMonkPanel& Open(int monkType) {
    auto data = std::make_shared<UIMonkPanelData>();
    data->monkType = monkType;
    return *PanelManager::instance().Open<UIMonkPanel>(0, data, false);
  }
  // The rows shown, by the id in their name, in list order.
  static std::vector<std::string> Listed(UIMonkPanel& panel) {
    std::vector<std::string> ids;
    engine::GameObject* content = panel.FindControl("Offset/Scroll View/Viewport/Content");
    // Inactive children are left out, and dropping the first three characters removes the "key"
    // prefix, so a row named "key11" is listed as "11". Without a content node the list is empty.
    for (int i = 0; content && i < content->childCount(); ++i)
      if (const engine::GameObject* row = content->GetChild(i); row->activeSelf()) ids.push_back(row->name().substr(3));
    return ids;
  }
  // The panel must already hold a row for this id, because the lookup's result is dereferenced
  // directly.
  static engine::GameObject& Row(UIMonkPanel& panel, const std::string& id) {
    return *panel.FindControl("Offset/Scroll View/Viewport/Content/key" + id);
  }
  static engine::Text& TextOf(engine::GameObject& row, const char* path) { return *row.Find(path)->GetComponent<engine::Text>(); }
  static void Press(engine::GameObject& row, const char* button) { row.Find(button)->GetComponent<engine::Button>()->Press(); }
  // The monk the wake-up offer or the gift list was opened for; 0 while it is not open.
  static int WakeUpOfferedTo() {
    auto* offer = PanelManager::instance().Get<UIWakeUpMonkPanel>();
    return offer ? offer->data().MonkId : 0;
  }
  static int GiftsListedFor() {
    auto* gifts = PanelManager::instance().Get<UIMonkBagPanel>();
    return gifts ? gifts->data().MonkId : 0;
  }
};

TEST_F(MonkRoster, EachRoomListsItsOwnMembersInListOrder) {
  const struct {
    int monkType;
    const char* title;
    std::vector<std::string> listed;
  } rooms[] = {{1, "5255", {"1", "2", "3"}}, {2, "5285", {"11", "12"}}};
  for (const auto& room : rooms) {
    SCOPED_TRACE(room.monkType);
    UIMonkPanel& panel = Open(room.monkType);
    EXPECT_EQ(panel.Control<engine::Text>("Offset/Title/Text_title")->text(), Localization::Get(room.title));
    EXPECT_EQ(Listed(panel), room.listed) << "no placeholder, no member of the other room";
    // The roster is closed and a frame is run before the next room's opens, so the rows of one
    // room are not counted for the other.
    panel.Close();
    harness.Frames(1);
  }
}

TEST_F(MonkRoster, ARowShowsItsMembersStateInItsColourAndOnlyARestingOneCanBeWoken) {
  const struct {
    int monkType;
    const char* id;
    const char* state;
    engine::Color colour;
    bool wakeUp;
  } rows[] = {
      {1, "1", "5070", kit_colours::kInk, true},     // resting
      {1, "2", "5069", kit_colours::kSignal, false},  // busy
      {1, "3", "5068", kit_colours::kJade, false},    // free
      {2, "11", "5068", kit_colours::kJade, false},   // a free retainer
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.id);
    UIMonkPanel& panel = Open(row.monkType);
    engine::GameObject& shown = Row(panel, row.id);
    EXPECT_EQ(TextOf(shown, "Text_Info").text(), Localization::Get(row.state));
    EXPECT_EQ(TextOf(shown, "Text_Info").color(), row.colour);
    EXPECT_EQ(shown.Find("BtnAD")->activeSelf(), row.wakeUp);
    // The id doubles as the index: row "11" is compared with entry 11, which holds the first
    // retainer.
    const MonkData& member = Save().MonkDatas()[std::stoul(row.id)];
    EXPECT_EQ(TextOf(shown, "AttList/Text_att1").text(), std::to_string(member.att1));
    EXPECT_EQ(TextOf(shown, "AttList/Text_att3").text(), std::to_string(member.att3));
    // Only the resting monk's row has its wake-up button active. Pressing it must carry the row's
    // own id into the offer, which is then closed so that it does not stay over the rows still to
    // be checked.
    if (row.wakeUp) {
      Press(shown, "BtnAD");
      EXPECT_EQ(WakeUpOfferedTo(), std::stoi(row.id));
      PanelManager::instance().Close<UIWakeUpMonkPanel>();
    }
    panel.Close();
    harness.Frames(1);
  }
}

// The same button is pressed twice. With nothing to give it ends in a toast and no list; once item
// 40 is in the bag it opens the list for monk 2, the one whose row was pressed.
TEST_F(MonkRoster, AGiftIsOfferedOnlyWithAGiftInTheBag) {
  UIMonkPanel& panel = Open(1);
  Press(Row(panel, "2"), "BtnGift");
  EXPECT_EQ(GiftsListedFor(), 0);
  // Stops the test here if no toast was shown, since the next line reads the last element of the
  // record.
  ASSERT_FALSE(UITipsPanel::Shown().empty());
  EXPECT_EQ(UITipsPanel::Shown().back(), Localization::Get("5109"));

  ItemManager::instance().AddItem("40", 1, true, GetItemSourceType::other);  // a gift
  Press(Row(panel, "2"), "BtnGift");
  EXPECT_EQ(GiftsListedFor(), 2);
}

}  // namespace
