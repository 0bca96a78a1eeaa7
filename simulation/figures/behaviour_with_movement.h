#pragma once
// A behaviour that walks its figure along a list of points, node by node in straight
// lines, and once at the last one calls its arrival (ArriveIn, then the callback) on
// every frame for as long as it stays current.
#include <memory>
#include <vector>

#include "engine/math.h"
#include "simulation/figures/behaviour.h"
#include "simulation/figures/movement.h"

class Entity;

class BehaviourWithMovement : public IBehaviour {
 public:
  explicit BehaviourWithMovement(Entity& owner);

  void Behave() override;
  virtual void ArriveIn() {}
  // The animation state while moving.
  virtual void PlayMovingActionType();

  // Starts the path from its first node.
  void SetPathNodes(std::vector<engine::Vector3> pathNodes);
  void SetPathNodes(std::vector<engine::Vector3> pathNodes, ArriveCallback arriveInCallBack);

  bool isArrive() const { return isArrive_; }
  const std::vector<engine::Vector3>& pathNodes() const { return pathNodes_; }

 protected:
  Entity& owner_;
  std::unique_ptr<Movement> movement_;
  std::vector<engine::Vector3> pathNodes_;
  int currentNodeIndex_ = 0;
  engine::Vector3 currentNode_{};
  bool isArrive_ = false;
  ArriveCallback arriveInCallBack_;

 private:
  void NextNode();
  void SetNode(int index);
};

// Walks a monk's or an animal's points.
class JustMove : public BehaviourWithMovement {
 public:
  using BehaviourWithMovement::BehaviourWithMovement;
};

// Walks a visitor along the street, to the door or back out.
class JustMoveCustomer : public BehaviourWithMovement {
 public:
  using BehaviourWithMovement::BehaviourWithMovement;
};
