// The farm store: placing a miner from the chooser's answer, recalling him, the store's
// capacity text, collecting everything into the bag and emptying the store.
#include <algorithm>
#include <string>
#include <vector>

#include "activity_fixture.h"
#include "engine/ui/text.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/save/equipment_data.h"
#include "screens/activities/farm_store/ui_form_panel.h"
#include "screens/frame/kit_colours.h"
#include "simulation/map/global_manager.h"

namespace {

// Covers the store where miners work and their finds pile up: a monk chosen elsewhere arrives by
// event and takes a slot, a recall sends him to rest, and the stock is either moved to the bag or
// thrown away. Miner slots, monks and stock live in the save and the item manager, and the panel
// shows them. Stock adds items without going through the panel, so a panel already open needs
// FlushList before its text follows.
class FarmStore : public ActivityScreens {
 protected:
  void SetUp() override {
    ActivityScreens::SetUp();
    Save().SetMinerLv(1);  // as a new game starts
  }
  static UIFormPanel* Store() { return Open<UIFormPanel>(); }
  static void Stock(const std::string& id, int count) {
    ItemManager::instance().AddItem(id, count, false, GetItemSourceType::other);
  }
  static engine::Text* Capacity(UIFormPanel& panel) {
    return panel.FindControl("Offset/Store/Text_Capacity")->GetComponent<engine::Text>();
  }
};

// Stamina 5 gives 5 * 60 + 1 = 301 seconds. The monk's number is also his index in MonkDatas,
// because entry 0 is a placeholder.
TEST_F(FarmStore, AChosenMonkWorksSixtySecondsAPointOfStaminaAndOne) {
  Monks(3);
  Save().MonkDatas()[2].att1 = 5;
  UIFormPanel* store = Store();
  // The event carries only who asked and which monk was chosen, so curIndex has to name the
  // waiting slot before it is raised.
  store->curIndex = 1;
  EventMgr::Notify(EventUtil::onChooseMonkSuc, 6, 2);  // the studio's choice is not the store's
  EXPECT_EQ(Save().MinerMonkDatas()[1].monkId, 0);
  EventMgr::Notify(EventUtil::onChooseMonkSuc, 5, 2);
  EXPECT_EQ(Save().MinerMonkDatas()[1].monkId, 2);
  EXPECT_FLOAT_EQ(Save().MinerMonkDatas()[1].curCountdown, 301);
  EXPECT_EQ(Save().MonkDatas()[2].state, MonkData::kBusy);
  // The role objects count from 0 and the add buttons from 1, so slot 1 is role1 but BtnAdd2.
  EXPECT_TRUE(Shown(*store, "Offset/Roles/role1/Info/Image/Text_Time"));
  EXPECT_FALSE(Shown(*store, "Offset/RoleBtns/BtnAdd2"));
}

// The bed's 10 minutes become 600 seconds. The 100 seconds of work he had left do not change the
// rest, and a recall before the end still counts for the day.
TEST_F(FarmStore, ARecalledMinerRestsHisBedsValueInMinutes) {
  Monks(1, MonkData::kBusy);
  GlobalManager::instance().GetRoomDataById(4)->at(1).unlockSecondaryNum = 1;  // a bed worth 10
  Save().MinerMonkDatas()[0].monkId = 1;
  Save().MinerMonkDatas()[0].curCountdown = 100;
  UIFormPanel* store = Store();
  Press(*store, "Offset/Roles/role0/Info/0");
  EXPECT_EQ(Save().MonkDatas()[1].state, MonkData::kResting);
  EXPECT_FLOAT_EQ(Save().MonkDatas()[1].sleepCountdown, 600);
  EXPECT_EQ(Save().MinerMonkDatas()[0].monkId, 0);
  EXPECT_EQ(Save().Daily_miner(), 1);
  EXPECT_TRUE(Shown(*store, "Offset/RoleBtns/BtnAdd1"));
  store->BackRole(0);  // the slot is empty now
  EXPECT_EQ(Save().Daily_miner(), 1) << "an empty slot recalls nobody";
  const std::vector<std::string> errors = log.Errors();
  EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                          [](const std::string& line) { return line.find("holds nobody") != std::string::npos; }));
}

// Capacity counts items over all ids: 14 of item 31 and 1 of item 11 make 15. Exactly full is
// already enough for the red text.
TEST_F(FarmStore, TheCapacityFollowsTheMineLevelAndTurnsRedWhenFull) {
  Stock("31", 14);
  UIFormPanel* store = Store();
  EXPECT_EQ(Save().MinerCapacity(), 15);
  EXPECT_EQ(Capacity(*store)->text(), Localization::Get("5005") + ":14/15");
  EXPECT_EQ(Capacity(*store)->color(), kit_colours::kCream);
  Stock("11", 1);
  store->FlushList();
  EXPECT_EQ(Capacity(*store)->text(), Localization::Get("5005") + ":15/15");
  EXPECT_EQ(Capacity(*store)->color(), kit_colours::kSignal);
}

TEST_F(FarmStore, CollectingMovesEveryStackToTheBagAndEmptyingDropsThem) {
  Stock("31", 3);
  Stock("11", 4);
  UIFormPanel* store = Store();
  Press(*store, "Offset/Store/BtnGet");
  EXPECT_EQ(Held("31"), 3);
  EXPECT_EQ(Held("11"), 4);
  EXPECT_EQ(ItemManager::instance().GetCurFarmItemNum(), 0);
  Stock("30", 2);
  Press(*store, "Offset/Store/BtnClear");
  // The clear button only opens a confirmation; the stock is dropped when that panel's own button
  // is pressed.
  auto* confirm = PanelManager::instance().Get<UIFarmClearPanel>();
  ASSERT_NE(confirm, nullptr);
  Press(*confirm, "Offset/BtnOk");
  EXPECT_EQ(ItemManager::instance().GetCurFarmItemNum(), 0);
  EXPECT_EQ(Held("30"), 0) << "emptying pays nothing";
  EXPECT_EQ(Capacity(*store)->text(), Localization::Get("5005") + ":0/15");
}

}  // namespace
