#pragma once
// Keeps its object across scene loads.
#include "engine/component.h"
#include "engine/world.h"

class DontDestroyObj : public engine::Component {
 public:
  void Awake() override { engine::World::DontDestroyOnLoad(&gameObject()); }
};
