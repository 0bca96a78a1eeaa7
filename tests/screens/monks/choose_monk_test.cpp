// The shared monk chooser: who is listed, the first row chosen on opening, what the
// chosen monk brings, and what the confirm hands on for each kind of work.
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/save/activity_data.h"
#include "screens/monks/ui_choose_monk_panel.h"
#include "simulation/activities/farm/farm_manager.h"
#include "tests/screens/support/with_screens.h"

namespace {

// The children under this path are the chooser's rows, one for each listed monk, named "key" and
// the monk's id.
constexpr const char* kContent = "Offset/Scroll View/Viewport/Content";

class MonkChooserTest : public MonkScreensTest {
 protected:
  // What unit and value mean depends on the type: for the farm they are the field's index and its
  // base output, for the studio value is the least comprehension allowed. The miner needs neither.
  static UIChooseMonkPanel* Open(ChooseMonkTODO type, const std::string& item = "", int unit = 0, int value = 0) {
    auto data = std::make_shared<UIChooseMonkPanelData>();
    data->type = type;
    data->itemIdToDo = item;
    data->unitId = unit;
    data->tempValue = value;
    return PanelManager::instance().Open<UIChooseMonkPanel>(0, std::move(data), true);
  }
  // Lists the names of the active rows in order, and nothing when the content is not found. Row
  // below counts inactive children too, so its index agrees with this list only while no hidden
  // row comes before it.
  static std::vector<std::string> Rows(UIChooseMonkPanel& panel) {
    std::vector<std::string> rows;
    engine::GameObject* content = panel.FindControl(kContent);
    for (int i = 0; content && i < content->childCount(); ++i)
      if (content->GetChild(i)->activeSelf()) rows.push_back(content->GetChild(i)->name());
    return rows;
  }
  static engine::GameObject& Row(UIChooseMonkPanel& panel, int index) { return *panel.FindControl(kContent)->GetChild(index); }
  static bool Shown(engine::GameObject& row, const char* part) { return row.Find(part)->activeSelf(); }
  static std::string TextOf(engine::GameObject& row, const char* part) { return row.Find(part)->GetComponent<engine::Text>()->text(); }
};

TEST_F(MonkChooserTest, OnlyFreeMonksAndRetainersAreListedAndTheFirstIsChosen) {
  // Monks 1 and 3 drop out for being busy and resting. Monk 13 has no special values and shows
  // that a free retainer is listed after the monks.
  AddMonk(1).state = MonkData::kBusy;
  AddMonk(2, 10);
  AddMonk(3).state = MonkData::kResting;
  AddMonk(4, 2);
  AddMonk(13);
  UIChooseMonkPanel* chooser = Open(ChooseMonkTODO::farm, "11", 2, 3);
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(Rows(*chooser), (std::vector<std::string>{"key2", "key4", "key13"}));
  EXPECT_EQ(chooser->ChooseMonkId(), "2");
  EXPECT_TRUE(Shown(Row(*chooser, 0), "Cur"));
  EXPECT_FALSE(Shown(Row(*chooser, 1), "Cur"));
  EXPECT_TRUE(chooser->FindControl("Offset/Text_tips")->activeSelf());
  EXPECT_EQ(chooser->Control<engine::Text>("Offset/Info/Text_Add")->text(), Text("5126", {"3"})) << "(10 + 3) / 2 - 3";
  EXPECT_TRUE(Shown(Row(*chooser, 0), "goodat")) << "stamina 10 is good at field work";
  EXPECT_FALSE(Shown(Row(*chooser, 1), "goodat"));
  EXPECT_EQ(TextOf(Row(*chooser, 0), "Text_Name"), Text("7204") + "10");

  // Choosing another row must move the mark and also work the bonus out again: (2 + 3) / 2 is 2 in
  // whole numbers, less 3 gives -1, which is shown as 0.
  Row(*chooser, 1).Find("BtnBg")->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(chooser->ChooseMonkId(), "4");
  EXPECT_FALSE(Shown(Row(*chooser, 0), "Cur"));
  EXPECT_TRUE(Shown(Row(*chooser, 1), "Cur"));
  EXPECT_EQ(chooser->Control<engine::Text>("Offset/Info/Text_Add")->text(), Text("5126", {"0"})) << "never negative";
}

TEST_F(MonkChooserTest, TheFarmBonusTruncatesAndNeverGoesBelowNothing) {
  struct Case {
    // The bonus is (att1 + output) / 2 - output in whole numbers, with 0 as its floor. For 9 and 2
    // that is 11 / 2 = 5, less 2, so 3; for 6 and 3 it is 4 - 3 = 1; for 1 and 2 it is 1 - 2,
    // raised to 0.
    int att1, output, bonus;
  } cases[] = {{10, 3, 3}, {2, 3, 0}, {9, 2, 3}, {1, 2, 0}, {4, 3, 0}, {6, 3, 1}, {0, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(UIChooseMonkPanel::FarmBonus(c.att1, c.output), c.bonus) << c.att1 << "+" << c.output;
}

TEST_F(MonkChooserTest, TheStudioListsOnlyThoseWithEnoughComprehension) {
  // The need is 8, so 7 falls just short and 8 itself is enough. Monk 3 has plenty with 12 but is
  // busy, and being free counts as well.
  AddMonk(1, 1, 1, 7);
  AddMonk(2, 1, 1, 8);
  AddMonk(3, 1, 1, 12).state = MonkData::kBusy;
  AddMonk(4, 1, 1, 9);
  UIChooseMonkPanel* chooser = Open(ChooseMonkTODO::studio, "34", 1, 8);
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(Rows(*chooser), (std::vector<std::string>{"key2", "key4"}));
  EXPECT_FALSE(chooser->FindControl("Offset/Text_tips")->activeSelf());
  // The studio shows its need as a text without a picture, so the icon is hidden and the
  // description goes to the text made for that.
  EXPECT_FALSE(chooser->FindControl("Offset/Info/ItemIcon")->activeSelf());
  EXPECT_EQ(chooser->Control<engine::Text>("Offset/Info/Text_DesNoIcon")->text(), Text("5175", {"8"}));
  EXPECT_EQ(TextOf(Row(*chooser, 0), "Text_Name"), Text("7206") + "8");
}

// Keeps every event it is told, in order, so a test can check both what was announced and that
// nothing was.
struct MinerChoice {
  std::vector<std::pair<int, int>> told;
  void Note(int type, int monk) { told.emplace_back(type, monk); }
};

TEST_F(MonkChooserTest, TheMinersChoiceIsToldByEventAndAnEmptyListOnlyCloses) {
  MinerChoice choice;
  EventMgr::Register(EventUtil::onChooseMonkSuc, &choice, &MinerChoice::Note);
  // No monk has been added yet, so the list is empty and nobody is chosen; confirming must then
  // close the panel without announcing anyone.
  UIChooseMonkPanel* empty = Open(ChooseMonkTODO::miner);
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(Rows(*empty).empty());
  Press(*empty, "Offset/BtnOK");
  EXPECT_EQ(Showing<UIChooseMonkPanel>(), nullptr);
  EXPECT_TRUE(choice.told.empty());

  AddMonk(5);
  AddMonk(6);
  UIChooseMonkPanel* chooser = Open(ChooseMonkTODO::miner);
  Row(*chooser, 1).Find("BtnBg")->GetComponent<engine::Button>()->Press();
  Press(*chooser, "Offset/BtnOK");
  // The pair is the type and then the monk: 5 is the number told for the miner's work, and 6 is
  // the monk in the second row. That a monk 5 exists too has no bearing on it.
  EXPECT_EQ(choice.told, (std::vector<std::pair<int, int>>{{5, 6}}));
  // The newly opened chooser has its first row chosen already, so this checks that closing drops
  // that choice and announces nothing.
  Press(*Open(ChooseMonkTODO::miner), "Offset/BtnClose");
  EXPECT_EQ(choice.told.size(), 1u) << "closing chooses nobody";
}

TEST_F(MonkChooserTest, TheFarmConfirmSowsTheFieldWithTheChosenMonk) {
  AddMonk(1, 9);
  UIChooseMonkPanel* chooser = Open(ChooseMonkTODO::farm, "11", 1, 2);
  Press(*chooser, "Offset/BtnOK");
  // The unit passed to the chooser picks the field, so the sowing must land at index 1.
  const FarmFieldData& field = Save().FarmFieldDatas()[1];
  EXPECT_TRUE(field.isDoing);
  EXPECT_EQ(field.monkId, 1);
  EXPECT_EQ(field.outputItemId, "11");
  // Read straight after the confirm with no frame run in between, so the full growing time is
  // still there.
  EXPECT_FLOAT_EQ(field.curCountdown, 120);
  // The confirm also takes the monk out of the free ones, so the chooser would not list him for
  // other work.
  EXPECT_EQ(Monk(1).state, MonkData::kBusy);
}

}  // namespace
