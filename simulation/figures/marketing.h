#pragma once
// The street in front of the temple: passers-by of the unlocked kinds cross it from one
// side to the other, a new one every 1.1 to 1.4 s; while the quick tasks are shown a
// visitor also walks in to the temple by itself every 20 s (5 s while that offer runs);
// and a pointing hand shows the tutorial's player whom to tap.
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {
class GameObject;
}
class Customer;

class Marketing : public engine::Component {
 public:
  // Their children are the possible start and end points on each side.
  engine::Handle<engine::GameObject> LeftTrs;
  engine::Handle<engine::GameObject> RightTrs;
  // The temple door, where invited visitors walk.
  engine::Handle<engine::GameObject> DoorTrs;
  engine::Handle<engine::GameObject> shouzhi;
  // Where a visitor that comes by itself appears, and the point it passes.
  engine::Handle<engine::GameObject> Born1Trs;
  engine::Handle<engine::GameObject> Born2Trs;

  static constexpr float INTERVAL_TIME = 0.5f;
  // The passers-by crossing the street now.
  std::vector<engine::Handle<Customer>> customerList_;
  float curIntervalTime = 0;
  float curAutoIntervalTime = 0;
  // Game times of the last passer-by and of the last visitor that came by itself.
  float curTime = 0;
  float curAutoTime = 0;
  bool isFirstActor = true;
  // The passer-by the hand points at.
  engine::Handle<Customer> shouzhiTarget;

  void Configure(const engine::Params& params) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void CreateActorTheRandom();
  void AutoCreateActor();
  // Takes the figure off the street (its tap bar too) and, when asked, back to the pool.
  void RemoveCustomer(Customer* actor, bool isRecycle);
  void SetEmptyShouzhiTarget();

 private:
  void OnFlushMarketAddPeopleCD();
  void ChooseAutoInterval();
  void ShowHand();
  static engine::Vector3 RandomChildPosition(const engine::GameObject* side);
  engine::Vector3 GetRightPos() const { return RandomChildPosition(RightTrs.get()); }
  engine::Vector3 GetLeftPos() const { return RandomChildPosition(LeftTrs.get()); }

  bool registered_ = false;
};
