#pragma once
// What a figure does each frame: one behaviour is current at a time and its Behave runs
// once per frame while the figure moves on its own. A manager owns a figure's behaviours
// and picks the current one by a number.
#include <functional>
#include <vector>

#include "engine/math.h"

class IBehaviour {
 public:
  virtual ~IBehaviour() = default;
  virtual void Behave() = 0;
};

using ArriveCallback = std::function<void()>;

class EntityBehaviourMgr {
 public:
  virtual ~EntityBehaviourMgr() = default;

  IBehaviour* curBehaviour_ = nullptr;

  virtual void Behave() {}
  // The behaviour that a number stands for; none for a number the manager does not know.
  virtual IBehaviour* BehaviourdMatchup(int /*behaveType*/) { return nullptr; }

  // Makes the numbered behaviour current with a new path, keeping its arrival call; a
  // number that selects no walking behaviour leaves the current one as it is.
  void SwitchBehaveWithPath(int behaveType, std::vector<engine::Vector3> pathNodes);
  // The same, also replacing the call made on arrival.
  void SwitchBehaveWithPathAndCallback(int behaveType, std::vector<engine::Vector3> pathNodes,
                                       ArriveCallback endCallBack);
};
