#pragma once
// Bobs a pointer arrow up and down between local heights 3.3 and 2.8 every half second,
// for as long as the object lives.
#include "engine/component.h"

class ArrowScript : public engine::Component {
 public:
  void Awake() override;
};
