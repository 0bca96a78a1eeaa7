// Stars and the unlocks their thresholds bring: visitor kinds and begging spots.
#include <algorithm>
#include <string>

#include "frame/currency/coin_manager.h"
#include "frame/currency/coin_text.h"
#include "frame/debug/debuger.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/frame_hooks.h"
#include "frame/save/user_data_manager.h"
#include "platform/analytics/fendrake_helper.h"
#include "tables/beg_template.h"
#include "tables/fluid_template.h"

namespace {

constexpr const char* kStarItemId = "2";
// Begging spots have keys below this; the solo stages above it never count as spots.
constexpr int kFirstSoloStage = 100;

}  // namespace

// The count is read back after the setter, so the thresholds are tested against what the store
// holds. Visitor kinds are unlocked before the two hooks run, which therefore find the new kinds
// already listed.
void CoinManager::AddStar(int num, GetItemSourceType sourceType, bool) {
  UserDataManager& store = UserDataManager::instance();
  store.SetStar(store.Star() + num);
  const int star = store.Star();
  UnlockCustomers(star);
  FrameHooks::CheckPlot();
  FrameHooks::CheckTaskRed();
  if (sourceType != GetItemSourceType::other) {
    FendrakeHelper::Track("getItem", {num, static_cast<int>(sourceType), kStarItemId});
  }
  OpenBegSpots(star);
}

void CoinManager::UnlockCustomers(int star) const {
  // A reference into the store, so push_back changes the player's record directly. Kinds are only
  // added, and the search keeps repeated calls from listing one twice.
  std::vector<std::string>& unlocked = UserDataManager::instance().UnlockCustomers();
  for (const FluidTemplate* kind : FluidTemplate::Dic()) {
    const std::string key(kind->key);
    if (star >= kind->needStar && std::find(unlocked.begin(), unlocked.end(), key) == unlocked.end()) {
      unlocked.push_back(key);
    }
  }
}

// Counts the reachable spots afresh each time and compares the count with the stored one. With
// thresholds 0, 5 and 20, 8 stars open 2 spots; if 1 was stored, the red mark is set, 2 is stored
// and the event goes out. An equal count does nothing.
void CoinManager::OpenBegSpots(int star) const {
  int open = 0;
  for (const BegTemplate* spot : BegTemplate::Dic()) {
    if (AmountToInt(std::string(spot->key)) < kFirstSoloStage && spot->needStar <= star) ++open;
  }
  UserDataManager& store = UserDataManager::instance();
  if (open > store.BegUnlockNum()) {
    store.SetBegNewPointRed(true);
    store.SetBegUnlockNum(open);
    EventMgr::Notify(EventUtil::onFlushBegState);
  } else if (open < store.BegUnlockNum()) {
    Debuger::Log("error...");
  }
}
