/*
 * Sets a visitor up for the street and gives it its walks, its lines and its poses. Init prepares
 * the figure each time it is handed out, and GOGOGO then starts a walk through JustMove, which
 * passes path and callback to the behaviour manager. The dormitory poses use the same figure but
 * set its state directly, without a behaviour.
 */
#include "simulation/figures/customer.h"

#include "engine/game_object.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/localization/localization.h"
#include "simulation/figures/customer_behaviour_mgr.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"
#include "tables/fluid_template.h"

void Customer::Init(const std::string& id, float speed, bool isAutoEnter) {
  Id = id;
  Speed = speed;
  const FluidTemplate* kind = FluidTemplate::Tem(id);
  // A kind that is not in the table still needs one tap.
  hp_ = curHp_ = kind ? kind->tapNum : 1;
  // Made once and kept when the same figure is initialised again.
  if (!myBehaviourMgr_) myBehaviourMgr_ = std::make_unique<CustomerBehaviourMgr>(*this);
  ::GameMap* map = GlobalManager::instance().GameMap();
  Entrance = map ? map->MyEntrance : engine::Handle<::Entrance>{};
  ResetData();
  // Has to follow ResetData, which clears the flag.
  mIsClicked = isAutoEnter;
}

void Customer::ResetData() {
  mIsClicked = false;
  MyPointIndex = -1;
}

CustomerBehaviourMgr* Customer::Behaviours() const {
  return static_cast<CustomerBehaviourMgr*>(myBehaviourMgr_.get());
}

void Customer::SetAnimatorCtrIfPlay() {
  switch (RoomId) {
    case 1:
    case 5:
    case 9:
    case 11: PlayLooping("actor_salute1", "actor_salute1_b"); break;
    case 2:
    case 3: PlayLooping("actor_sleep", "actor_sleep_b"); break;
    case 13: PlayLooping("actor_salute1", "actor_write_b"); break;
    // In the other rooms the figure keeps the animation it already has.
    default: break;
  }
}

void Customer::GOGOGO(std::vector<engine::Vector3> pathNodes, float speed, ArriveCallback endCallBack) {
  Speed = speed;
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  JustMove(std::move(pathNodes), std::move(endCallBack));
}

void Customer::JustMove(std::vector<engine::Vector3> pathNodes, ArriveCallback endCallBack) {
  IsBehaviourStop = false;
  // Number 2 is the manager's walking behaviour. It repeats the callback each frame after arrival,
  // so a callback has to start another walk, switch the behaviour or stop it.
  if (myBehaviourMgr_) myBehaviourMgr_->SwitchBehaveWithPathAndCallback(2, std::move(pathNodes), std::move(endCallBack));
}

void Customer::SayLine(Line line) {
  const FluidTemplate* kind = FluidTemplate::Tem(Id);
  if (!kind) return;
  const std::string_view key = line == Line::Enter ? kind->talkEnter : line == Line::Complete ? kind->talkComplete : kind->talkLeave;
  engine::Transform* anchor = HudAnchor();
  EventMgr::Notify(EventUtil::onShowHudDialogue, anchor, Localization::Get(key), 3.0f);
}

void Customer::WhenIamInRoom4_state0(bool isReversal) {
  gameObject().SetActive(true);
  SetAnimatorController(AnimatorControllerType::Sit);
  ChangeVertical(isReversal);
  if (isReversal) transform().setLocalEulerAngles({0, 180, 0});
}

void Customer::WhenIamInRoom4_state1() { gameObject().SetActive(false); }

void Customer::WhenIamInRoom4_state2(bool isReversal) {
  gameObject().SetActive(true);
  SetAnimatorController(AnimatorControllerType::sleep);
  ChangeVertical(!isReversal);
  // A turn of -300 degrees about z is the same as one of 60.
  if (isReversal) transform().setLocalEulerAngles({0, 0, -300});
}

void Customer::WhenIamInRoom12_state2(bool isReversal) {
  gameObject().SetActive(true);
  SetAnimatorController(AnimatorControllerType::sleep);
  ChangeVertical(!isReversal);
}
