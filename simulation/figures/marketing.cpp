/*
 * Peoples the street from two independent clocks checked in Update. One sends a passer-by across
 * and returns it to the pool on arrival; the other sends a visitor past Born2Trs to the door,
 * where ArriveToRoom takes over. A passer-by also becomes the hand's target when there is none.
 * Callbacks carry handles instead of pointers, because a figure or the street itself may be gone
 * by the time they run.
 */
#include "simulation/figures/marketing.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/params.h"
#include "engine/time.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/save/user_data_manager.h"
#include "frame/timing/timer.h"
#include "simulation/figures/customer.h"
#include "simulation/figures/object_pool.h"
#include "simulation/game_ui.h"
#include "simulation/map/entrance.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"
#include "simulation/map/map_random.h"
#include "tables/global_template.h"

namespace {

constexpr float kHandTargetSeconds = 20;
constexpr const char* kHandTimer = "shouzhi";
const engine::Vector3 kHandAbove{0, 1, 0};

// A missing row counts as 0, which as an interval would let a visitor come on nearly every frame.
float Global(const char* name) {
  const GlobalTemplate* row = GlobalTemplate::Tem(name);
  return row ? row->goobal_num : 0;
}

Entrance* TheEntrance() {
  ::GameMap* map = GlobalManager::instance().GameMap();
  return map ? map->MyEntrance.get() : nullptr;
}

}  // namespace

void Marketing::Configure(const engine::Params& params) {
  params.reference("LeftTrs", LeftTrs);
  params.reference("RightTrs", RightTrs);
  params.reference("DoorTrs", DoorTrs);
  params.reference("shouzhi", shouzhi);
  params.reference("Born1Trs", Born1Trs);
  params.reference("Born2Trs", Born2Trs);
}

void Marketing::Start() {
  ChooseAutoInterval();
  EventMgr::Register(EventUtil::onFlushMarketAddPeopleCD, this, &Marketing::OnFlushMarketAddPeopleCD);
  // Lets OnDestroy unregister only what Start really registered.
  registered_ = true;
}

void Marketing::OnDestroy() {
  if (registered_) EventMgr::Unregister(EventUtil::onFlushMarketAddPeopleCD, this, &Marketing::OnFlushMarketAddPeopleCD);
}

// The interval is read at the start and on the flush event only, so a change of IsAddPeopleBuff
// takes effect when that event is sent.
void Marketing::ChooseAutoInterval() {
  curAutoIntervalTime = Global(UserDataManager::IsAddPeopleBuff ? "addCustomerCdAD" : "addCustomCD1");
}

void Marketing::OnFlushMarketAddPeopleCD() {
  // The wait starts over, so the next visitor comes one full new interval after the event.
  curAutoTime = engine::Time::time();
  ChooseAutoInterval();
}

void Marketing::Update() {
  // Passers-by are of the record's kinds: none come before the record is loaded.
  if (!UserDataManager::instance().HasRecord()) return;
  const GameUi& ui = GameUi::Current();
  // Game time may run on behind a loading screen, but each clock is set to now when it fires, so
  // at most one figure per clock is due afterwards, not a backlog.
  if (ui.IsOpen(Screen::Loading) || ui.IsOpen(Screen::LoadingBefore)) return;
  const float now = engine::Time::time();
  if (now - curTime > curIntervalTime) {
    curTime = now;
    CreateActorTheRandom();
  }
  if (now - curAutoTime > curAutoIntervalTime) {
    curAutoTime = now;
    AutoCreateActor();
  }
  ShowHand();
}

// The hand shows while there is a target and either guide step 2 is still open or
// IsShowMarketGuide is set. Its position is written every frame, so it follows the walking figure.
void Marketing::ShowHand() {
  engine::GameObject* hand = shouzhi.get();
  if (!hand) return;
  UserDataManager& save = UserDataManager::instance();
  const Customer* target = shouzhiTarget.get();
  if ((save.IsOkGuideStep2() && !UserDataManager::IsShowMarketGuide) || !target) {
    hand->SetActive(false);
    return;
  }
  hand->SetActive(true);
  hand->transform().setPosition(target->transform().position() + kHandAbove);
}

engine::Vector3 Marketing::RandomChildPosition(const engine::GameObject* side) {
  // A side that is not set or has no children gives the origin.
  if (!side || side->children().empty()) return {};
  const int pick = MapRandom::DrawInt(0, side->childCount());
  return side->GetChild(pick)->transform().position();
}

void Marketing::CreateActorTheRandom() {
  // With INTERVAL_TIME at 0.5 this draws between 1.1 and 1.4 seconds. It is drawn before the
  // figure is made, so a failed creation still waits its turn instead of retrying on the next
  // frame.
  curIntervalTime = MapRandom::DrawReal(INTERVAL_TIME + 0.6f, INTERVAL_TIME + 0.9f);
  const std::string kind = GlobalManager::instance().GetRandomCustomeId();
  // The first passer-by always walks from right to left, and no direction is drawn for it.
  const bool rightToLeft = isFirstActor || MapRandom::DrawInt(0, 2) == 0;
  isFirstActor = false;
  const engine::Vector3 from = rightToLeft ? GetRightPos() : GetLeftPos();
  const engine::Vector3 to = rightToLeft ? GetLeftPos() : GetRightPos();
  Entrance* entrance = TheEntrance();
  Customer* actor = entrance ? entrance->CreateCustomer(kind, from, 1, false) : nullptr;
  if (!actor) return;
  if (!shouzhiTarget) {
    shouzhiTarget = actor->handle<Customer>();
    // A timer left from an earlier target would otherwise clear the new one before its 20 seconds
    // are up.
    Timer::DestroyTimer(kHandTimer, false);
    Timer::AddTimer(kHandTargetSeconds, false, 0, kHandTimer, [self = handle<Marketing>()](const TimerArgs&) {
      if (Marketing* street = self.get()) street->SetEmptyShouzhiTarget();
    });
  }
  actor->GOGOGO({to}, 1, [self = handle<Marketing>(), walker = actor->handle<Customer>()] {
    Marketing* street = self.get();
    if (street && walker) street->RemoveCustomer(walker.get(), true);
  });
  customerList_.push_back(actor->handle<Customer>());
}

// These visitors do not enter customerList_, and their callback holds only the visitor, so the
// walk's end does not depend on this street.
void Marketing::AutoCreateActor() {
  if (!UserDataManager::instance().IsShowFastTask()) return;
  const std::string kind = GlobalManager::instance().GetRandomCustomeId();
  Entrance* entrance = TheEntrance();
  const engine::GameObject* born = Born1Trs.get();
  const engine::GameObject* pass = Born2Trs.get();
  const engine::GameObject* door = DoorTrs.get();
  // Checked before the figure is made, so that none is created without a way to walk.
  if (!entrance || !born || !pass || !door) return;
  Customer* actor = entrance->CreateCustomer(kind, born->transform().position(), 1, true);
  if (!actor) return;
  actor->GOGOGO({pass->transform().position(), door->transform().position()}, 1,
                [walker = actor->handle<Customer>()] {
                  if (Customer* visitor = walker.get()) visitor->ArriveToRoom(2);
                });
}

void Marketing::RemoveCustomer(Customer* actor, bool isRecycle) {
  if (!actor) return;
  // The same pass drops entries whose figure no longer exists.
  std::erase_if(customerList_, [actor](const engine::Handle<Customer>& h) { return !h || h.get() == actor; });
  // The anchor is fetched and the HUD told before the figure goes back to the pool, which switches
  // it off.
  engine::Transform* anchor = actor->HudAnchor();
  EventMgr::Notify(EventUtil::onFlushHudHP, anchor, 0, 2);
  if (isRecycle) ObjectPool::GetInstance().RecycleObj(&actor->gameObject());
}

void Marketing::SetEmptyShouzhiTarget() { shouzhiTarget = {}; }
