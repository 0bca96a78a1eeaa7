/*
 * Walks a figure along a list of points through behaviour 0, the only one there is. Execute sets
 * the speed, lifts the stop flag and hands path and callback to the behaviour manager. An animal
 * passes a callback that calls GoGoGo again, which makes its walk a loop.
 */
#include "simulation/figures/move_entity.h"

#include "engine/game_object.h"
#include "engine/params.h"
#include "simulation/figures/way_point_manager.h"

MoveEntityBehaviourMgr::MoveEntityBehaviourMgr(MoveEntity& owner) : owner_(owner), behaviour_justMove_(owner) {
  // Gives Behave something to run even before the first Execute.
  curBehaviour_ = &behaviour_justMove_;
}

void MoveEntityBehaviourMgr::Behave() {
  if (curBehaviour_) curBehaviour_->Behave();
}

IBehaviour* MoveEntityBehaviourMgr::BehaviourdMatchup(int behaveType) {
  return behaveType == 0 ? &behaviour_justMove_ : nullptr;
}

MoveEntity::MoveEntity() { myBehaviourMgr_ = std::make_unique<MoveEntityBehaviourMgr>(*this); }

void MoveEntity::Configure(const engine::Params& params) {
  Entity::Configure(params);
  params.references("comePoints", comePoints);
}

void MoveEntity::Execute(ArriveCallback endCallBack) {
  // Positions are copied when the walk begins; moving a point later changes the next walk, not
  // this one.
  std::vector<engine::Vector3> path;
  for (const auto& point : comePoints)
    if (const WayPointUnit* unit = point.get()) path.push_back(unit->transform().position());
  Execute(std::move(path), std::move(endCallBack));
}

void MoveEntity::Execute(std::vector<engine::Vector3> pathNodes, ArriveCallback endCallBack) {
  Speed = mSpeed;
  IsBehaviourStop = false;
  myBehaviourMgr_->SwitchBehaveWithPathAndCallback(0, std::move(pathNodes), std::move(endCallBack));
}

void Animal::Start() { GoGoGo(); }

void Animal::GoGoGo() {
  // Must come before Execute, which copies mSpeed into Speed. It also replaces any other mSpeed on
  // every lap.
  mSpeed = 0.5f;
  Execute([this] { GoGoGo(); });
}
