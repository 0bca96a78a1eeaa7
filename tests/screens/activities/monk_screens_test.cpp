// The rescue of a retainer (the offer and the claim), a gift and the raise it brings, and
// the monk return that calls everyone back.
#include <string>
#include <vector>

#include "activity_fixture.h"
#include "frame/save/equipment_data.h"
#include "screens/monks/retainer_rescue.h"
#include "screens/monks/ui_monk_bag_panel.h"
#include "screens/monks/ui_monk_return_panel.h"
#include "screens/monks/ui_monk_up_panel.h"
#include "screens/monks/ui_save_monk_panel.h"
#include "simulation/map/global_manager.h"

namespace {

// Covers how monks join, grow and are called back: a rescue offer starts a countdown in the save,
// a claim at zero adds the retainer, a gift raises an attribute, and the monk return clears all
// work. Room12_saveCD carries the rescue's whole state: -1 for none, above zero while it runs, and
// 0 when a retainer waits to be claimed. Monks sit in the list at the index of their own number
// behind a placeholder, and the claim and the return both have to keep that order.
class MonkScreens : public ActivityScreens {
 protected:
  // Monks 1 to 10 and the first `retainers` retainers.
  static void Temple(int retainers) { Monks(10 + retainers); }
};

TEST_F(MonkScreens, TheRescueOfferNamesTheNextRetainersPriceAndStartsWhenPaid) {
  // Ten monks and three retainers fill numbers 1 to 13, so the offer has to read the row of number
  // 14.
  Temple(3);
  Save().SetRoom12_saveCD(-1);
  // One star below the 1240 needed, with more coins than the price of 500000, so only the stars
  // can stop the first press.
  Save().SetStar(1239);
  CoinManager::instance().AddCoin(600000, false, GetItemSourceType::other, false);
  UISaveMonkPanel* offer = Open<UISaveMonkPanel>();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->price, 500000) << "retainer 14's row";
  EXPECT_EQ(offer->stars, 1240);
  EXPECT_EQ(offer->duration, 1200);
  Press(*offer, "Offset/BtnOk");
  EXPECT_TRUE(Toasted("5067"));
  EXPECT_TRUE(PanelOpen("UISaveMonkPanel")) << "too few stars: the offer stays";
  Save().SetStar(1240);
  Press(*offer, "Offset/BtnOk");
  EXPECT_FLOAT_EQ(Save().Room12_saveCD(), 1200) << "the row's seconds, unconverted";
  EXPECT_EQ(Save().Star(), 1240) << "stars are held, not spent";
  EXPECT_FALSE(PanelOpen("UISaveMonkPanel"));
}

TEST_F(MonkScreens, TheRescueOfferActsOnlyWhenNoRescueRunsOrWaits) {
  const struct Case {
    float cd;
    // The three cases are a rescue still running, one waiting to be claimed, and none under way
    // but with eight retainers already here, which leaves nobody to offer.
    int retainers;
  } cases[] = {{600, 3}, {0, 3}, {-1, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cd) + " with " + std::to_string(c.retainers));
    Temple(c.retainers);
    Save().SetRoom12_saveCD(c.cd);
    EXPECT_EQ(Open<UISaveMonkPanel>(), nullptr) << "the offer closes as it opens";
    EXPECT_FLOAT_EQ(Save().Room12_saveCD(), c.cd);
  }
  // Opened while free, then a rescue starts elsewhere before the button.
  Temple(3);
  Save().SetRoom12_saveCD(-1);
  // Stars and coins are both more than enough, so nothing but the running countdown can hold the
  // payment back.
  Save().SetStar(5000);
  CoinManager::instance().AddCoin(600000, false, GetItemSourceType::other, false);
  UISaveMonkPanel* offer = Open<UISaveMonkPanel>();
  // The panel is already open when the save changes, so the button has to test the countdown again
  // instead of relying on the check made at opening.
  Save().SetRoom12_saveCD(300);
  Press(*offer, "Offset/BtnOk");
  EXPECT_FLOAT_EQ(Save().Room12_saveCD(), 300) << "a running rescue is not paid for again";
}

TEST_F(MonkScreens, AClaimAtZeroSeatsTheRetainerAtHisNumberOnce) {
  Temple(3);
  Save().SetRoom12_saveCD(5);
  EXPECT_FALSE(RetainerRescue::Claim()) << "still running";
  Save().SetRoom12_saveCD(0);
  ASSERT_TRUE(RetainerRescue::Claim());
  // The placeholder and 14 monks make 15 entries, which puts retainer 14 at index 14.
  ASSERT_EQ(Save().MonkDatas().size(), 15u);
  EXPECT_EQ(Save().MonkDatas()[14].id, "14");
  EXPECT_EQ(Save().MonkDatas()[14].type, 2);
  // Setting the countdown back to -1 is what turns the second claim away, since a claim needs it
  // at exactly 0.
  EXPECT_EQ(Save().Room12_saveCD(), -1);
  EXPECT_TRUE(PanelOpen("UIMonkNewPanel"));
  EXPECT_FALSE(RetainerRescue::Claim()) << "a second tap adds nobody";
  EXPECT_EQ(Save().MonkDatas().size(), 15u);
  // The arrival hands over to the newcomer's attributes when it closes: let it, before the
  // world is cleared.
  PanelManager::instance().Close("UIMonkNewPanel");
  PanelManager::instance().Close("UIMonkInfoPanel");
  harness.Frames(1);
}

TEST_F(MonkScreens, AGiftRaisesItsAttributeUpToTheQualitysCap) {
  Monks(1);
  MonkData& monk = Save().MonkDatas()[1];
  monk.quality = 1;  // caps of 60
  // 59 + 2 would be 61, so the cap of 60 cuts the raise to one point while the gift is still used
  // up whole.
  monk.att1 = 59;
  // Two are given so that the one left over shows that a single press spends just one.
  Give("43", 2);  // stamina +2
  Give("41", 1);
  auto data = std::make_shared<UIMonkBagPanelData>();
  data->MonkId = 1;
  UIMonkBagPanel* gifts = Open<UIMonkBagPanel>(data);
  ASSERT_NE(gifts, nullptr);
  EXPECT_EQ(gifts->itemId, "43") << "the bag's first gift is highlighted";
  EXPECT_EQ(gifts->raise, 2);
  Press(*gifts, "Offset/BtnOk");
  EXPECT_EQ(Save().MonkDatas()[1].att1, 60);
  EXPECT_TRUE(Toasted("5077"));
  EXPECT_EQ(Held("43"), 1) << "one gift is spent";
  EXPECT_EQ(Save().Daily_gift(), 1);
  EXPECT_EQ(Save().CurSendGiftNum(), 1);
  EXPECT_FALSE(PanelOpen("UIMonkBagPanel"));
  auto* up = PanelManager::instance().Get<UIMonkUpPanel>();
  ASSERT_NE(up, nullptr);
  EXPECT_EQ(up->data().Value, 2) << "the popup tells the gift's full raise";
  EXPECT_EQ(Analytics("giveItem").back(), "1,43,60,4,2");
}

TEST_F(MonkScreens, TheMonkReturnFreesEveryoneAndEmptiesTheWorkButKeepsLevels) {
  // Monk 5's bed is bought but he is missing from the list.
  std::vector<EquipmentData>& beds = *GlobalManager::instance().GetRoomDataById(4);
  // A bought bed is the sign that its monk belongs in the temple, and the return uses it to find
  // who is missing.
  beds.at(5).unlockSecondaryNum = 1;
  // The list now has four entries, 0 to 3. Bringing monk 5 back to index 5 makes it grow to six,
  // with a placeholder at 4.
  Monks(3, MonkData::kBusy);
  Save().MonkDatas()[2].state = MonkData::kResting;
  Save().MonkDatas()[2].sleepCountdown = 300;
  for (BegData& slot : Save().BegData()) slot.IsDoing = true;
  Save().FarmFieldDatas()[1].isDoing = true;
  Save().FarmFieldDatas()[1].lv = 3;
  Save().WorkbenchDatas()[1].isDoing = true;
  Save().WorkbenchDatas()[1].lv = 2;
  Save().Tower1Data().IsDoing = true;
  // Monk 3 is also booked in a miner slot, so the return has to clear the slot and its countdown
  // as well as his own state.
  Save().MinerMonkDatas()[0].monkId = 3;
  Save().MinerMonkDatas()[0].curCountdown = 100;
  Save().SetIsOpenMonkReturn(true);
  UIMonkReturnPanel* back = Open<UIMonkReturnPanel>();
  Press(*back, "Offset/BtnOK");
  const std::vector<MonkData>& monks = Save().MonkDatas();
  EXPECT_EQ(monks[0].state, -1) << "the placeholder stays one";
  for (size_t i = 1; i <= 3; ++i) {
    EXPECT_EQ(monks[i].state, MonkData::kFree) << i;
    EXPECT_EQ(monks[i].sleepCountdown, 0) << i;
  }
  ASSERT_GE(monks.size(), 6u);
  EXPECT_EQ(monks[5].id, "5") << "the missing monk comes back at his number";
  EXPECT_EQ(monks[4].id, "0") << "the gap before him is a placeholder";
  for (const BegData& slot : Save().BegData()) EXPECT_FALSE(slot.IsDoing);
  EXPECT_FALSE(Save().FarmFieldDatas()[1].isDoing);
  EXPECT_EQ(Save().FarmFieldDatas()[1].lv, 3);
  EXPECT_FALSE(Save().WorkbenchDatas()[1].isDoing);
  EXPECT_EQ(Save().WorkbenchDatas()[1].lv, 2);
  EXPECT_FALSE(Save().Tower1Data().IsDoing);
  EXPECT_EQ(Save().MinerMonkDatas()[0].monkId, 0);
  EXPECT_EQ(Save().MinerMonkDatas()[0].curCountdown, 0);
  // The return switches its own flag off, so it has to be set again before another one is on
  // offer.
  EXPECT_FALSE(Save().IsOpenMonkReturn());
}

TEST_F(MonkScreens, TheMonkReturnRaisesItsEventsInOrder) {
  Monks(1);
  // Only the events named here are recorded, in the order they are raised, whatever the order of
  // this list. One raised twice, left out or swapped makes the comparison fail.
  notes.Listen<EventUtil::onFlushBegState, EventUtil::onFlushRoomHud, EventUtil::onFlushFarmState,
               EventUtil::onFlushWorkbenchState, EventUtil::onFlushTowerDisplay, EventUtil::onFlushFarmHud,
               EventUtil::onFlushWorkbenchHud, EventUtil::onFlushFormTop, EventUtil::onFlushFarmRed>();
  UIMonkReturnPanel* back = Open<UIMonkReturnPanel>();
  Press(*back, "Offset/BtnOK");
  // Nine events are listened for and nine ids expected, so each comes exactly once, even though
  // one monk is free and no work was started.
  EXPECT_EQ(notes.raised, (std::vector<int>{92, 97, 95, 101, 86, 94, 100, 83, 31}));
}

}  // namespace
