#pragma once
// A figure that walks a list of scene points on its own (MoveEntity), and the wandering
// animals, which walk theirs at half pace and start over from the first point each time
// they reach the last, for ever.
#include <vector>

#include "engine/handle.h"
#include "simulation/figures/behaviour.h"
#include "simulation/figures/behaviour_with_movement.h"
#include "simulation/figures/entity.h"

class WayPointUnit;
class MoveEntity;

class MoveEntityBehaviourMgr : public EntityBehaviourMgr {
 public:
  explicit MoveEntityBehaviourMgr(MoveEntity& owner);

  void Behave() override;
  // 0: the walk; nothing else.
  IBehaviour* BehaviourdMatchup(int behaveType) override;

 private:
  MoveEntity& owner_;
  JustMove behaviour_justMove_;
};

class MoveEntity : public Entity {
 public:
  MoveEntity();

  // The points to walk, in order; empty entries are passed over.
  std::vector<engine::Handle<WayPointUnit>> comePoints;
  float mSpeed = 1;

  // Walks the positions of comePoints.
  virtual void Execute(ArriveCallback endCallBack);
  virtual void Execute(std::vector<engine::Vector3> pathNodes, ArriveCallback endCallBack);

  void Configure(const engine::Params& params) override;
};

class Animal : public MoveEntity {
 public:
  void GoGoGo();

  void Start() override;
};
