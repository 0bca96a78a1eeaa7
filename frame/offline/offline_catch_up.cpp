/*
 * Brings the save record forward by the time spent away. Run measures the absence, leaves early if
 * there is nothing to apply, then passes the same length to one helper per kind of record and
 * saves at the end. The helpers change the store in place and send events for the changes they
 * announce. A countdown at or below zero counts as not running and is skipped, so an idle record
 * is never finished by an absence.
 */
#include "frame/offline/offline_catch_up.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <string>

#include "engine/clock.h"
#include "frame/debug/debuger.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/frame_hooks.h"
#include "frame/save/user_data_manager.h"
#include "platform/analytics/fendrake_helper.h"
#include "tables/global_template.h"

namespace {

// A farm field or workbench that ends away is left here, a duty post or eating desk at
// kParkedPost, so that the map's next pass runs its end.
constexpr float kParkedField = 0.01f;
constexpr float kParkedPost = 0.1f;
// Absences up to this many seconds earn no reward.
constexpr int kRewardAfterSeconds = 120;

// A missing row is logged and read as 0, which the callers turn into no reward or no invitations.
float GlobalNumber(const char* key) {
  const GlobalTemplate* row = GlobalTemplate::Tem(key);
  if (row == nullptr) Debuger::LogError(std::string("the global table has no row ") + key);
  return row ? row->goobal_num : 0;
}

// Only differences between two results are used, so the day that DaysFromCivil counts from cancels
// out.
long long MillisecondsOf(const DateTime& t) {
  const long long days = engine::DaysFromCivil(t.year, t.month, t.day);
  return ((days * 24 + t.hour) * 60 + t.minute) * 60'000LL + t.second * 1000LL + t.millisecond;
}

// Lowers a countdown that is running; true when it has run out.
bool Lower(float& countdown, float seconds) {
  countdown -= seconds;
  return countdown <= 0;
}

void CatchUpMonks(UserDataManager& store, float away) {
  for (MonkData& monk : store.MonkDatas()) {
    // A monk that woke in an earlier catch-up may hold a value below zero; this test keeps it from
    // being woken twice.
    if (monk.sleepCountdown <= 0) continue;
    if (Lower(monk.sleepCountdown, away)) {
      monk.state = 0;
      EventMgr::Notify(EventUtil::onFlushRoomHud);
    }
  }
}

void CatchUpBegging(UserDataManager& store, float away) {
  for (BegData& slot : store.BegData()) {
    if (slot.CountDown <= 0) continue;
    const bool ended = Lower(slot.CountDown, away);
    // Sent for each running slot, ended or not, since its remaining time changed; the tracking
    // call below is for ended ones only.
    EventMgr::Notify(EventUtil::onFlushBegState);
    if (ended) FendrakeHelper::Track("beg", {5, slot.Id});
  }
}

template <class Countdowns>
void CatchUpParked(Countdowns& records, float away, int event) {
  for (auto& record : records) {
    if (record.curCountdown <= 0) continue;
    const bool ended = Lower(record.curCountdown, away);
    EventMgr::Notify(event);
    // With 30 s left and 45 s away the countdown reaches -15 and is put back to 0.01, so it still
    // counts as running.
    if (ended) record.curCountdown = kParkedField;
  }
}

void CatchUpDuties(UserDataManager& store, float away) {
  for (DutyData* post : {&store.Tower1Data(), &store.Tower2Data(), &store.Temple1Data()}) {
    // The first test must stay in front: Lower subtracts as soon as it is called, and an idle post
    // would be parked as if it had just ended.
    if (post->CountDown > 0 && Lower(post->CountDown, away)) post->CountDown = kParkedPost;
  }
}

void OfferReward(UserDataManager& store, int away) {
  const float counted = std::min(GlobalNumber("offlineMaxSec"), static_cast<float>(away));
  const float rate = GlobalNumber("offlineXishu") * static_cast<float>(store.Star());
  // The time is capped, then multiplied by coefficient and stars, and the fraction is dropped: 600
  // s away, a cap of 500, a coefficient of 0.5 and 10 stars give 2500. The popup still receives
  // the uncapped time.
  store.SetOfflineMoney(std::trunc(counted * rate));
  FrameHooks::OpenOfflinePopup(store.OfflineMoney(), away);
}

// Hands the absence out over the cooking queue in order: a dish starts only once the
// ones before it are done. A dish done while away marks the kitchen once, as one done in
// play does.
void CatchUpKitchen(UserDataManager& store, float away) {
  // Time not yet used up by earlier dishes. With 60 s away, dishes of 30 s and 50 s end as one
  // done and one with 20 s left; later dishes then lose nothing.
  float budget = away;
  bool done = false;
  for (MakeFoodData& job : store.FoodList()) {
    if (job.curCountdown <= 0) continue;
    if (job.curCountdown <= budget) {
      budget -= job.curCountdown;
      job.curCountdown = 0;
      job.isWait = false;
      done = true;
    } else {
      job.curCountdown -= budget;
      budget = 0;
    }
  }
  if (done) EventMgr::Notify(EventUtil::onFlushRoomHud);
  // Desks run side by side, so each is lowered by the whole absence and not by what the queue left
  // over.
  for (DeskData& desk : store.KitchenDeskDatas()) {
    if (desk.curCountdown > 0 && Lower(desk.curCountdown, away)) desk.curCountdown = kParkedPost;
  }
}

void CatchUpInvitations(UserDataManager& store, int away) {
  const float allCount = GlobalNumber("marketing_allCount");
  // Returning here also leaves a count that is already above the cap as it is.
  if (allCount <= static_cast<float>(store.CurMarketingCount())) return;
  const float cd = GlobalNumber("marketing_cd");
  // Whole invitations only: 250 s at 60 s each earn 4, and the remaining 10 s are dropped. The
  // test on cd avoids dividing by zero when the row is missing.
  const int earned = cd > 0 ? static_cast<int>(static_cast<float>(away) / cd) : 0;
  store.SetCurMarketingCount(store.CurMarketingCount() + earned);
  if (static_cast<float>(store.CurMarketingCount()) > allCount) store.SetCurMarketingCount(static_cast<int>(allCount));
}

void CatchUpRescue(UserDataManager& store, float away) {
  float& rescue = store.Room12_saveCD();
  if (rescue > 0 && Lower(rescue, away)) {
    // Settled at exactly 0 instead of parked, because the event that shows the button is sent
    // right here.
    rescue = 0;
    EventMgr::Notify(EventUtil::onShowRoom12SaveBtn);
  }
}

}  // namespace

long long OfflineCatchUp::SecondsAway() {
  const long long milliseconds =
      MillisecondsOf(engine::WallClock::LocalNow()) - MillisecondsOf(UserDataManager::instance().LastLeaveDate());
  // A clock set back by less than a second gives 0, which Run does not treat as set back.
  return milliseconds / 1000;  // toward zero
}

void OfflineCatchUp::Run() {
  UserDataManager& store = UserDataManager::instance();
  if (store.LastLeaveDate() == DateTime{}) return;  // never saved
  const long long seconds = SecondsAway();
  // Limited before narrowing, so a very long absence becomes the largest int instead of wrapping
  // to a wrong one.
  const int away = static_cast<int>(std::min<long long>(seconds, std::numeric_limits<int>::max()));
  Debuger::Log("Offline!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!   " + std::to_string(seconds));
  if (seconds < 0) {
    Debuger::LogWarning("the clock was set back since the last save; nothing is caught up");
    return;
  }
  const float awayFloat = static_cast<float>(away);
  CatchUpMonks(store, awayFloat);
  CatchUpBegging(store, awayFloat);
  CatchUpParked(store.FarmFieldDatas(), awayFloat, EventUtil::onFlushFarmState);
  CatchUpParked(store.WorkbenchDatas(), awayFloat, EventUtil::onFlushWorkbenchState);
  CatchUpDuties(store, awayFloat);
  // Strictly more than the limit: 120 s earn nothing, 121 s do.
  if (away > kRewardAfterSeconds && store.IsShowFastTask()) OfferReward(store, away);
  CatchUpKitchen(store, awayFloat);
  CatchUpInvitations(store, away);
  CatchUpRescue(store, awayFloat);
  store.SaveUserData();
}
