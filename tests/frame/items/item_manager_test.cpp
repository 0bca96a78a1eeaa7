/*
 * Checks how ItemManager adds, counts and uses up item stacks, and which events, reports and saves
 * come with each change. The bool passed to its calls picks the place: true for the bag, false for
 * the separate produce store. Coins and stars go to neither, but to the currencies. The
 * ManagersTest fixture supplies the event counts, the tracked reports, the sounds and the log that
 * the tests read.
 */
#include "frame/items/item_manager.h"

#include <gtest/gtest.h>

#include "tables/item_template.h"
#include "tests/frame/currency/managers_fixture.h"

namespace {

using ItemManagerTest = ManagersTest;

ItemManager& Items() { return ItemManager::instance(); }

// Turns a list into plain pairs for comparison. A list that was never set gives the same empty
// result as one without stacks.
std::vector<std::pair<std::string, int>> Stacks(const List<ItemData>& list) {
  std::vector<std::pair<std::string, int>> out;
  if (list) {
    for (const ItemData& stack : *list) out.emplace_back(stack.id.value_or(""), stack.num);
  }
  return out;
}

TEST_F(ItemManagerTest, OneStackPerIdInArrivalOrder) {
  Items().AddItem("31", 3, true, GetItemSourceType::other);
  Items().AddItem("45", 1, true, GetItemSourceType::other);
  ItemData second("31", 2);
  Items().AddItem(second, true, GetItemSourceType::other);
  // 3 + 2 = 5 in a single stack, which keeps its first place although "45" came in between.
  EXPECT_EQ(Stacks(Items().ItemDatas()), (std::vector<std::pair<std::string, int>>{{"31", 5}, {"45", 1}}));
  EXPECT_EQ(counts[EventUtil::onFlushTowerDisplay], 3);
  EXPECT_EQ(counts[EventUtil::onFlushFarmRed], 0);
  EXPECT_EQ(Items().GetItemNum("31"), 5);
  // Items added with the source "other" are not reported, though using them up with that source
  // is.
  EXPECT_TRUE(Tracked().empty());
  EXPECT_NE(engine::Prefs::GetString(UserDataManager::key_userData, ""), "");
}

TEST_F(ItemManagerTest, CoinsAndStarsGoToTheCurrencies) {
  Items().AddItem("1", 500, true, GetItemSourceType::dailyTask);
  EXPECT_EQ(UserDataManager::instance().Coins().ToString(), "500");
  EXPECT_EQ(counts[EventUtil::onCoinChanged], 1);
  EXPECT_EQ(counts[EventUtil::onFlushTowerDisplay], 0);
  EXPECT_FALSE(Items().ItemDatas().has_value() && !Items().ItemDatas()->empty());
  EXPECT_EQ(Sounds(), std::vector<std::string>{"Audio/getCoin"});

  Items().AddItem("2", 30, true, GetItemSourceType::plot);
  EXPECT_EQ(Store().Star(), 30);
  // A report holds the amount, the number of the source and the item id: 500 coins from source 7
  // as item 1.
  EXPECT_EQ(Tracked(), (std::vector<std::string>{"getItem 500 7 1", "getItem 30 4 2"}));
}

TEST_F(ItemManagerTest, TheProduceStoreIsApartFromTheBag) {
  Items().AddItem("11", 4, false, GetItemSourceType::farm);
  // Adding none still creates a stack, which the direct write below relies on.
  Items().AddItem("12", 0, false, GetItemSourceType::farm);
  Items().AddItem("13", 6, false, GetItemSourceType::farm);
  // Forces a negative count to show that it is left out of the sum: 4 + 6 = 10, not 8.
  Items().GetItemData("12", false)->num = -2;
  EXPECT_EQ(Items().GetCurFarmItemNum(), 10);
  EXPECT_EQ(Items().GetItemNum("11"), 0);  // the bag does not hold it
  EXPECT_EQ(Items().GetItemData("11", true), nullptr);
  EXPECT_EQ(counts[EventUtil::onFlushFarmRed], 3);
  EXPECT_EQ(Tracked().size(), 3u);
}

TEST_F(ItemManagerTest, AnEmptyStoreHoldsNothing) {
  EXPECT_EQ(Items().GetCurFarmItemNum(), 0);
  EXPECT_EQ(Items().GetItemNum("31"), 0);
}

TEST_F(ItemManagerTest, UsingUpAStackRemovesIt) {
  Items().AddItem("31", 3, true, GetItemSourceType::other);
  Items().AddItem("45", 2, true, GetItemSourceType::other);
  // Takes the whole stack, 3 - 3 = 0, so the entry itself goes and GetItemData gives null. The
  // other stack keeps 2 - 1 = 1 and stays.
  EXPECT_TRUE(Items().UseItem("31", 3, true, UseItemSourceType::other));
  EXPECT_EQ(Items().GetItemNum("31"), 0);
  EXPECT_EQ(Items().GetItemData("31", true), nullptr);
  EXPECT_TRUE(Items().UseItem("45", 1, true, UseItemSourceType::gift));
  EXPECT_EQ(Items().GetItemNum("45"), 1);
  EXPECT_EQ(Tracked(), (std::vector<std::string>{"useItem 3 0 31", "useItem 1 3 45"}));
}

// A missing or short stack is refused whole: nothing is taken, reported or saved.
TEST_F(ItemManagerTest, AShortOrMissingStackIsRefusedAndKept) {
  Items().AddItem("45", 2, true, GetItemSourceType::other);
  Items().AddItem("11", 1, false, GetItemSourceType::other);
  // The saved text and the counts are noted after the adds, so any change seen later comes from a
  // refused use.
  const std::string saved = engine::Prefs::GetString(UserDataManager::key_userData, "");
  for (auto& [id, n] : counts) n = 0;
  struct Case {
    const char* id;
    int num;
    bool bag;
  };
  // Too many from the bag, an unknown id, too many from the store, and an item asked of the store
  // while only the bag has it: one place never makes up for the other.
  for (const Case& c : {Case{"45", 3, true}, Case{"99", 1, true}, Case{"11", 2, false}, Case{"45", 1, false}}) {
    SCOPED_TRACE(std::string(c.id) + " x" + std::to_string(c.num));
    EXPECT_FALSE(Items().UseItem(c.id, c.num, c.bag, UseItemSourceType::gift));
  }
  EXPECT_EQ(Stacks(Items().ItemDatas()), (std::vector<std::pair<std::string, int>>{{"45", 2}}));
  EXPECT_EQ(Stacks(Items().MinerItemDatas()), (std::vector<std::pair<std::string, int>>{{"11", 1}}));
  EXPECT_TRUE(Tracked().empty());
  EXPECT_EQ(counts[EventUtil::onFlushFarmRed], 0);
  EXPECT_EQ(engine::Prefs::GetString(UserDataManager::key_userData, ""), saved);
}

TEST_F(ItemManagerTest, UsingFromTheStoreRaisesTheFarmDotInsteadOfAReport) {
  Items().AddItem("11", 4, false, GetItemSourceType::other);
  // The add has raised the event too, so the count is cleared to see the use alone.
  counts[EventUtil::onFlushFarmRed] = 0;
  Items().UseItem("11", 1, false, UseItemSourceType::kitchen);
  EXPECT_EQ(Items().GetItemData("11", false)->num, 3);
  EXPECT_EQ(counts[EventUtil::onFlushFarmRed], 1);
  EXPECT_TRUE(Tracked().empty());
}

TEST_F(ItemManagerTest, UsingAnIdWithoutAStackChangesNothing) {
  // Here no stack was ever added, so the lookup has to cope with a bag that is still empty.
  EXPECT_FALSE(Items().UseItem("99", 1, true, UseItemSourceType::gift));
  EXPECT_TRUE(Tracked().empty());
  EXPECT_EQ(log.Texts(engine::LogType::Warning), std::vector<std::string>{"UseItem: no stack of item 99"});
}

TEST_F(ItemManagerTest, TheAssignedTaskItemCountsOnlyInTheBag) {
  Store().SetAssignItemId(45);
  Items().AddItem("45", 2, true, GetItemSourceType::other);
  Items().AddItem("45", 7, false, GetItemSourceType::other);
  Items().AddItem("31", 1, true, GetItemSourceType::other);
  // Only the 2 in the bag count, not the 7 in the store nor the other item. The assigned id is the
  // number 45, while the stacks carry it as text.
  EXPECT_EQ(Store().CurGetAssignItemNum(), 2);
}

TEST(ItemDataTest, TypeComesFromTheItemTable) {
  EXPECT_EQ(ItemData("31", 1).type(), ItemTemplate::Tem("31")->type);
  // An id that the table does not know gives type 0 instead of failing.
  EXPECT_EQ(ItemData("no such item", 1).type(), 0);
}

}  // namespace
