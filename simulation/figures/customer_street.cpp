// A passer-by on the street: the tap that invites it, and the first meeting with its kind.
#include <algorithm>

#include "engine/game_object.h"
#include "frame/common/common.h"
#include "frame/debug/debuger.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/save/user_data_manager.h"
#include "frame/timing/timer.h"
#include "frame/tween/anim_system.h"
#include "simulation/activities/tasks/task_manager.h"
#include "simulation/figures/customer.h"
#include "simulation/figures/marketing.h"
#include "simulation/game_ui.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"

namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.25f;
// Just over two lengths of kPulseSeconds: 0.25 + 0.25 = 0.5.
constexpr float kInvitedPause = 0.51f;

Marketing* Street() {
  ::GameMap* map = GlobalManager::instance().GameMap();
  return map ? map->MyMarketing.get() : nullptr;
}

}  // namespace

// Each accepted tap lowers curHp_, and the one that brings it to 0 invites the visitor. With hp_ 3
// the count goes 2, 1, 0, and the marketing count is charged once, on the third tap.
void Customer::Onclick() {
  Common::PlaySoundEffect("Common:button");
  if (mIsClicked) {
    Debuger::Log("无效");
    return;
  }
  UserDataManager& save = UserDataManager::instance();
  UserDataManager::IsShowMarketGuide = false;
  // Checked before curHp_ is lowered, so a tap without marketing count left makes no progress.
  if (save.CurMarketingCount() <= 0) {
    GameUi::Current().ToastKey("5059");
    EventMgr::Notify(EventUtil::onShowOutGuide);
    return;
  }
  --curHp_;
  if (curHp_ <= 0) {
    save.SetCurMarketingCount(save.CurMarketingCount() - 1);
    EventMgr::Notify(EventUtil::ChangeCurMarketingCount);
    // Set at once, so taps during the pause and the walk to the door are ignored.
    mIsClicked = true;
    save.SetCurCustomerNum(save.CurCustomerNum() + 1);
    EventMgr::Notify(EventUtil::onClickCustomInMarket, &gameObject());
    IsBehaviourStop = true;
    AnimSystem::Scale(&gameObject(), std::nullopt, engine::Vector3::One() * kPulseScale, kPulseSeconds,
                      InterpType::Default, false, RepeatType::PingPang, -1);
    // The callbacks hold a handle instead of a pointer, because the figure may be gone when they
    // run.
    Timer::DelayCallBack(kInvitedPause, [self = handle<Customer>()](const TimerArgs&) {
      Customer* visitor = self.get();
      if (!visitor) return;
      AnimSystem::StopAnim(&visitor->gameObject(), false);
      // The pulse can be stopped at any size, so the scale is put back by hand.
      visitor->transform().setLocalScale(engine::Vector3::One());
      visitor->SayLine(Line::Enter);
      Marketing* street = Street();
      const engine::GameObject* door = street ? street->DoorTrs.get() : nullptr;
      if (!door) {
        Debuger::LogError("the street has no temple door");
        return;
      }
      visitor->GOGOGO({door->transform().position()}, visitor->GuideSpeed(), [self] {
        Customer* arrived = self.get();
        if (!arrived) return;
        if (Marketing* road = Street()) road->RemoveCustomer(arrived, false);
        // ArriveToRoom gives the same walking behaviour a new path, which ends the repeated
        // arrival calls.
        arrived->ArriveToRoom(1);
      });
    });
    if (Marketing* street = Street()) street->SetEmptyShouzhiTarget();
    if (!save.IsOkGuideStep2() && save.IsOpenGuide()) EventMgr::Notify(EventUtil::onGuideTriggered, 2);
    NewCustomerCheck(Id);
  }
  if (hp_ > 1) {
    engine::Transform* anchor = HudAnchor();
    // The first tap shows the bar and later ones refresh it: with hp_ 3 the first leaves curHp_ 2,
    // and 2 + 1 equals hp_. A one-tap visitor has no bar.
    EventMgr::Notify(hp_ == curHp_ + 1 ? EventUtil::onShowHudHP : EventUtil::onFlushHudHP, anchor, curHp_, hp_);
  }
}

void Customer::NewCustomerCheck(const std::string& targetID) {
  UserDataManager& save = UserDataManager::instance();
  // A save without a list starts with kinds 1 and 2 as already met, so they go straight to the
  // task count.
  if (!save.NewCustomerCache()) save.SetNewCustomerCache(std::vector<std::string>{"1", "2"});
  std::vector<std::string>& met = *save.NewCustomerCache();
  if (std::find(met.begin(), met.end(), targetID) != met.end()) {
    TaskManager::instance().AddCustomerClickCount(targetID);
    return;
  }
  GameUi& ui = GameUi::Current();
  // With the popup already open the kind is not recorded, so its introduction waits for a later
  // invitation.
  if (ui.IsOpen(Screen::CustomerNew)) return;
  met.push_back(targetID);
  ui.Open(to_open::CustomerNew{targetID});
}
