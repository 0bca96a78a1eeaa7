#pragma once
// Wobbles its object about the z axis, 0 to 25 degrees and back every half second, for
// as long as the object lives.
#include "engine/component.h"

class Shake : public engine::Component {
 public:
  void Awake() override;
};
