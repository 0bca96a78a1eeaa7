#pragma once
// The figures of a room where monks live, one per bed, children of `monkTrs_` in bed
// order. At start-up each figure gets its rest widget; afterwards each is drawn by the
// saved state of its monk: seated while free, hidden while away at work, asleep while
// resting, and switched off while the bed has no monk of the room's kind.
#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class GameObject;
}
class Customer;

class MonkRoomMgr : public engine::Component {
 public:
  engine::Handle<engine::GameObject> monkTrs_;

  void FlushMonks(bool isAwake);
  void Configure(const engine::Params& params) override;

 protected:
  // The monk number of the first figure and the monk type the room houses.
  MonkRoomMgr(int firstNumber, int monkType) : firstNumber_(firstNumber), monkType_(monkType) {}
  // Figure `index` (from 0) of a monk that is free or resting.
  virtual void ShowFree(Customer& figure, int index) = 0;
  virtual void ShowResting(Customer& figure, int index) = 0;

 private:
  int firstNumber_;
  int monkType_;
};
