/*
 * Drives the coin, gem and star side of CoinManager through the managers fixture, which gives each
 * test a fresh save record. A typical test sets a balance, makes one or more calls through
 * Coins(), then reads the effects back from several places: the stored record, the saved coin
 * text, the event counters, the queued analytics events, the toasts and the sounds. Amounts are
 * mostly compared as text, so a change in the number of decimal places fails a test just as a
 * wrong value does. The star tests also cover what a gain unlocks.
 */
#include "frame/currency/coin_manager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "frame/localization/localization.h"
#include "tests/frame/currency/managers_fixture.h"

namespace {

using CoinManagerTest = ManagersTest;

// The balance starts as "51.0", and taking 51 from it keeps the one decimal place, hence "0.0" and
// not "0". The earned total is a separate figure that paying does not reduce.
TEST_F(CoinManagerTest, PayingTheWholeTotalLeavesZeroWithOneEventAndASave) {
  SetCoins("51.0");
  EXPECT_TRUE(Coins().TryUseMoney(MontyType::coin, 51.0f, UseItemSourceType::buyEquip));
  EXPECT_EQ(UserDataManager::instance().Coins().ToString(), "0.0");
  EXPECT_EQ(UserDataManager::instance().CoinsEarned().ToString(), "51.0");
  EXPECT_EQ(counts[EventUtil::onCoinChanged], 1);
  EXPECT_EQ(SavedCoins(), "0.0");
  EXPECT_EQ(Tracked(), std::vector<std::string>{"useItem 51 2 1"});
}

// The price is half a coin above the balance, so a comparison that dropped the fraction would let
// it through. A refusal must leave no event, save or tracked use behind.
TEST_F(CoinManagerTest, ARefusedPriceShowsTheToastAndChangesNothing) {
  SetCoins("50");
  EXPECT_FALSE(Coins().TryUseMoney(MontyType::coin, 50.5f, UseItemSourceType::buyEquip));
  EXPECT_EQ(UserDataManager::instance().Coins().ToString(), "50");
  EXPECT_EQ(tips, (std::vector<Tip>{{"5084", kFrontLayer}}));
  EXPECT_NE(Localization::Get("5084"), Localization::kMissingText);
  EXPECT_EQ(counts[EventUtil::onCoinChanged], 0);
  EXPECT_EQ(SavedCoins(), "");
  EXPECT_TRUE(Tracked().empty());
}

// Comparison goes by value, not by decimal places: 1.50 covers 1.5 but not 1.51. The cast value 3
// is a currency the manager does not handle; it is refused even at a price of zero, and without a
// toast.
TEST_F(CoinManagerTest, EqualValuesInOtherTextsPay) {
  SetCoins("1.50");
  EXPECT_TRUE(Coins().IsEnoughToBuy(MontyType::coin, BigDecimal("1.5")));
  EXPECT_FALSE(Coins().IsEnoughToBuy(MontyType::coin, BigDecimal("1.51")));
  EXPECT_FALSE(Coins().IsEnoughToBuy(static_cast<MontyType>(3), BigDecimal("0")));
  EXPECT_FALSE(Coins().TryUseMoney(static_cast<MontyType>(3), BigDecimal("0"), UseItemSourceType::other));
  EXPECT_TRUE(tips.empty());
}

// 2^64 + 2^64 gives 36893488147419103232. Paying 2^64 + 1 from that leaves 2^64 - 1, so a detour
// through a 64-bit integer or a double would show up in the last digits.
TEST_F(CoinManagerTest, TotalsBeyondSixtyFourBitsAddAndCompare) {
  SetCoins("18446744073709551616");  // 2^64
  Coins().AddCoin(std::string("18446744073709551616"), false, GetItemSourceType::other, false);
  EXPECT_EQ(UserDataManager::instance().Coins().ToString(), "36893488147419103232");
  EXPECT_TRUE(Coins().IsEnoughToBuy(MontyType::coin, BigDecimal("36893488147419103231.5")));
  EXPECT_FALSE(Coins().IsEnoughToBuy(MontyType::coin, BigDecimal("36893488147419103233")));
  EXPECT_TRUE(Coins().TryUseMoney(MontyType::coin, BigDecimal("18446744073709551617"), UseItemSourceType::other));
  EXPECT_EQ(UserDataManager::instance().Coins().ToString(), "18446744073709551615");
}

TEST_F(CoinManagerTest, AFloatGainIsReportedWithItsSourceAndSaved) {
  SetCoins("100");
  Coins().AddCoin(12.5f, false, GetItemSourceType::offline, false);
  EXPECT_EQ(UserDataManager::instance().Coins().ToString(), "112.5");
  EXPECT_EQ(UserDataManager::instance().CoinsEarned().ToString(), "112.5");
  // The recorded values are the amount, the source and a final number that is 1 for coins here and
  // 2 for stars in the star test below.
  EXPECT_EQ(Tracked(), std::vector<std::string>{"getItem 12.5 13 1"});
  EXPECT_EQ(SavedCoins(), "112.5");
  EXPECT_TRUE(Sounds().empty());
}

// The second argument asks for the sound: it is true here, while the offline gain above passes
// false and stays silent. Source other suppresses just the report; the event and the save still
// happen.
TEST_F(CoinManagerTest, AGainOfSourceOtherIsNotReportedButPlaysItsSound) {
  Coins().AddCoin(999, true, GetItemSourceType::other, false);
  EXPECT_EQ(UserDataManager::instance().Coins().ToString(), "999");
  EXPECT_EQ(counts[EventUtil::onCoinChanged], 1);
  EXPECT_EQ(SavedCoins(), "999");
  EXPECT_TRUE(Tracked().empty());
  EXPECT_EQ(Sounds(), std::vector<std::string>{"Audio/getCoin"});
}

// NaN and infinity have no coin text, so neither call may touch the balance. The two calls
// together log two errors.
TEST_F(CoinManagerTest, AnUnusableFloatAmountIsRefused) {
  Coins().AddCoin(std::nanf(""), false, GetItemSourceType::scene, false);
  EXPECT_FALSE(Coins().TryUseMoney(MontyType::coin, INFINITY, UseItemSourceType::buyEquip));
  EXPECT_EQ(UserDataManager::instance().Coins().ToString(), "0");
  EXPECT_EQ(log.Errors().size(), 2u);
}

// The float nearest to 1e30 is not exactly 10^30, but amounts go through their short decimal text.
// Adding and paying therefore use the same round number, and the balance returns to exactly "0".
TEST_F(CoinManagerTest, FloatAmountsOfAnySizeAddAndPay) {
  const std::string huge = "1" + std::string(30, '0');
  Coins().AddCoin(1e30f, false, GetItemSourceType::tuhao, false);
  EXPECT_EQ(UserDataManager::instance().Coins().ToString(), huge);
  EXPECT_EQ(Tracked(), std::vector<std::string>{"getItem " + huge + " 12 1"});
  EXPECT_FALSE(Coins().IsEnoughToBuy(MontyType::coin, 2e30f));
  EXPECT_TRUE(Coins().TryUseMoney(MontyType::coin, 1e30f, UseItemSourceType::buyRoom));
  EXPECT_EQ(UserDataManager::instance().Coins().ToString(), "0");
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(CoinManagerTest, GemsArePaidByTheirWholeCount) {
  Store().SetGem(3);
  // Clears whatever setting the gem count may have raised, so the check below counts events from
  // the payment alone.
  counts[EventUtil::onCoinChanged] = 0;
  EXPECT_TRUE(Coins().IsEnoughToBuy(MontyType::gem, 3.0f));
  EXPECT_TRUE(Coins().TryUseMoney(MontyType::gem, 2.0f, UseItemSourceType::gift));
  EXPECT_EQ(Store().Gem(), 1);
  EXPECT_GE(counts[EventUtil::onCoinChanged], 1);
  EXPECT_FALSE(Coins().TryUseMoney(MontyType::gem, 2.0f, UseItemSourceType::gift));
  EXPECT_EQ(tips, (std::vector<Tip>{{"1077", kFrontLayer}}));  // a key the text table lacks
  EXPECT_TRUE(Tracked().empty());

  // A price beyond the int range is out of reach, not free.
  EXPECT_FALSE(Coins().TryUseMoney(MontyType::gem, 3e9f, UseItemSourceType::gift));
  EXPECT_EQ(Store().Gem(), 1);

  // The fraction is cut off, not rounded: 2.9 adds 2, so 1 + 2 + 4 = 7. Rounding would give 8.
  Coins().AddGem(2.9f, GetGemSourceType::other);
  Coins().AddGem(4, GetGemSourceType::task);
  EXPECT_EQ(Store().Gem(), 7);
}

TEST_F(CoinManagerTest, CoinsStillMissing) {
  SetCoins("40.5");
  EXPECT_FLOAT_EQ(Coins().NumToEnough(100), 59.5f);
  // 10^60 is beyond the largest float, about 3.4e38, so the difference comes back as an infinity.
  SetCoins("1" + std::string(60, '0'));
  EXPECT_TRUE(std::isinf(Coins().NumToEnough(100)));
}

TEST_F(CoinManagerTest, Equation) { EXPECT_FLOAT_EQ(Coins().Equation(2, 1), 2 * 2.718281828459045f); }

TEST_F(CoinManagerTest, StarsUnlockVisitorKindsAndBeggingSpotsOnce) {
  Store().SetUnlockCustomers(std::vector<std::string>{"1", "2"});
  Coins().AddStar(120, GetItemSourceType::other, false);
  EXPECT_EQ(Store().Star(), 120);
  // The stored kinds keep their place at the front, and the newly reached ones are appended after
  // them.
  EXPECT_EQ(Store().UnlockCustomers(), (std::vector<std::string>{"1", "2", "3", "4", "11", "12", "21", "22"}));
  EXPECT_EQ(Store().BegUnlockNum(), 2);
  EXPECT_TRUE(Store().BegNewPointRed());
  EXPECT_EQ(counts[EventUtil::onFlushBegState], 1);
  EXPECT_TRUE(Tracked().empty());

  // The total is now 125 stars, which reaches nothing new: the list stays at eight kinds and the
  // begging event is not raised again.
  Coins().AddStar(5, GetItemSourceType::dailyTask, false);
  EXPECT_EQ(Store().UnlockCustomers().size(), 8u);
  EXPECT_EQ(counts[EventUtil::onFlushBegState], 1);
  EXPECT_EQ(Tracked(), std::vector<std::string>{"getItem 5 7 2"});
}

// The spots of the table need 50 and 80 stars.
TEST_F(CoinManagerTest, BeggingSpotsOpenExactlyAtTheirStarThreshold) {
  const struct {
    int star;
    int open;
  } cases[] = {{49, 0}, {50, 1}, {79, 1}, {80, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.star);
    // Stars add up, so both values go back to zero for each case. Without that the second case
    // would stand at 49 + 50 = 99 stars and open both spots.
    Store().SetStar(0);
    Store().SetBegUnlockNum(0);
    Coins().AddStar(c.star, GetItemSourceType::other, false);
    EXPECT_EQ(Store().BegUnlockNum(), c.open);
  }
}

// 60 stars reach just the 50-star spot, fewer than the stored 5. The larger count is kept, so
// progress is not taken back, and neither the red mark nor the event is set off.
TEST_F(CoinManagerTest, AStoredSpotCountAboveTheStarsIsLoggedAndKept) {
  Store().SetBegUnlockNum(5);
  Coins().AddStar(60, GetItemSourceType::other, false);
  EXPECT_EQ(Store().BegUnlockNum(), 5);
  EXPECT_FALSE(Store().BegNewPointRed());
  EXPECT_TRUE(log.Contains("error..."));
  EXPECT_EQ(counts[EventUtil::onFlushBegState], 0);
}

}  // namespace
