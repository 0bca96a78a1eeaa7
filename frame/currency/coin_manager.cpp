/*
 * Adds, checks and spends the coins and gems kept in the user data store. The int, string and
 * float overloads convert their amount and pass it to the BigDecimal overload, where the coin
 * change or payment takes place. Floats go through text on the way, and one without a usable text
 * form is logged and refused. A payment first asks IsEnoughToBuy, then writes the new balance,
 * announces it and saves.
 */
#include "frame/currency/coin_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "frame/common/common.h"
#include "frame/currency/coin_text.h"
#include "frame/debug/debuger.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/frame_hooks.h"
#include "frame/save/user_data_manager.h"
#include "platform/analytics/fendrake_helper.h"
#include "platform/platform_hooks.h"

namespace {

constexpr const char* kCoinItemId = "1";
// The interface layer of loading screens and urgent toasts.
constexpr int kFrontLayer = 6;

void LogUnusableAmount(float amount) {
  Debuger::LogError("a coin amount must be a finite number, not " + std::to_string(amount));
}

}  // namespace

void CoinManager::AddCoin(const BigDecimal& coin, bool isPlaySound, GetItemSourceType sourceType, bool) {
  UserDataManager& store = UserDataManager::instance();
  // Both totals are written before the event goes out, so listeners read the new values, and the
  // save comes last to include whatever the steps before it changed in the store.
  store.SetCoins(store.Coins() + coin);
  store.SetCoinsEarned(store.CoinsEarned() + coin);
  EventMgr::Notify(EventUtil::onCoinChanged);
  if (isPlaySound) Common::PlaySoundEffect("Common:sound_golden");
  if (sourceType != GetItemSourceType::other) {
    FendrakeHelper::Track("getItem", {coin.ToString(), static_cast<int>(sourceType), kCoinItemId});
  }
  FrameHooks::CheckTaskRed();
  store.SaveUserData();
}

void CoinManager::AddCoin(int coin, bool isPlaySound, GetItemSourceType sourceType, bool isShowTip) {
  AddCoin(BigDecimal(std::to_string(coin)), isPlaySound, sourceType, isShowTip);
}

void CoinManager::AddCoin(const std::string& coin, bool isPlaySound, GetItemSourceType sourceType, bool isShowTip) {
  AddCoin(BigDecimal(coin), isPlaySound, sourceType, isShowTip);
}

void CoinManager::AddCoin(float coin, bool isPlaySound, GetItemSourceType sourceType, bool isShowTip) {
  const std::optional<std::string> text = FloatCoinText(coin);
  if (!text) return LogUnusableAmount(coin);
  AddCoin(BigDecimal(*text), isPlaySound, sourceType, isShowTip);
}

bool CoinManager::IsEnoughToBuy(MontyType moneyType, const BigDecimal& money) const {
  switch (moneyType) {
    // The price goes through the same AmountToInt here and in TryUseMoney, so the number tested is
    // the number taken.
    case MontyType::gem: return UserDataManager::instance().Gem() >= AmountToInt(money.ToString());
    // Holding exactly the price is enough: 100 coins pay for a price of 100.
    case MontyType::coin: return !(UserDataManager::instance().Coins() < money);
  }
  return false;
}

bool CoinManager::IsEnoughToBuy(MontyType moneyType, float money) const {
  const std::optional<std::string> text = FloatCoinText(money);
  if (!text) {
    LogUnusableAmount(money);
    return false;
  }
  return IsEnoughToBuy(moneyType, BigDecimal(*text));
}

bool CoinManager::TryUseMoney(MontyType moneyType, const BigDecimal& money, UseItemSourceType sourceType) {
  // Other kinds leave before the toast and the payment, so the else branch below deals with gems
  // alone.
  const bool known = moneyType == MontyType::coin || moneyType == MontyType::gem;
  if (!known) return false;
  if (!IsEnoughToBuy(moneyType, money)) {
    ShowNotEnoughTip(moneyType == MontyType::coin ? "5084" : "1077");
    return false;
  }
  UserDataManager& store = UserDataManager::instance();
  if (moneyType == MontyType::coin) {
    store.SetCoins(store.Coins() - money);
    if (sourceType != UseItemSourceType::other) {
      FendrakeHelper::Track("useItem", {money.ToString(), static_cast<int>(sourceType), kCoinItemId});
    }
  } else {
    store.SetGem(store.Gem() - AmountToInt(money.ToString()));
  }
  EventMgr::Notify(EventUtil::onCoinChanged);
  store.SaveUserData();
  return true;
}

bool CoinManager::TryUseMoney(MontyType moneyType, float money, UseItemSourceType sourceType) {
  const std::optional<std::string> text = FloatCoinText(money);
  // The caller gets false as for a price that is too high, but no toast is shown.
  if (!text) {
    LogUnusableAmount(money);
    return false;
  }
  return TryUseMoney(moneyType, BigDecimal(*text), sourceType);
}

// Not cut off at zero: needing 50 while holding 80 gives -30. The result is a float, so very large
// totals are only approximate.
float CoinManager::NumToEnough(float need) const {
  return need - CoinTextToFloat(UserDataManager::instance().Coins().ToString());
}

void CoinManager::ShowNotEnoughTip(const char* textKey) const {
  PlatformHooks::ShowTip(textKey, kFrontLayer);
}

void CoinManager::AddGem(int num, GetGemSourceType) {
  UserDataManager& store = UserDataManager::instance();
  store.SetGem(store.Gem() + num);
}

void CoinManager::AddGem(float num, GetGemSourceType sourceType) {
  // Converting an infinite, undefined or out-of-range float to int is undefined behaviour, so such
  // values must be stopped or clamped before the cast.
  if (!std::isfinite(num)) return LogUnusableAmount(num);
  // Clamped as double because float cannot hold the largest int exactly and would round it up to
  // 2147483648. An amount of 3e9 becomes 2147483647, and 2.9 becomes 2.
  const double whole = std::clamp(static_cast<double>(num), static_cast<double>(std::numeric_limits<int>::min()),
                                  static_cast<double>(std::numeric_limits<int>::max()));
  AddGem(static_cast<int>(whole), sourceType);
}

float CoinManager::Equation(float x, float y) const {
  // Computed in double and narrowed before the product: x = 10 and y = 1 give about 27.18, and y =
  // 0 returns x.
  return x * static_cast<float>(std::pow(2.718281828459045, static_cast<double>(y)));
}
