#pragma once
// A text overlay drawn on every immediate-mode pass.
#include <string>

#include "engine/component.h"

class Info : public engine::Component {
 public:
  static inline std::string debugStr;

  void OnGUI() override;
};
