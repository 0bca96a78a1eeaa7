#include "frame/currency/coin_manager.h"

#include <fmt/format.h>
#include <string>

#include "frame/common/game_common.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/numbers/big_decimal.h"
#include "frame/save/user_data_manager.h"
#include "simulation/tasks/task_manager.h"

std::string FloatCoinText(float coin) {
  return GameCommon::ScientificNotationChangeToD(fmt::format("{:.7G}", static_cast<double>(coin)));
}

void CoinManager::AddCoin(float coin, bool, GetItemSourceType, bool) {
  const BigDecimal amount(FloatCoinText(coin));
  UserDataManager::TotalCoin = UserDataManager::TotalCoin + amount;
  UserDataManager::TotalCoin_Accumulated = UserDataManager::TotalCoin_Accumulated + amount;
  EventMgr::Notify(EventUtil::onCoinChanged);
  TaskManager::instance().CheckRed();
  UserDataManager::instance().SaveUserData();
}

void CoinManager::AddStar(int num, GetItemSourceType, bool) {
  UserDataManager& store = UserDataManager::instance();
  store.SetStar(store.Star() + num);
  TaskManager::instance().CheckRed();
}
