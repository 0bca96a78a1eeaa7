#pragma once
// One step of a figure toward its destination: a straight line at the figure's speed,
// each axis moved without passing its target, the figure kept at z = y and turned to
// face the way it goes (mirrored when it heads right).
#include "engine/math.h"

class Entity;

class Movement {
 public:
  explicit Movement(Entity& owner) : owner_(owner) {}

  engine::Vector3 Destination{};

  void Move();

 private:
  Entity& owner_;
};
