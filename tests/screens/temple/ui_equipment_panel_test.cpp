// The equipment shop: the rows and cells of a room, their states, the detail panel's
// buttons and values, and the purchase's refusals and effects.
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/events/event_util.h"
#include "frame/items/item_manager.h"
#include "frame/localization/localization.h"
#include "frame/save/equipment_data.h"
#include "screens/temple/eq_unit_clone.h"
#include "screens/temple/ui_equipment_info_panel.h"
#include "screens/temple/ui_equipment_panel.h"
#include "simulation/map/global_manager.h"
#include "tables/equipment_template.h"
#include "tests/screens/support/with_screens.h"

namespace {

// Opens the shop and its detail panel over slots set by hand and reads back which states, buttons
// and prices are shown. A template id is made of room, slot and level: 10502 is room 1, slot 5,
// level 2. In the slot, unlockSecondaryNum is how many levels are owned and curSecondaryId the
// level in use, with 0 for a piece in the store. Both are set before the panel opens, and the
// loops close the panel and run a frame before they open it for the next case.
class Shop : public ScreensMapTest {
 protected:
  void SetUp() override {
    ScreensMapTest::SetUp();
    RunTimers();
  }
  static UIEquipmentPanel* Open(int roomId) {
    auto data = std::make_shared<UIEquipmentPanelData>();
    data->roomId = roomId;
    return PanelManager::instance().Open<UIEquipmentPanel>(0, data);
  }
  // A row is named after its slot's first level, so slot 5 of room 1 is found by 10501 whichever
  // level is wanted. The cells lie in a second scroll view inside the list's own.
  static engine::GameObject& Cells(const std::string& firstKey) {
    return *PanelManager::instance().Get<UIEquipmentPanel>()->FindControl(
        "Offset/Contents/Scroll View/Viewport/Content/key_" + firstKey + "/Scroll View/Viewport/Content");
  }
  // Levels count from 1 and children from 0, so this is right only while the cells stand in level
  // order from the first child on.
  static EqUnitClone& Cell(const std::string& firstKey, int level) {
    return *Cells(firstKey).GetChild(level - 1)->GetComponent<EqUnitClone>();
  }
  // Several shown states are joined with a plus, as in "State4+Lock", so a state left on beside
  // the right one fails the comparison.
  static std::string ShownState(EqUnitClone& cell) {
    std::string shown;
    for (const char* state : {"State1", "State2", "State3", "State4", "Lock"})
      if (cell.gameObject().Find(state)->activeSelf()) shown += std::string(shown.empty() ? "" : "+") + state;
    return shown;
  }
  static EquipmentData& Slot(int room, int slot) { return (*GlobalManager::instance().GetRoomDataById(room))[slot]; }
  static UIEquipmentInfoPanel* Info() { return PanelManager::instance().Get<UIEquipmentInfoPanel>(); }
  // The names are run together without a separator: no button gives an empty string, and two at
  // once match none of the expected values.
  static std::string ShownButton() {
    std::string shown;
    for (const char* name : {"BtnBuy", "BtnTurn", "BtnPut", "BtnUsed"})
      if (Info()->FindControl(std::string("Offset/Btns/") + name)->activeSelf()) shown += name;
    return shown;
  }
};

TEST_F(Shop, EachSlotIsARowOfItsLevelsInTheirStates) {
  // Two levels owned with the first in use put four kinds of cell into one row: level 1 in use,
  // level 2 owned, level 3 next to buy with its price, and level 4 locked because level 3 is not
  // owned yet.
  Slot(1, 5).unlockSecondaryNum = 2;
  Slot(1, 5).curSecondaryId = 1;
  Open(1);
  engine::GameObject& cells = Cells("10501");
  EXPECT_EQ(cells.GetChild(0)->name(), "EqUnitClone");
  int shownCells = 0;
  // Each active child adds 1, so hidden cells in the row do not count.
  for (int i = 0; i < cells.childCount(); ++i) shownCells += cells.GetChild(i)->activeSelf();
  EXPECT_EQ(shownCells, 5);
  EXPECT_EQ(ShownState(Cell("10501", 1)), "State2");
  EXPECT_EQ(ShownState(Cell("10501", 2)), "State1");
  EXPECT_EQ(ShownState(Cell("10501", 3)), "State3");
  EXPECT_EQ(Cell("10501", 3).gameObject().Find("State3/Text")->GetComponent<engine::Text>()->text(),
            std::to_string(EquipmentTemplate::Tem(10503)->purchase));
  EXPECT_EQ(ShownState(Cell("10501", 4)), "State4+Lock");
  EXPECT_EQ(ShownState(Cell("10601", 1)), "State3") << "its prerequisite is owned";
  // The layout needs a frame before the cells' positions can be compared.
  harness.Frames(1);
  EXPECT_GT(Cell("10501", 2).gameObject().transform().position().x, Cell("10501", 1).gameObject().transform().position().x);
}

TEST_F(Shop, DetailButtonsFollowOwnershipUseAndStore) {
  struct Case {
    int unlocked, current, level;
    const char* button;
  };
  // With level 1 in use, level 2 is one to turn to; with 0 in use the piece is in the store, and
  // the same level is one to put out. Level 3 is the next to buy, while level 4 would skip one and
  // gets no button.
  const Case cases[] = {{2, 1, 1, "BtnUsed"}, {2, 1, 2, "BtnTurn"}, {2, 0, 2, "BtnPut"}, {2, 1, 3, "BtnBuy"}, {2, 1, 4, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Slot(2, 2).unlockSecondaryNum = c.unlocked;
    Slot(2, 2).curSecondaryId = c.current;
    auto data = std::make_shared<UIEquipmentInfoPanelData>();
    data->myConfig = EquipmentTemplate::Tem(20200 + c.level);
    data->roomId = 2;
    PanelManager::instance().Open<UIEquipmentInfoPanel>(0, data, true);
    EXPECT_EQ(ShownButton(), c.button);
    PanelManager::instance().Close<UIEquipmentInfoPanel>();
    harness.Frames(1);
  }
}

// Levels of one slot cost different sums: the button shows the sum of the level opened,
// not of the slot's first level or of the one owned.
TEST_F(Shop, TheBuyButtonShowsThePriceOfTheLevelItBuys) {
  // With equal prices the test could not tell the right level's sum from a wrong one.
  ASSERT_NE(EquipmentTemplate::Tem(20202)->purchase, EquipmentTemplate::Tem(20203)->purchase);
  for (const int level : {2, 3}) {
    SCOPED_TRACE(level);
    // The level just below is owned, so the opened one is next in turn and BtnBuy is the button
    // shown.
    Slot(2, 2).unlockSecondaryNum = level - 1;
    Slot(2, 2).curSecondaryId = 1;
    auto data = std::make_shared<UIEquipmentInfoPanelData>();
    data->myConfig = EquipmentTemplate::Tem(20200 + level);
    data->roomId = 2;
    PanelManager::instance().Open<UIEquipmentInfoPanel>(0, data, true);
    ASSERT_EQ(ShownButton(), "BtnBuy");
    EXPECT_EQ(Info()->FindControl("Offset/Btns/BtnBuy/Cost/Price")->GetComponent<engine::Text>()->text(),
              std::to_string(data->myConfig->purchase));
    EXPECT_TRUE(Info()->FindControl("Offset/Btns/BtnBuy/Cost/Coin")->activeSelf());
    PanelManager::instance().Close<UIEquipmentInfoPanel>();
    harness.Frames(1);
  }
}

TEST_F(Shop, NeededItemsComeFromTheThreeFields) {
  const EquipmentTemplate* second = EquipmentTemplate::Tem(10502);
  EXPECT_EQ(UIEquipmentInfoPanel::NeededItems(*second).size(), 1u);
  EXPECT_TRUE(UIEquipmentInfoPanel::NeededItems(*EquipmentTemplate::Tem(10501)).empty());
  auto data = std::make_shared<UIEquipmentInfoPanelData>();
  // Level 1 needs no item, and the panel has to follow the empty list by hiding its Need2 part.
  data->myConfig = EquipmentTemplate::Tem(10501);
  data->roomId = 1;
  PanelManager::instance().Open<UIEquipmentInfoPanel>(0, data, true);
  EXPECT_FALSE(Info()->FindControl("Offset/Need2")->activeSelf());
}

TEST_F(Shop, ItemsThatLeaveTheBagAfterOpeningRefuseThePurchaseBeforeAnyCoinIsPaid) {
  Slot(1, 5).unlockSecondaryNum = 1;
  Slot(1, 5).curSecondaryId = 1;
  Save().SetStar(100);
  UserDataManager::instance().SetCoins(BigDecimal("5000"));
  // Two of item 31 are in the bag when the panel opens and one is used afterwards, so the press
  // must count the bag again and not rely on what it held at opening.
  ItemManager::instance().AddItem("31", 2, true, GetItemSourceType::other);
  auto data = std::make_shared<UIEquipmentInfoPanelData>();
  data->myConfig = EquipmentTemplate::Tem(10502);
  data->roomId = 1;
  PanelManager::instance().Open<UIEquipmentInfoPanel>(0, data, true);
  ItemManager::instance().UseItem("31", 1, true, UseItemSourceType::other);
  Info()->Control<engine::Button>("Offset/Btns/BtnBuy")->Press();
  // The refusal must come before anything is taken: the coins, the level and the one item left are
  // as they were before the press.
  EXPECT_EQ(UserDataManager::instance().Coins().ToString(), "5000");
  EXPECT_EQ(Slot(1, 5).unlockSecondaryNum, 1);
  EXPECT_EQ(ItemManager::instance().GetItemNum("31"), 1);
  ASSERT_FALSE(UITipsPanel::Shown().empty());
  EXPECT_EQ(UITipsPanel::Shown().back(), Localization::Get("5025"));
}

TEST_F(Shop, AShortRoomListGetsItsMissingSlotsBeforeTheShopReadsIt) {
  // Three entries end at index 2, so reading slot 9 would run past the list if opening the shop
  // did not fill it up. A slot's number is its index and entry 0 comes before the first slot,
  // hence the size of the slot count plus one.
  Save().SetEqDatas_room1(std::vector<EquipmentData>(3));
  Open(1);
  EXPECT_EQ(static_cast<int>(GlobalManager::instance().GetRoomDataById(1)->size()),
            GlobalManager::instance().GetRoomEqNumById(1) + 1);
  EXPECT_EQ(Slot(1, 9).primaryId, 9);
  EXPECT_EQ(ShownState(Cell("10901", 1)), "State3");
}

}  // namespace
