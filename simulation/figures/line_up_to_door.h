#pragma once
// A visitor in a room's waiting line: it walks to its place (which moves up as those
// ahead go in) showing its back, stands there, and at the head asks the room to let it
// in, which the room does once one of its usable points is free.
#include <memory>

#include "simulation/figures/behaviour.h"
#include "simulation/figures/movement.h"

class Customer;

class LineUpToDoor : public IBehaviour {
 public:
  explicit LineUpToDoor(Customer& owner);

  void Behave() override;

 private:
  Customer& owner_;
  std::unique_ptr<Movement> movement_;
};
