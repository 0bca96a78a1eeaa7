#pragma once
// The animation states a figure can be put in. Only some of them change what its
// skeletons play (entity.cpp); the others are recorded and nothing more.

enum class AnimatorControllerType {
  None = 0,
  Idle = 1,
  walk = 2,
  Run = 3,
  Play = 4,
  Win = 5,
  CarRun = 6,
  Dengji = 7,
  Seat = 8,
  Angle = 9,
  Sit = 10,
  WaiterGetFood = 11,
  WaiterRunWithFood = 12,
  chefukong = 13,
  workXiehuo = 14,
  sleep = 15,
  farm = 16,
  workbench = 17,
};
