/*
 * Drops a coin, takes the tap and puts the coin away. Init starts the fall and clears isTweenEnd,
 * the fall's end sets it, and OnClick ignores taps until then. OnClick passes on the area rather
 * than hiding the coin; the rise and the switching off are ShowTween's.
 */
#include "simulation/figures/money_script.h"

#include "engine/game_object.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/timing/timer.h"
#include "frame/tween/anim_system.h"
#include "simulation/map/global_manager.h"

namespace {

const engine::Vector3 kFallFrom{0, 2, 0};
const engine::Vector3 kCurveHeight{0, 1, 0};
const engine::Vector3 kCurveSwing{2, 0, 0};
const engine::Vector3 kRise{0, 0.1f, 0};

}  // namespace

// The current position is taken as the landing place, so the coin must be placed before this call.
void MoneyScript::Init(const BigDecimal& gain, int areaId) {
  gain_ = gain;
  MyAreaId = areaId;
  isTweenEnd = false;
  const engine::Vector3 p = transform().position();
  // A coin landing at (3, 1, 0) starts at (3, 3, 0) with control points (5, 2, 0) and (1, 2, 0),
  // so it swings to one side and then the other.
  AnimSystem::BezierMove(&gameObject(), p + kFallFrom, p, {p + kCurveHeight + kCurveSwing, p + kCurveHeight - kCurveSwing},
                         kFallSeconds, InterpType::Default, false, PathType::Bezier3,
                         [self = handle<MoneyScript>()](const AnimParameter&) {
                           if (MoneyScript* coin = self.get()) coin->isTweenEnd = true;
                         });
}

void MoneyScript::OnClick() {
  if (!isTweenEnd) return;
  GlobalManager::instance().PickupMoney(MyAreaId, &transform(), true);
  EventMgr::Notify(EventUtil::onNotifyGuideEnd);
}

void MoneyScript::ShowTween() {
  // A fall still running would pull against the rise.
  AnimSystem::StopAnim(&gameObject(), false);
  AnimSystem::Move(&gameObject(), std::nullopt, transform().position() + kRise, 0, kRiseSeconds);
  Timer::DelayCallBack(kRiseSeconds, [self = handle<MoneyScript>()](const TimerArgs&) {
    if (MoneyScript* coin = self.get()) coin->gameObject().SetActive(false);
  });
}
