#pragma once
// The currencies, first version: the coin and star grants of the first run. Paying,
// the income sums, the unlocks that stars bring, the coin sound and the analytics
// reports come with the currency manager itself.
#include <string>

#include "frame/singletons/base_singleton.h"

enum class GetItemSourceType {
  other = 0, farm = 1, beg = 2, duty = 3, plot = 4, scene = 5, achievement = 6, dailyTask = 7, mainLine = 8,
  minsGetMoney = 9, buyEquip = 10, buyRoom = 11, tuhao = 12, offline = 13, kitchen = 14, studio = 15,
  customerTask = 16, customerLevelUpReward = 17
};

class CoinManager : public BaseSingleton<CoinManager> {
 public:
  // Adds to the coins held and to the lifetime total, announces it, rechecks the task
  // red dot and saves.
  void AddCoin(float coin, bool isPlaySound, GetItemSourceType sourceType, bool isShowTip);
  // Adds to the stars (whose setter saves) and rechecks the task red dot.
  void AddStar(int num, GetItemSourceType sourceType, bool isShowTip);
};

// A float amount as a coin text: plain digits of its value to 7 significant digits.
std::string FloatCoinText(float coin);
