#pragma once
// Turns its object, every frame, to face the main camera's position.
#include "engine/component.h"

class LookAtMainCamera : public engine::Component {
 public:
  void Update() override;
};
