// The steps that go to the save store and the managers over it.
#include "frame/currency/coin_manager.h"
#include "frame/debug/debuger.h"
#include "frame/frame_hooks.h"
#include "frame/gate/game_services.h"
#include "frame/offline/offline_catch_up.h"
#include "frame/save/user_data_manager.h"
#include "tables/global_template.h"

namespace {

// A constant of the global table; the set-up's constants are always there.
float GlobalNumber(const char* key) {
  // A missing row is logged and counts as 0, so a grant based on it adds nothing instead of
  // dereferencing null.
  const GlobalTemplate* row = GlobalTemplate::Tem(key);
  if (!row) Debuger::LogError(std::string("the global table has no row ") + key);
  return row ? row->goobal_num : 0;
}

}  // namespace

void GameServices::SetSyncAdParamFinish(bool finished) { UserDataManager::IsSyncAdParamFinish = finished; }

void GameServices::StartSaveStore() { UserDataManager::instance().Start(); }

bool GameServices::IsFirstEnterGame() { return UserDataManager::instance().IsFirstEnterGame(); }

// Currency goes in first, then the first-enter flag is cleared and the marketing count set, and
// the task list is built last, when those values are in place.
void GameServices::GrantFirstRun() {
  CoinManager::instance().AddCoin(GlobalNumber("initiate_coin"), false, GetItemSourceType::other, false);
  // The table holds floating-point numbers and the cast drops the fraction: 2.9 would grant 2
  // stars.
  CoinManager::instance().AddStar(static_cast<int>(GlobalNumber("initiate_diamond")), GetItemSourceType::other, false);
  UserDataManager& store = UserDataManager::instance();
  store.SetIsFirstEnterGame(false);
  store.SetCurMarketingCount(static_cast<int>(GlobalNumber("marketing_allCount")));
  FrameHooks::InitTasks();
}

void GameServices::RefreshDailyInfo() { UserDataManager::instance().RefreshDaliyInfo(); }

// Sets the static flag that IsSaveAllowed reads; GameGate checks it before saving on focus loss
// and on quitting.
void GameServices::AllowSaving() { UserDataManager::IsSaveData = true; }

bool GameServices::IsSaveAllowed() { return UserDataManager::IsSaveData; }

void GameServices::SaveUserData() { UserDataManager::instance().SaveUserData(); }

void GameServices::CatchUpOffline() { OfflineCatchUp::Run(); }
